/*
 * Ties the separate parts of the player model together and fixes the order in which they are
 * filled. Inject supplies the parts, Initialize connects the event bus and hands the user to the
 * preloaded data, and Setup fills the parts from a save or a full server record, or falls to
 * FirstUserSetup when there is no data. ServerSetup then merges a server answer into the existing
 * player, and OnHitsProcessed passes on the smaller changes that later answers bring.
 */
#include "game/player/User.h"

#include "platform/core/Saturating.h"
#include "engine/events/EventBus.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/ClientErrorProcessor.h"
#include "game/player/IPreloadedUserData.h"
#include "game/player/IUserAnalytics.h"
#include "game/player/IUserAuth.h"
#include "game/player/ServerResponseDataSync.h"
#include "game/player/UserData.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/EnergyGenerator.h"
#include "game/player/holdings/SignalGenerator.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/offers/UserExpirationOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using ServerData::EMissionType;

// Keeps only the addresses of what it is given, so these objects must outlive their use through
// this user. It has to run before the other methods here, which dereference the pointers without a
// check.
void CUser::Inject(CUserOwnedValueEntities& ownedValueEntities, CUserExpirationOffers& expirationOffers,
                   CUserGlobalVariables& globalVariables, CUserIdentification& identification, CUserDailyRewards& dailyRewards,
                   CUserFakeEvents& fakeEvents, CUserLiveEvents& liveEvents, CUserGameSettings& settings, CUserContracts& contracts,
                   CUserChestRoom& chestRoom, CUserSideJob& sideJob, CUserDiorama& diorama, CUserSpendInfo& spendInfo,
                   CUserPlayModes& playModes, CUserPurchases& purchases, CUserBonusValues& bonusValues, CUserProgress& progress,
                   CUserLeagues& leagues, CUserWeapons& weapons, CUserInfo& info, CUserOffers& offers, IUserAuth& auth,
                   CUserAdsWatcher& adsWatcher, CUserPerks& perks, CUserShopPerks& shopPerks, CUserPlayStyles& playStyles,
                   IPreloadedUserData& userDataHandler, CEnergyGenerator& energyGenerator, CSignalGenerator& signalGenerator,
                   IUserAnalytics& userAnalytics, OrvaneEngine::IEventBus& eventBus)
{
    _ownedValueEntities = &ownedValueEntities;
    _expirationOffers = &expirationOffers;
    _globalVariables = &globalVariables;
    _identification = &identification;
    _dailyRewards = &dailyRewards;
    _fakeEvents = &fakeEvents;
    _liveEvents = &liveEvents;
    _settings = &settings;
    _contracts = &contracts;
    _chestRoom = &chestRoom;
    _sideJob = &sideJob;
    _diorama = &diorama;
    _spendInfo = &spendInfo;
    _playModes = &playModes;
    _purchases = &purchases;
    _bonusValues = &bonusValues;
    _progress = &progress;
    _leagues = &leagues;
    _weapons = &weapons;
    _info = &info;
    _offers = &offers;
    _auth = &auth;
    _adsWatcher = &adsWatcher;
    _perks = &perks;
    _shopPerks = &shopPerks;
    _playStyles = &playStyles;
    _userDataHandler = &userDataHandler;
    _energyGenerator = &energyGenerator;
    _signalGenerator = &signalGenerator;
    _userAnalytics = &userAnalytics;
    _eventBus = &eventBus;
}

void CUser::Initialize()
{
    // The handlers are registered before the preloaded data is handed over, so a request sent
    // while that data is being applied already finds them.
    _eventBus->AddTaskHandler(this, &CUser::GetHighestPlayedMission);
    _eventBus->AddTaskHandler(this, &CUser::RefreshCommunicationToken);
    _eventBus->Subscribe(this, &CUser::OnHitsProcessed);
    _userDataHandler->SetupUserFromPreloadedData(*this);
}

