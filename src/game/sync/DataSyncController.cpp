#include "game/sync/DataSyncController.h"

#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/AccountSignals.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/messages/MenuSignals.h"
#include "game/messages/ProgressionSignals.h"
#include "game/messages/ServerSignals.h"
#include "game/messages/TutorialSignals.h"
#include "game/messages/UserRequests.h"
#include "game/modes/GameModeData.h"
#include "game/player/User.h"
#include "game/player/campaign/IMission.h"
#include "game/player/events/LiveEventMappings.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/purchases/Purchase.h"
#include "game/save/SaveCenter.h"
#include "game/save/UserDtoMapping.h"
#include "game/save/UserSnapshot.h"
#include "game/sync/CommunicationTokenProvider.h"
#include "game/sync/ConnectionStatus.h"
#include "game/sync/DeviceDataDtoProvider.h"
#include "game/sync/HitBuilder.h"
#include "game/sync/HitDispatcher.h"
#include "game/sync/ServerTime.h"
#include "services/auth/AuthService.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

void CModifiedDataBatchHandler::Initialize()
{
    _saveCenter.Subscribe(ESaveTarget::RemoteSave, [this](const OrvaneEngine::IEventBusSignal& signal) { OnSignal(&signal); });
    _eventBus.Subscribe(this, &CModifiedDataBatchHandler::OnUserSet);
}

void CModifiedDataBatchHandler::OnUserSet(const CUserSetSignal& signal)
{
    _user = signal.User;
    ClearData();
}

void CModifiedDataBatchHandler::OnSignal(const OrvaneEngine::IEventBusSignal* signal)
{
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
            _entities.Add(entity->Id());
        }
    }
    else if (is(weapon))
    {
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
    else if (dynamic_cast<const CContractsGeneratedSignal*>(signal) || dynamic_cast<const CContractProgressChangedSignal*>(signal))
    {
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
        std::ranges::for_each(perksExtended->ExtendedPerkIds, [this](EPerkId id) { _perks.Add(id); });
    }
    else if (is(shopPerk))
    {
        _shopPerks.Add(shopPerk->PerkId);
    }
    else if (is(shopPerksExtended))
    {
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
        throw std::out_of_range("signal: Signal is not handled in modified data batch handler.");
    }
}

bool CModifiedDataBatchHandler::HasAnyModifiedData() const
{
    return !_entities.Empty() || !_campaignMissions.Empty() || !_campaignChapters.Empty() || !_weapons.Empty() ||
           !_completedTutorials.Empty() || !_purchases.empty() || !_globalVariables.Empty() || !_liveEvents.Empty() || !_perks.Empty() ||
           !_shopPerks.Empty() || !_claimedEnlistmentBonusSourceGameIds.Empty() || _modifiedCampaignChosenLocations ||
           _modifiedUnclaimedMissionRewards || _modifiedFreeOffer || _modifiedDailyRewards || _modifiedEquippedWeapon ||
           _modifiedShownTryGuns || _modifiedPlayStyles || _modifiedContracts || _modifiedChestRoom || _modifiedSideJob || _modifiedDiorama;
}

