/*
 * Gathers notes of which parts of the player changed and turns them into one request to the
 * server. Save signals add ids or set flags, while ad impressions arrive by their own subscription
 * and are kept as shared objects. A send reads the noted parts from the current player, maps them
 * to transfer objects, hands the batch to the hit builder and then clears the notes. Setting a
 * player clears them as well, so notes never pass from one player to the next. Initialize has to
 * run first, since its subscriptions feed both the notes and the player reference.
 */
#include "game/sync/ModifiedDataBatchHandler.h"

#include "engine/events/EventBus.h"
#include "engine/mapper/Mapper.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "services/ads/AdSignals.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/diorama/UserDiorama.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/save/SaveCenter.h"
#include "game/sync/hits/HitBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

void CModifiedDataBatchHandler::Initialize()
{
    // The save center hands over a reference, but OnSignal takes a pointer: a dynamic_cast that
    // fails on a pointer gives null, where one on a reference would throw.
    _saveCenter.Subscribe(ESaveTarget::RemoteSave, [this](const OrvaneEngine::IEventBusSignal& signal) { OnSignal(&signal); });
    _eventBus.Subscribe(this, &CModifiedDataBatchHandler::OnUserSet);
    _eventBus.Subscribe(this, &CModifiedDataBatchHandler::OnAdImpression);
}

// Impressions do not pass through OnSignal. They are kept in order of arrival with no check for
// repeats, so two signals carrying the same info make two entries.
void CModifiedDataBatchHandler::OnAdImpression(const Tessaro::CAdImpressionSignal& signal)
{
    // A signal without info is dropped here, so the mapper never gets a null impression from this
    // list.
    if (signal.AdImpressionInfo)
    {
        _adImpressions.push_back(signal.AdImpressionInfo);
    }
}

// Most notes are only ids and flags. Left in place, those of the former player would be looked up
// in the new one and send parts that never changed there.
void CModifiedDataBatchHandler::OnUserSet(const CUserSetSignal& signal)
{
    _user = signal.User;
    ClearData();
}