// Fills the whole player from one record, where null means a new player. Most sections are
// optional and reach their part as a pointer, null when the section is absent, so each part
// chooses its own starting state. The calls are ordered: a part that is given *this can reach the
// others through it, and should come after those it reads.
void CUser::Setup(const SUserData* data)
{
    _validData = true;
    if (!data)
    {
        FirstUserSetup();
    }
    else
    {
        const bool isServer = data->IsServerRecord();
        _ownedValueEntities->Setup(data->ValueEntitiesData ? &*data->ValueEntitiesData : nullptr);
        _info->Setup(data->InfoData ? &*data->InfoData : nullptr);
        _spendInfo->Setup(data->SpendInfoData ? &*data->SpendInfoData : nullptr);
        // Play modes take a reference and so have no null form; without the section they keep the
        // state they already have.
        if (data->PlayModesData)
        {
            _playModes->Setup(*data->PlayModesData);
        }
        _progress->Setup(data->ProgressData ? &*data->ProgressData : nullptr);
        _sideJob->Setup(*this, data->SideJobData ? &*data->SideJobData : nullptr);
        _diorama->Setup(*this, data->DioramaData ? &*data->DioramaData : nullptr);
        // Energy is passed as the optional itself, not as a pointer; FirstUserSetup passes
        // std::nullopt for the same case.
        _energyGenerator->Setup(*this, data->EnergyData);
        _signalGenerator->Setup(*this);
        _weapons->Setup(data->WeaponsData ? &*data->WeaponsData : nullptr);
        _contracts->Setup(data->ContractsData ? &*data->ContractsData : nullptr);
        _chestRoom->Setup(data->ChestRoomData ? &*data->ChestRoomData : nullptr);
        _purchases->Setup(data->PurchasesData ? &*data->PurchasesData : nullptr);
        // Expiration offers are set up from a local save only; a server record leaves this part
        // untouched.
        if (!isServer)
        {
            _expirationOffers->Setup(data->ExpirationOffersData ? &*data->ExpirationOffersData : nullptr);
        }
        if (isServer)
        {
            // A server record without offers still goes through ServerSetup, with a
            // default-constructed COffersDto, while a local save takes no offers from the data at
            // all.
            _offers->ServerSetup(data->Offers.value_or(ServerData::COffersDto()), true);
        }
        else
        {
            _offers->Setup();
        }
        _leagues->Setup(data->LeaguesData ? &*data->LeaguesData : nullptr, data->LeagueUser ? &*data->LeagueUser : nullptr);
        _identification->Setup(data->IdentificationData ? &*data->IdentificationData : nullptr);
        // The global variables come late: nothing before them may cache the new-game-plus cycle they hold.
        _globalVariables->Setup(data->GlobalVariablesData ? &*data->GlobalVariablesData : nullptr);
        _fakeEvents->Setup(data->FakeEventsData ? &*data->FakeEventsData : nullptr);
        _bonusValues->Setup(data->BonusValuesData ? &*data->BonusValuesData : nullptr);
        _dailyRewards->Setup(*this, data->DailyRewardsData ? &*data->DailyRewardsData : nullptr);
        _adsWatcher->Setup(data->AdsWatcherData ? &*data->AdsWatcherData : nullptr);
        _liveEvents->Setup(data->LiveEventsData ? &*data->LiveEventsData : nullptr);
        _perks->Setup(data->PerksData ? &*data->PerksData : nullptr);
        _shopPerks->Setup(data->ShopPerksData ? &*data->ShopPerksData : nullptr);
        _playStyles->Setup(data->PlayStylesData ? &*data->PlayStylesData : nullptr);
        // Settings are taken from a local save only. A server record does not change them, even if
        // it has the section.
        if (!isServer && data->Settings)
        {
            _settings->Setup(*data->Settings);
        }
    }
    _userAnalytics->SetUser();
    // Sent after the parts are filled on both paths, because the signal hands out the user itself
    // and its receivers may read any part of it.
    _eventBus->Send(CUserSetSignal(*this));
    // The new-player path gets here too, with data null, so the pointer is tested again. Both
    // repairs work on play modes and weapons that were filled above, and local saves do not go
    // through them.
    if (data && data->IsServerRecord())
    {
        _playModes->GetCampaign().TryFixChapters();
        _weapons->TryFixWeapons();
    }
}

