/*
 * Takes a press of the play button through to a mission load, stopping at the first check that
 * fails. The chosen kind of mission is shared state that changes only through a signal, which this
 * handler also sends to itself when the map tab or the main menu opens. A duel leaves the path
 * early for matchmaking, while the other kinds resolve chapter and mission configs, pass the
 * internet gate, pay, and may give way to an offer menu. Inject must run before Initialize, and
 * the price visual must be set before a press reaches the charge.
 */
#include "game/ui/map/PlayMissionHandler.h"

#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

#include <stdexcept>

namespace Morvik
{

using ServerData::EMissionType;

CPlayMissionHandler::CPlayMissionHandler() = default;

void CPlayMissionHandler::Inject(CSubscriptionTryGunMenuTriggerController& subscriptionTryGunMenuTriggerController,
                                 CTryOfferGunMenuTriggerController& tryOfferGunMenuTriggerController,
                                 CMissionEnterInternetChecker& missionEnterInternetChecker,
                                 CConnectionStatusProvider& connectionStatusProvider, CChapterVariantProvider& chapterVariantProvider,
                                 CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus,
                                 const ServerData::CPlayModesConfig& playModesConfig, const ServerData::CWeaponsConfig& weaponsConfig,
                                 IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _subscriptionTryGunMenuTriggerController = &subscriptionTryGunMenuTriggerController;
    _tryOfferGunMenuTriggerController = &tryOfferGunMenuTriggerController;
    _missionEnterInternetChecker = &missionEnterInternetChecker;
    _connectionStatusProvider = &connectionStatusProvider;
    _chapterVariantProvider = &chapterVariantProvider;
    _luckyWheelMenuTrigger = &luckyWheelMenuTrigger;
    _newGamePlus = &newGamePlus;
    _playModesConfig = &playModesConfig;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _user = &user;
}

CPlayMissionHandler::~CPlayMissionHandler() = default;

void CPlayMissionHandler::Initialize()
{
    // Set before the subscriptions, since the tab and game mode handlers reach the campaign
    // through this pointer.
    _campaign = &_user->PlayModes().GetCampaign();
    _eventBus->Subscribe(this, &CPlayMissionHandler::OnTabSwitched);
    _eventBus->Subscribe(this, &CPlayMissionHandler::OnMissionTypeChanged);
    _eventBus->Subscribe(this, &CPlayMissionHandler::OnGameModeActivated);
}

const std::shared_ptr<ServerData::CConsumableValueEntity>& CPlayMissionHandler::EntryPrice() const
{
    return ServerData::CCampaignConfig::EnterPrice();
}

void CPlayMissionHandler::SetChargeablePriceVisual(CUiChargeablePriceVisual& priceVisual)
{
    _priceVisual = &priceVisual;
    _priceVisual->Set(EntryPrice());
}

void CPlayMissionHandler::RunCharge(const SMissionPlayData& playData)
{
    // Reached only once the energy, weapon and internet checks have let the press through, so a
    // button that never gave its visual fails here and not earlier.
    if (!_priceVisual)
    {
        throw std::logic_error("the play button has not given its price");
    }
    // The pair is captured by value because the callback may run after this call has returned.
    // That copies two config pointers, not the configs, so those must outlive the charge.
    _priceVisual->RunCharge([this, playData] { OnCharged(playData); });
}

void CPlayMissionHandler::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        SelectCampaignMission();
    }
}

void CPlayMissionHandler::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        SelectCampaignMission();
    }
}

void CPlayMissionHandler::OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal)
{
    _missionType = signal.MissionType;
}

void CPlayMissionHandler::SelectCampaignMission()
{
    const auto mission = _campaign->GetNextCampaignMission();
    // With no next mission nothing is sent, so the kind chosen before stays in force.
    if (!mission)
    {
        return;
    }
    const EMissionType type = mission->Type();
    // The kind is not written here: it comes back through OnMissionTypeChanged, like a choice sent
    // by anyone else. The flag is true for Normal and Bosses and false for other kinds, such as
    // Grinding.
    _eventBus->Send(COnMissionTypeChangedSignal(type, type == EMissionType::Normal || type == EMissionType::Bosses));
}