// Tries the known signal types one after another and stops at the first match. A signal that names
// what changed adds its id to a set; one whose part is sent whole only raises a flag. The changed
// values stay in the player until BuildBatch reads them.
void CModifiedDataBatchHandler::OnSignal(const OrvaneEngine::IEventBusSignal* signal)
{
    // Takes T from the pointer passed in, stores the cast result there and tells whether it
    // matched. For a spend signal, is(gained) leaves gained null and returns false, then is(spent)
    // fills spent and its branch runs. A null signal fails each cast and ends in the throw below.
    auto is = [signal]<class T>(const T*& out) { return (out = dynamic_cast<const T*>(signal)) != nullptr; };
    const CEntitiesGainedSignal* gained = nullptr;
    const CEntitiesSpendSignal* spent = nullptr;
    const CWeaponAddedOrChangedSignal* weapon = nullptr;
    const CPlaymodeMissionCompletedSignal* mission = nullptr;
    const CPlaymodeChapterChangedSignal* chapter = nullptr;
    const CTutorialCompletedSignal* tutorial = nullptr;
    const CPurchaseAddedSignal* purchase = nullptr;
    const CGlobalVariableChangedSignal* variable = nullptr;
    const CLiveEventProgressRewardClaimedSignal* liveEvent = nullptr;
    const CPerkStatusChangedSignal* perk = nullptr;
    const CPerkExtendedSignal* perksExtended = nullptr;
    const CShopPerkStatusChangedSignal* shopPerk = nullptr;
    const CShopPerkExtendedSignal* shopPerksExtended = nullptr;
    const CCrossPromoEnlistmentBonusClaimedSignal* enlistment = nullptr;
    if (is(gained))
    {
        for (const auto& entity : gained->Entities)
        {
            _entities.Add(entity->Id());
        }
    }
    else if (is(spent))
    {
        for (const auto& entity : spent->Entities)
        {
            // Gains and spends share one set because the batch carries the entity as it stands,
            // not the steps. A gain followed by a spend of the same id leaves one entry.
            _entities.Add(entity->Id());
        }
    }
    else if (is(weapon))
    {
        // The tier is part of the key: a change to one weapon at tiers 1 and 2 makes two entries,
        // and each is looked up separately.
        _weapons.Add({weapon->WeaponId, weapon->WeaponTier});
    }
    else if (dynamic_cast<const CWeaponEquippedSignal*>(signal))
    {
        _modifiedEquippedWeapon = true;
    }
    else if (dynamic_cast<const CShownTryGunsOffersChangedSignal*>(signal))
    {
        _modifiedShownTryGuns = true;
    }
    else if (is(mission))
    {
        // Only the mission's coordinates are kept, with the type stored as an int that BuildBatch
        // casts back. The mission itself is found again when the batch is built.
        _campaignMissions.Add({mission->ChapterId, static_cast<int>(mission->Mission->Type()), mission->Mission->Index()});
    }
    else if (is(chapter))
    {
        _campaignChapters.Add(chapter->ChapterId);
    }
    else if (dynamic_cast<const CCampaignLocationChosenSignal*>(signal))
    {
        _modifiedCampaignChosenLocations = true;
    }
    else if (is(tutorial))
    {
        _completedTutorials.Add(tutorial->TutorialType);
    }
    else if (is(purchase))
    {
        // This is a plain list, not an ordered set, so each signal adds an entry.
        _purchases.push_back(purchase->Purchase->PurchaseId());
    }
    else if (is(variable))
    {
        _globalVariables.Add(variable->ChangedVariable);
    }
    else if (dynamic_cast<const CMissionUnclaimedRewardsChangedSignal*>(signal))
    {
        _modifiedUnclaimedMissionRewards = true;
    }
    else if (dynamic_cast<const CFreeOfferClaimedSignal*>(signal))
    {
        _modifiedFreeOffer = true;
    }
    else if (dynamic_cast<const CDailyRewardClaimedSignal*>(signal))
    {
        _modifiedDailyRewards = true;
    }
    else if (is(liveEvent))
    {
        _liveEvents.Add(liveEvent->LiveEventInstanceId);
    }
    else if (dynamic_cast<const CContractsGeneratedSignal*>(signal) || dynamic_cast<const CContractProgressChangedSignal*>(signal) ||
             dynamic_cast<const CContractRewardClaimedSignal*>(signal))
    {
        // Contracts are sent whole, so it does not matter which of the three signals came or how
        // many.
        _modifiedContracts = true;
    }
    else if (dynamic_cast<const CChestRoomKeysChangedSignal*>(signal))
    {
        _modifiedChestRoom = true;
    }
    else if (is(perk))
    {
        _perks.Add(perk->PerkId);
    }
    else if (is(perksExtended))
    {
        // One signal can extend several perks. An id already noted by a status change stays a
        // single entry.
        std::ranges::for_each(perksExtended->ExtendedPerkIds, [this](EPerkId id) { _perks.Add(id); });
    }
    else if (is(shopPerk))
    {
        _shopPerks.Add(shopPerk->PerkId);
    }
    else if (is(shopPerksExtended))
    {
        // Shop perks use the same id type but are read from another part of the player, so they
        // need a set of their own.
        std::ranges::for_each(shopPerksExtended->ExtendedPerkIds, [this](EPerkId id) { _shopPerks.Add(id); });
    }
    else if (is(enlistment))
    {
        _claimedEnlistmentBonusSourceGameIds.Add(enlistment->SourceGameId);
    }
    else if (dynamic_cast<const CCareerRewardClaimedSignal*>(signal) || dynamic_cast<const CSideJobClientsChangedSignal*>(signal) ||
             dynamic_cast<const CSideJobClientsRefreshedSignal*>(signal))
    {
        _modifiedSideJob = true;
    }
    else if (dynamic_cast<const CDioramaChangedSignal*>(signal))
    {
        _modifiedDiorama = true;
    }
    else if (dynamic_cast<const CPlayStyleCounterChangedSignal*>(signal))
    {
        _modifiedPlayStyles = true;
    }
    else
    {
        // A new signal routed to the remote save needs a branch above, or it ends here. If it
        // brings a new note field, HasAnyModifiedData, BuildBatch and ClearData have to cover that
        // field too.
        throw std::out_of_range("signal: Signal is not handled in modified data batch handler.");
    }
}

