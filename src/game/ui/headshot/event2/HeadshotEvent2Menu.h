#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <vector>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CUiTextBgResizer;
}

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

struct CDebugConfig;
class CHeadshotEvent2PersonalRewardsManager;
class CHeadshotManiaEventHandler;
class CHeadshotManiaPrizeManager;
class CMonoPanel;
class CMorvikCountdown;
class CRewardsPanel;
class CSoftCurrencyInflationHandler;
class CUser;
class ITutorialManager;
struct CFakeEventRefreshSignal;

/// The headshot event's screen in its second layout: the countdown, the prize pool, the ranked leaderboard with the
/// player's row flying to its new rank, and the strip of milestones counting up since the last visit. Once the event
/// has ended the finished panel takes the strip's place, and closing the screen hands the rank's prize to the
/// claim-prize menu.
class CHeadshotEvent2Menu final : public CMorvikMenu<CHeadshotEvent2Menu>
{
public:
    /// Game seconds between the screen's opening and the reward dialog's.
    static constexpr float RewardDialogDelay = 0.32f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CSoftCurrencyInflationHandler& inflationHandler, CHeadshotManiaEventHandler& eventHandler,
                CHeadshotManiaPrizeManager& prizeManager, ITutorialManager* tutorialManager,
                const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user, CDebugConfig* debugConfig);

    EMenuId MenuId() const override { return EMenuId::HeadshotEvent2Menu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    void RefreshTopPanels();
    void RepaintPersonalRewards();
    void RepaintTotalRewards();
    void RefreshInfoButtonVisibility();
    /// The pool holds a rifle the player lacks at its current tier.
    bool CanShowWeaponReward() const;
    /// The header says the event is over.
    void OnEventEnded();

    /// The pool as the panel shows it: soft currency scaled for the player, a rifle left out once it is owned at its
    /// current tier.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> TotalRewards() const;

private:
    void OnEventRefresh(const CFakeEventRefreshSignal& signal);
    Platform::CTask<> OpenRewardDialogLater();
    bool IsPendingResults() const;

    Platform::CRef<CHeadshotEvent2PersonalRewardsManager> _personalRewardsManager;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _personalRewardsTitleResizer;
    Platform::CRef<CRewardsPanel> _rewardsPanel;
    Platform::CRef<CMonoPanel> _eventFinishedPanel;
    Platform::CRef<Platform::CObject> _infoButtonWrapper;
    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<Platform::CObject> _eventEndedText;
    Platform::CRef<Platform::CObject> _countdownText;
    Platform::CRef<Platform::CObject> _noWifiConnectionText;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflationHandler;
    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _prizeManager;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CDebugConfig> _debugConfig;

    AUTHORED_FIELDS_EXTEND(CHeadshotEvent2Menu, CMorvikMenuCore, _personalRewardsManager, _personalRewardsTitleResizer, _rewardsPanel,
                           _eventFinishedPanel, _infoButtonWrapper, _countdown, _eventEndedText, _countdownText, _noWifiConnectionText)
};

} // namespace Morvik