void CPlayMissionHandler::TryStartMission()
{
    // Before any check: the perks note the press and tutorials wait for it.
    _eventBus->Send(CMissionPlayButtonClicked());
    // Energy is asked before the kind of mission is looked at, so a duel needs it too, though its
    // branch below spends nothing.
    if (!HasEnoughEnergy())
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::NotEnoughEnergy, false));
        return;
    }
    if (!IsWeaponReady())
    {
        OpenUpgradeRequirementsPopup();
        return;
    }
    if (_missionType == EMissionType::Duel)
    {
        // Any status but ServerConnected ends in the tooltip. Either way the duel returns before
        // the campaign path and its charge.
        if (_connectionStatusProvider->Status() == EConnectionStatus::ServerConnected)
        {
            _eventBus->Send(COpenMenuSignal(EMenuId::DuelMatchmakingSearchOpponentMenu, false));
        }
        else
        {
            _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection", true));
        }
        return;
    }
    ProcessStartCampaignMission();
}

bool CPlayMissionHandler::HasEnoughEnergy() const
{
    return _user->OwnedValueEntities().HaveEntity(*ServerData::CCampaignConfig::EnterPrice());
}

const std::shared_ptr<CWeapon>& CPlayMissionHandler::GetEquippedWeapon() const
{
    return _user->Weapons().EquippedWeapon();
}

// Without an equipped weapon no requirement is met, not even one of zero upgrades.
bool CPlayMissionHandler::IsPartRequirementMet(const std::pair<ServerData::EWeaponPartType, int>& requirement) const
{
    const auto& weapon = GetEquippedWeapon();
    // Parts start at level 1, so a requirement of n upgrades asks for level n + 1.
    return weapon && weapon->IsPartLevelReached(requirement.first, requirement.second + 1);
}

bool CPlayMissionHandler::IsWeaponReady() const
{
    // Nothing chosen yet (before the main menu first shows) holds nothing back.
    if (_missionType == EMissionType::None || _missionType == EMissionType::Grinding || _missionType == EMissionType::Duel)
    {
        return true;
    }
    for (const auto& requirement : GetMissionRequirements())
    {
        if (!IsPartRequirementMet(requirement))
        {
            return false;
        }
    }
    const auto& weapon = GetEquippedWeapon();
    auto chapter = _campaign->GetChapter(_campaign->LastPlayedChapterId());
    // The tiers must be equal, not just high enough: for a displayed tier of 2, a weapon of tier 3
    // fails just as one of tier 1 does. A missing weapon or chapter also counts as not ready.
    return weapon && chapter && weapon->Tier() == _newGamePlus->GetDisplayTier(chapter->Tier());
}

// An empty list means no demands, so callers that loop over it find nothing unmet. Duel, None and
// a campaign without an unlocked chapter give one; Grinding still goes through the lookup,
// although IsWeaponReady returns before asking for it.
CPlayMissionHandler::CRequirements CPlayMissionHandler::GetMissionRequirements() const
{
    if (_missionType == EMissionType::Duel || _missionType == EMissionType::None)
    {
        return {};
    }
    auto chapter = _campaign->GetLastUnlockedChapter();
    if (!chapter)
    {
        return {};
    }
    auto mission = chapter->GetLastUnlockedMission(_missionType);
    return mission->GetRequiredWeaponUpgrades(_weaponsConfig->Tiers(), _upgradesPriceManager);
}

// Can come back empty even when IsWeaponReady has said no, since a tier mismatch alone fails that
// check and is not a part requirement.
CPlayMissionHandler::CRequirements CPlayMissionHandler::BuildUnmetRequirements() const
{
    CRequirements unmet;
    for (const auto& requirement : GetMissionRequirements())
    {
        if (!IsPartRequirementMet(requirement))
        {
            unmet.push_back(requirement);
        }
    }
    return unmet;
}

CPlayMissionHandler::EMissionWeaponUpgradeBlock CPlayMissionHandler::GetUpgradeBlock() const
{
    // The remote integer is cast straight to the enum, so the remote values have to follow its
    // numbering of 0, 1 and 2.
    return static_cast<EMissionWeaponUpgradeBlock>(_remoteConfig->GetValue(ERemoteConfigKey::MissionWeaponUpgradeBlock).IntValue);
}