// Gives a new player the starting state. Parts without a first setup of their own get the same
// null or std::nullopt that Setup passes for an absent section. Parts not called here, such as the
// holdings and the global variables, stay as they were before.
void CUser::FirstUserSetup()
{
    _playModes->FirstUserSetup();
    _info->FirstSetup();
    _weapons->FirstSetup();
    _settings->FirstSetup();
    _progress->FirstSetup();
    _leagues->FirstSetup(ServerData::ELeagueRankId::Bronze, 0, 0);
    _offers->Setup();
    _dailyRewards->FirstSetup(*this);
    _sideJob->Setup(*this, nullptr);
    _diorama->Setup(*this, nullptr);
    _energyGenerator->Setup(*this, std::nullopt);
    _signalGenerator->Setup(*this);
    _perks->FirstSetup();
    _shopPerks->FirstSetup();
    // The save is requested last, when the parts above have their starting values; asked for
    // earlier, it could store a half-built player.
    _eventBus->Send(CLocalSaveRequestedSignal());
}

// Merges a server answer into a player that already exists, unlike Setup, which refills the parts.
// Absent offers leave the current ones alone, whereas absent identification, live events and
// purchases are still passed on, as null. The token is updated before anything else.
void CUser::ServerSetup(const SServerUserData& data)
{
    _auth->UpdateToken(data.CommunicationToken);
    _identification->Setup(data.Identification ? &*data.Identification : nullptr);
    if (data.Offers)
    {
        // The answer carries the whole set: the first one joins the client's own offers, and on a reconnection it
        // replaces the set taken before, whose counts may be a day old, rather than clashing with it offer by offer.
        _offers->ServerSetup(*data.Offers, _offers->OffersAreSet());
    }
    _liveEvents->Sync(data.LiveEvents ? &*data.LiveEvents : nullptr);
    _purchases->Sync(data.ModifiedPurchases ? &*data.ModifiedPurchases : nullptr);
    CClientErrorProcessor::HandleClientError(data.ErrorMessage);
    _userAnalytics->SetServerUser();
}

void CUser::SetUserTester()
{
    _userAnalytics->SetUserTester();
}

// Answers with a cumulative count of completed missions, not with the number of one mission. With
// 12 normal and 3 boss missions completed, the answer is 15 when boss missions are included and 12
// when they are not.
CGetCompletedNormalMissionsResponse CUser::GetHighestPlayedMission(const CGetCompletedNormalMissionsRequest& request)
{
    const CCampaign& campaign = _playModes->GetCampaign();
    int completed = campaign.GetCumulativeCompletedMissions(EMissionType::Normal);
    if (request.IncludeBossMissions)
    {
        // Each count already stops at the largest int; their sum must not wrap either.
        completed = Platform::SaturatingAdd(completed, campaign.GetCumulativeCompletedMissions(EMissionType::Bosses));
    }
    return CGetCompletedNormalMissionsResponse(completed);
}

void CUser::RefreshCommunicationToken(const CRefreshCommunicationTokenRequest& request)
{
    _auth->UpdateToken(request.CommunicationToken);
}

// The changes are applied before the signal goes out, so its receivers find the new values in the
// model. The signal is sent even when no answer in the batch carried modified data, so it does not
// prove that something changed.
void CUser::OnHitsProcessed(const CServerHitsProcessedSignal& signal)
{
    CServerResponseDataSync::SyncHits(signal.Hits, *this);
    _eventBus->Send(CModifiedDataSyncedSignal());
}

} // namespace Morvik