// Tells whether there is a reason to send. A note field missing from this test would never cause a
// send on its own. The league player and the active event id are not noted, so they travel with a
// batch but do not start one.
bool CModifiedDataBatchHandler::HasAnyModifiedData() const
{
    return !_entities.Empty() || !_adImpressions.empty() || !_campaignMissions.Empty() || !_campaignChapters.Empty() || !_weapons.Empty() ||
           !_completedTutorials.Empty() || !_purchases.empty() || !_globalVariables.Empty() || !_liveEvents.Empty() || !_perks.Empty() ||
           !_shopPerks.Empty() || !_claimedEnlistmentBonusSourceGameIds.Empty() || _modifiedCampaignChosenLocations ||
           _modifiedUnclaimedMissionRewards || _modifiedFreeOffer || _modifiedDailyRewards || _modifiedEquippedWeapon ||
           _modifiedShownTryGuns || _modifiedPlayStyles || _modifiedContracts || _modifiedChestRoom || _modifiedSideJob || _modifiedDiorama;
}

// Leaves the notes untouched, so it can be called without sending. The id lists are assigned even
// when empty, while most whole parts are assigned only when their flag or set says they changed.
std::shared_ptr<CModifiedDataBatchRequest> CModifiedDataBatchHandler::BuildBatch() const
{
    if (!_user)
    {
        throw std::logic_error("the batch has no player to read");
    }
    // Each noted part is read from the player as it stands now, and converted by the mapper.
    const CUser& user = *_user;
    auto batch = std::make_shared<CModifiedDataBatchRequest>();

    std::vector<POwnedValueEntity> entities;
    for (EValueEntity id : _entities.Items)
    {
        entities.push_back(user.OwnedValueEntities().GetOwnedEntity(id));
    }
    batch->Entities = _mapper.Map<POwnedValueEntity, POwnedValueEntityDto>(entities);

    // Three kinds of note share this one part. If only the equipped weapon changed, the list of
    // changed weapons is empty, but the try-gun offers and the equipped weapon are still filled
    // in.
    if (_modifiedEquippedWeapon || _modifiedShownTryGuns || !_weapons.Empty())
    {
        const CUserWeapons& weapons = user.Weapons();
        std::vector<CWeaponDto> changed;
        for (const auto& [id, tier] : _weapons.Items)
        {
            // A noted weapon that the player no longer has at that tier is skipped.
            if (const auto weapon = weapons.GetWeapon(id, tier))
            {
                changed.push_back(_mapper.Map<CWeapon, CWeaponDto>(*weapon));
            }
        }
        const auto& equipped = weapons.EquippedWeapon();
        // The part names the equipped weapon even when another weapon changed, so there must be
        // one to read. The throw leaves through TrySendBatchUpdate before the notes are cleared.
        if (!equipped)
        {
            throw std::logic_error("the batch's weapons need an equipped weapon");
        }
        batch->Weapons = CWeaponsDto(std::move(changed), weapons.ShownTryGunOffersForChapter(), equipped->Id(), equipped->Tier());
    }

    const CCampaign& campaign = user.PlayModes().GetCampaign();
    std::vector<CMissionWithChapterDto> missions;
    for (const auto& [chapterId, type, index] : _campaignMissions.Items)
    {
        const auto chapter = campaign.GetChapter(chapterId);
        // A chapter that is not found gives an empty list, so the loop body does not run and the
        // note adds nothing.
        for (const auto& mission : chapter ? chapter->GetMissions(static_cast<EMissionType>(type)) : CMissions{})
        {
            // The noted index is compared with the mission's own Index(), not its position in the
            // list: index 2 finds the mission that reports 2, even if it stands first.
            if (mission->Index() == index)
            {
                missions.emplace_back(chapterId, _mapper.Map<std::shared_ptr<IMission>, CMissionDto>(mission));
            }
        }
    }
    batch->CampaignMissions = std::move(missions);
    std::vector<CCampaignChapterCoreDto> chapters;
    for (EChapterId chapterId : _campaignChapters.Items)
    {
        if (const auto chapter = campaign.GetChapter(chapterId))
        {
            chapters.push_back(_mapper.Map<CCampaignChapter, CCampaignChapterCoreDto>(*chapter));
        }
    }
    batch->CampaignChapters = std::move(chapters);
    if (_modifiedCampaignChosenLocations)
    {
        // The signal is not asked which location changed, so all slots are sent.
        batch->CampaignChosenLocations = campaign.ChosenLocationSlots();
    }

    std::vector<CCompletedTutorialDto> tutorials;
    const auto& completed = user.Progress().Tutorial().CompletedTutorials();
    for (ETutorialType type : _completedTutorials.Items)
    {
        auto found = std::ranges::find_if(completed, [type](const auto& tutorial) { return tutorial.TutorialType == type; });
        // A tutorial that is noted but absent from the player's completed ones is left out.
        if (found != completed.end())
        {
            tutorials.push_back(_mapper.Map<CCompletedTutorial, CCompletedTutorialDto>(*found));
        }
    }
    batch->CompletedTutorials = std::move(tutorials);

    std::vector<CGlobalVariableDto> variables;
    for (EGlobalVariable id : _globalVariables.Items)
    {
        variables.push_back(_mapper.Map<CGlobalVariable, CGlobalVariableDto>(user.GlobalVariables().GetOrCreate(id)));
    }
    batch->GlobalVariables = std::move(variables);
    batch->ClaimedEnlistmentBonusSourceGameIds = _claimedEnlistmentBonusSourceGameIds.Items;

    std::vector<CPurchaseDto> purchases;
    for (const auto& purchaseId : _purchases)
    {
        if (const auto purchase = user.Purchases().GetPurchaseOrDefault(purchaseId))
        {
            purchases.push_back(_mapper.Map<CPurchase, CPurchaseDto>(*purchase));
        }
    }
    batch->Purchases = std::move(purchases);
    if (_modifiedFreeOffer)
    {
        batch->FreeOffer = _mapper.Map<CFreePurchaseData, CFreeOfferDto>(user.Purchases().FreePurchaseData());
    }
    if (_modifiedUnclaimedMissionRewards)
    {
        batch->UnclaimedReward = _mapper.Map<CUnclaimedMissionRewards, CMissionRewardDto>(user.PlayModes().UnclaimedMissionRewards());
    }
    // Serves both perk sets, as each perk store can be passed as CUserPerksBase. Ids without a
    // perk are skipped, so the result may hold fewer perks than ids.
    auto perksOf = [this](const CUserPerksBase& perks, const std::vector<EPerkId>& ids)
    {
        std::vector<CPerkDto> dtos;
        for (EPerkId id : ids)
        {
            if (const CPerk* perk = perks.GetPerkById(id))
            {
                dtos.push_back(_mapper.Map<CPerk, CPerkDto>(*perk));
            }
        }
        return CPerksDto(std::move(dtos));
    };
    // Without this check, a batch with no perk change would carry an empty perk list instead of
    // leaving the part unassigned.
    if (!_perks.Empty())
    {
        batch->Perks = perksOf(user.Perks(), _perks.Items);
    }
    if (!_shopPerks.Empty())
    {
        batch->ShopPerks = perksOf(user.ShopPerks(), _shopPerks.Items);
    }
    if (_modifiedPlayStyles)
    {
        batch->PlayStyles = _mapper.Map<CUserPlayStyles, CPlayStylesDto>(user.PlayStyles());
    }
    // No note decides this part: it goes into each batch as long as the player has a league player
    // of their own.
    if (user.Leagues().OwnPlayer())
    {
        batch->LeagueUser = _mapper.Map<CUserLeagues, CLeagueUserDto>(user.Leagues());
    }
    if (_modifiedChestRoom)
    {
        batch->ChestRoom = _mapper.Map<CUserChestRoom, CChestRoomDto>(user.ChestRoom());
    }
    if (_modifiedDailyRewards)
    {
        batch->DailyRewards = _mapper.Map<CUserDailyRewards, CDailyRewardsDto>(user.DailyRewards());
    }
    if (_modifiedContracts)
    {
        batch->Contracts = _mapper.Map<CUserContracts, CContractsDto>(user.Contracts());
    }
    if (_modifiedDiorama)
    {
        batch->Diorama = _mapper.Map<CUserDiorama, CDioramaDto>(user.Diorama());
    }
    if (_modifiedSideJob)
    {
        batch->SideJob = _mapper.Map<CUserSideJob, CSideJobDto>(user.SideJob());
    }
    // An instance the player no longer holds is left out.
    std::vector<CLiveEventDataDto> liveEvents;
    for (const std::string& instanceId : _liveEvents.Items)
    {
        if (const auto data = user.LiveEvents().TryGetEventDataByInstanceId(instanceId))
        {
            liveEvents.push_back(_mapper.Map<CUserLiveEventData, CLiveEventDataDto>(*data));
        }
    }
    batch->LiveEvents = std::move(liveEvents);
    // Set in each batch, whether or not a live event was noted, with a fallback when no event is
    // active.
    batch->ActiveEventInstanceId = user.LiveEvents().ActiveEventInstanceId().value_or("");
    if (!_adImpressions.empty())
    {
        // The impressions come from the objects kept since their signals, as the player holds no
        // copy to read here.
        batch->AdImpressions =
            Ads::CAdImpressionsDto(_mapper.Map<std::shared_ptr<const Tessaro::IAdImpressionInfo>, Ads::CAdImpressionDto>(_adImpressions));
    }
    return batch;
}