bool CPlayMissionHandler::CanIgnoreRequirements(const SMissionPlayData& playData, int weaponTier) const
{
    const int block = static_cast<int>(GetUpgradeBlock());
    // A null chapter config or a weapon of another tier makes this false, and then Normal and
    // Bosses cannot be ignored whatever the remote setting.
    const bool tierMatches = playData.first && _newGamePlus->GetDisplayTier(playData.first->Tier()) == weaponTier;
    switch (_missionType)
    {
    case EMissionType::Normal:
        // With a matching tier, a setting of 0 or 1 lets the player go on and 2 refuses.
        return block < static_cast<int>(EMissionWeaponUpgradeBlock::Normal) && tierMatches;
    case EMissionType::Bosses:
        return (block == static_cast<int>(EMissionWeaponUpgradeBlock::None) ||
                block == static_cast<int>(EMissionWeaponUpgradeBlock::Normal)) &&
               tierMatches;
    default:
        return true;
    }
}

void CPlayMissionHandler::OpenUpgradeRequirementsPopup()
{
    auto unmet = BuildUnmetRequirements();
    const auto& weapon = GetEquippedWeapon();
    // Without a weapon the tier sent is 0, while the load task in OnCharged falls back to 1.
    const int weaponTier = weapon ? weapon->Tier() : 0;
    const auto playData = GetPlayData();
    const bool canIgnore = CanIgnoreRequirements(playData, weaponTier);
    _eventBus->Send(CWeaponMissionNeededDialogSignal(std::move(unmet), playData, canIgnore, weaponTier));
}

SMissionPlayData CPlayMissionHandler::GetPlayData() const
{
    const auto* campaignConfig = _playModesConfig->GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
    const auto chapterId = _campaign->LastPlayedChapterId();
    auto chapter = _campaign->GetChapter(chapterId);
    if (!campaignConfig || !chapter)
    {
        throw std::logic_error("the campaign has no chapter to play");
    }
    auto mission = _missionType == EMissionType::Grinding ? chapter->GetLastUnlockedMission(EMissionType::Grinding)
                                                          : _campaign->GetNextCampaignMission();
    const auto* chapterConfig = campaignConfig->GetChapter(chapterId);
    if (!mission || !chapterConfig)
    {
        throw std::logic_error("the chapter has no mission to play");
    }
    // The missions come from the variant provider, not straight from the chapter config, so kind
    // and index are looked up in the set it returns.
    const auto& missionsConfig = _chapterVariantProvider->GetMissionsConfig(*chapterConfig);
    const auto* missionConfig = missionsConfig.GetMission<ServerData::CMissionConfig>(mission->Type(), mission->Index());
    return {chapterConfig, missionConfig};
}

void CPlayMissionHandler::ProcessStartCampaignMission()
{
    // Resolved before the internet gate, so the mission paid for is the one chosen at the press,
    // even if the selection changes while a connection is tried.
    const SMissionPlayData playData = GetPlayData();
    auto play = [this, playData] { RunCharge(playData); };
    if (!_missionEnterInternetChecker->CanBlockEnterMission())
    {
        play();
        return;
    }
    _missionEnterInternetChecker->TryConnectAndPlay(play);
}

void CPlayMissionHandler::OnCharged(const SMissionPlayData& playData)
{
    const auto& [chapterConfig, missionConfig] = playData;
    // A pre-mission offer that opens its menu starts the mission from there; the price is already spent.
    if (_subscriptionTryGunMenuTriggerController->TryOpenMenu(*chapterConfig, *missionConfig) ||
        _tryOfferGunMenuTriggerController->TryOpenMenu(*chapterConfig, *missionConfig) ||
        _luckyWheelMenuTrigger->TryOpenMenu(*chapterConfig, *missionConfig))
    {
        // The offers are tried in order, and the first that reports an open menu ends the chain,
        // so the later ones are not asked.
        return;
    }
    // Read now and not at the press, so the load uses the weapon equipped once the charge is done.
    const auto& weapon = GetEquippedWeapon();
    _eventBus->ProcessTask(CLoadMissionTask(*chapterConfig, *missionConfig, weapon ? weapon->Id() : ServerData::EWeaponId::None,
                                            weapon ? weapon->Tier() : 1, false));
}

} // namespace Morvik