std::shared_ptr<CModifiedDataBatchRequest> CModifiedDataBatchHandler::BuildBatch() const
{
    if (!_user)
    {
        throw std::logic_error("the batch has no player to read");
    }
    // Read once, as the values stand now.
    const SUserData now = TakeUserSnapshot(*_user);
    auto batch = std::make_shared<CModifiedDataBatchRequest>();

    std::vector<std::shared_ptr<IOwnedValueEntityDto>> entities;
    for (EValueEntity id : _entities.Items)
    {
        const auto& held = now.ValueEntitiesData.value_or(std::vector<SOwnedEntityRecord>{});
        auto found = std::ranges::find_if(held, [id](const auto& record) { return record.Id == id; });
        if (found != held.end())
        {
            entities.push_back(OwnedEntityDtoOf(*found));
        }
    }
    batch->Entities = std::move(entities);

    if ((_modifiedEquippedWeapon || _modifiedShownTryGuns || !_weapons.Empty()) && now.WeaponsData)
    {
        std::vector<SWeaponRecord> changed;
        for (const auto& [id, tier] : _weapons.Items)
        {
            for (const auto& owned : now.WeaponsData->Weapons.value_or(std::vector<SWeaponRecord>{}))
            {
                if (owned.Id == id && owned.Tier == tier)
                {
                    changed.push_back(owned);
                }
            }
        }
        batch->Weapons = WeaponsDtoOf(*now.WeaponsData, changed);
    }

    std::vector<CMissionWithChapterDto> missions;
    std::vector<CCampaignChapterCoreDto> chapters;
    const auto& campaign = now.PlayModesData ? now.PlayModesData->CampaignPlayMode : SCampaignRecord{};
    for (const auto& [chapterId, type, index] : _campaignMissions.Items)
    {
        for (const auto& chapter : campaign.Chapters)
        {
            if (chapter.ChapterId != chapterId)
            {
                continue;
            }
            const auto dto = CampaignChapterDtoOf(chapter);
            const auto& list = static_cast<EMissionType>(type) == EMissionType::Bosses     ? dto.ActiveBossesMissions()
                               : static_cast<EMissionType>(type) == EMissionType::Grinding ? dto.ActiveGrindingMissions()
                                                                                           : dto.ActiveNormalMissions();
            for (const auto& item : list.value_or(std::vector<CMissionDto>{}))
            {
                if (item.Index() == index)
                {
                    missions.emplace_back(chapterId, item);
                }
            }
        }
    }
    for (EChapterId chapterId : _campaignChapters.Items)
    {
        for (const auto& chapter : campaign.Chapters)
        {
            if (chapter.ChapterId == chapterId)
            {
                chapters.emplace_back(chapter.ChapterId, chapter.Unlocked, chapter.Complete, chapter.CampaignMissionCount);
            }
        }
    }
    batch->CampaignMissions = std::move(missions);
    batch->CampaignChapters = std::move(chapters);
    if (_modifiedCampaignChosenLocations)
    {
        batch->CampaignChosenLocations = campaign.ChosenLocations;
    }

    std::vector<CCompletedTutorialDto> tutorials;
    for (ETutorialType type : _completedTutorials.Items)
    {
        const auto& done = now.ProgressData.value_or(std::vector<CCompletedTutorial>{});
        auto found = std::ranges::find_if(done, [type](const auto& tutorial) { return tutorial.TutorialType == type; });
        if (found != done.end())
        {
            tutorials.push_back(CompletedTutorialDtoOf(*found));
        }
    }
    batch->CompletedTutorials = std::move(tutorials);

    std::vector<CGlobalVariableDto> variables;
    for (EGlobalVariable id : _globalVariables.Items)
    {
        const auto& variable = _user->GlobalVariables().GetOrCreate(id);
        variables.emplace_back(id, variable.StringValue(), variable.IntValue(), variable.LongValue());
    }
    batch->GlobalVariables = std::move(variables);
    batch->ClaimedEnlistmentBonusSourceGameIds = _claimedEnlistmentBonusSourceGameIds.Items;
    std::vector<CPurchaseDto> purchases;
    const SPurchasesRecord& purchasesNow = now.PurchasesData.value_or(SPurchasesRecord{});
    for (const auto& purchaseId : _purchases)
    {
        for (const auto& purchase : purchasesNow.Purchases.value_or(std::vector<SPurchaseRecord>{}))
        {
            if (purchase.PurchaseId == purchaseId)
            {
                purchases.push_back(PurchaseDtoOf(purchase));
            }
        }
    }
    batch->Purchases = std::move(purchases);
    if (_modifiedFreeOffer)
    {
        const SDailyOfferClaimRecord& free = purchasesNow.FreeOfferData;
        batch->FreeOffer = CFreeOfferDto(free.LastClaimTime, free.ClaimedFree, free.ClaimedVideo);
    }
    if (!_perks.Empty())
    {
        batch->Perks = PerksDtoOf(now.PerksData.value_or(CSavedPerksData{}), &_perks.Items);
    }
    if (!_shopPerks.Empty())
    {
        batch->ShopPerks = PerksDtoOf(now.ShopPerksData.value_or(CSavedPerksData{}), &_shopPerks.Items);
    }
    if (_modifiedPlayStyles && now.PlayStylesData)
    {
        batch->PlayStyles = PlayStylesDtoOf(*now.PlayStylesData);
    }
    batch->LeagueUser = now.LeagueUser;
    if (_modifiedChestRoom && now.ChestRoomData)
    {
        batch->ChestRoom = ChestRoomDtoOf(*now.ChestRoomData);
    }
    if (_modifiedDailyRewards && now.DailyRewardsData)
    {
        batch->DailyRewards = DailyRewardsDtoOf(*now.DailyRewardsData);
    }
    if (_modifiedContracts && now.ContractsData)
    {
        batch->Contracts = ContractsDtoOf(*now.ContractsData);
    }
    if (_modifiedDiorama && now.DioramaData)
    {
        batch->Diorama = DioramaDtoOf(*now.DioramaData);
    }
    if (_modifiedSideJob && now.SideJobData)
    {
        batch->SideJob = SideJobDtoOf(*now.SideJobData);
    }
    // An instance the player no longer holds is left out.
    std::vector<CLiveEventDataDto> liveEvents;
    for (const std::string& instanceId : _liveEvents.Items)
    {
        if (const auto data = _user->LiveEvents().TryGetEventDataByInstanceId(instanceId))
        {
            liveEvents.push_back(LiveEventMappings::ToDto(*data));
        }
    }
    batch->LiveEvents = std::move(liveEvents);
    batch->ActiveEventInstanceId = _user->LiveEvents().ActiveEventInstanceId().value_or("");
    return batch;
}