// Builds, sends and clears in that order. An exception from building or handing over the hit skips
// the clearing, so the same notes are tried again at the next call.
void CModifiedDataBatchHandler::TrySendBatchUpdate()
{
    // Notes made for a player whose scene has gone wait for the next player, who starts them afresh.
    if (!HasAnyModifiedData() || !_user)
    {
        return;
    }
    auto batch = BuildBatch();
    // No callbacks are set, so the answer does not come back to this class.
    _hitBuilder.GetBuilder(std::move(batch)).SetExecuteImmediately().BuildAndSend();
    ClearData();
}

// Resets each note but keeps the player. A field forgotten here would be sent again with each
// later batch. Clearing an ordered set also empties its record of seen ids; otherwise an id sent
// once could not be noted again.
void CModifiedDataBatchHandler::ClearData()
{
    _entities.Clear();
    _campaignMissions.Clear();
    _campaignChapters.Clear();
    _weapons.Clear();
    _completedTutorials.Clear();
    _purchases.clear();
    _globalVariables.Clear();
    _liveEvents.Clear();
    _adImpressions.clear();
    _perks.Clear();
    _shopPerks.Clear();
    _claimedEnlistmentBonusSourceGameIds.Clear();
    _modifiedCampaignChosenLocations = _modifiedUnclaimedMissionRewards = _modifiedFreeOffer = _modifiedDailyRewards = false;
    _modifiedEquippedWeapon = _modifiedShownTryGuns = _modifiedPlayStyles = _modifiedContracts = false;
    _modifiedChestRoom = _modifiedSideJob = _modifiedDiorama = false;
}

} // namespace Morvik