void CModifiedDataBatchHandler::TrySendBatchUpdate()
{
    if (!HasAnyModifiedData())
    {
        return;
    }
    auto batch = BuildBatch();
    _hitBuilder.GetBuilder(std::move(batch)).SetExecuteImmediately().BuildAndSend();
    ClearData();
}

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
    _perks.Clear();
    _shopPerks.Clear();
    _claimedEnlistmentBonusSourceGameIds.Clear();
    _modifiedCampaignChosenLocations = _modifiedUnclaimedMissionRewards = _modifiedFreeOffer = _modifiedDailyRewards = false;
    _modifiedEquippedWeapon = _modifiedShownTryGuns = _modifiedPlayStyles = _modifiedContracts = false;
    _modifiedChestRoom = _modifiedSideJob = _modifiedDiorama = false;
}

void CUserUpdateHandler::TrySendUserUpdate()
{
    SendUserUpdateAsync({}).OwnedBy(*this).Forget();
}

Platform::CTask<> CUserUpdateHandler::SendUserUpdateAsync(Platform::CCancellationToken token)
{
    const bool established = _connectionStatus.Status() == EConnectionStatus::ServerConnected &&
                             _communicationTokenProvider.IsCommunicationInitialized() && _serverTime.IsInitialized();
    if (!established)
    {
        co_return;
    }
    auto user = _eventBus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest());
    const auto auth = _authService.GetAuthData();
    const std::string communicationToken = _communicationTokenProvider.CommunicationToken();
    const std::int64_t clientTime = _serverTime.GetTimestampInMs();
    CDeviceDataDto deviceData = co_await _deviceDataDtoProvider.GetDeviceData(token);
    std::optional<CUserDto> whole;
    if (user && user->Data)
    {
        whole = *user->Data;
    }
    auto request = std::make_shared<CUserUpdateRequest>(communicationToken, clientTime, auth, std::move(deviceData), std::move(whole));
    _hitBuilder.GetBuilder(std::move(request))
        .SetOnSuccess<CUserUpdateResponse>(
            [this](const std::shared_ptr<CUserUpdateResponse>& reply)
            {
                if (reply)
                {
                    _eventBus.ProcessTask(CRefreshCommunicationTokenRequest(reply->ActiveCommunicationToken));
                }
            })
        .BoundTo(*this)
        .BuildAndSend();
}

void CDataSyncController::Initialize()
{
    _eventBus.Subscribe(this, &CDataSyncController::OnConnectionStatusChanged);
    _eventBus.AddTaskHandler<CRequestUserUpdateTask>([this](const CRequestUserUpdateTask&) { _allDataHandler.TrySendUserUpdate(); });
    _eventBus.AddAsyncTaskHandler(this, &CDataSyncController::ResyncUser);
    _eventBus.Subscribe(this, &CDataSyncController::OnGameModeLoaded);
    _eventBus.Subscribe<CApplicationQuitSignal>(*this, [this](const CApplicationQuitSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe<CLeagueRankUpSignal>(*this, [this](const CLeagueRankUpSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe<CApplicationPauseSignal>(*this, [this](const CApplicationPauseSignal&) { TrySendModifiedData(); });
    _eventBus.Subscribe(this, &CDataSyncController::OnMenuClosed);
}

void CDataSyncController::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    _isServerAvailable = signal.Status == EConnectionStatus::ServerConnected;
    if (!_isServerAvailable)
    {
        return;
    }
    // The connect request carried the whole player the first time; after each reconnection it goes again.
    if (_wasConnectedToServerBefore)
    {
        _allDataHandler.TrySendUserUpdate();
    }
    _wasConnectedToServerBefore = true;
}

bool CDataSyncController::TrySyncDataWithServer()
{
    if (!_isServerAvailable)
    {
        return false;
    }
    if (_hitsDispatcher.IsExpectingUserMissingFromDatabase())
    {
        _allDataHandler.TrySendUserUpdate();
    }
    else
    {
        _modifiedDataHandler.TrySendBatchUpdate();
    }
    return true;
}

void CDataSyncController::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (signal.GameMode && signal.GameMode->Id() == EGameMode::None)
    {
        return;
    }
    TrySendModifiedData();
}

void CDataSyncController::TrySendModifiedData()
{
    if (_firstGameModeLoaded)
    {
        TrySyncDataWithServer();
    }
    _firstGameModeLoaded = true;
}

void CDataSyncController::OnMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu) ||
        signal.MenuId == static_cast<std::int32_t>(EMenuId::DailyRewardsMenu))
    {
        TrySyncDataWithServer();
    }
}

Platform::CTask<> CDataSyncController::ResyncUser(const CResyncUserTask&, Platform::CCancellationToken token)
{
    co_await _allDataHandler.SendUserUpdateAsync(token);
}

} // namespace Morvik
