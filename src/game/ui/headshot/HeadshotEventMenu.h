#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/headshot/leaderboards/HeadshotEventMenuPanel.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <vector>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CUiComponentText;
class ITranslation;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CConnectionStatusProvider;
struct CDebugConfig;
class CHeadshotManiaEventHandler;
class CHeadshotManiaPrizeManager;
class CInputLock;
class CMorvikCountdown;
class CRewardsPanel;
class CSoftCurrencyInflationHandler;
class CUserGlobalVariables;
class CUserWeapons;
class ITutorialManager;
struct CFakeEventRefreshSignal;

/// A panel of the headshot event menu under its key.
struct SHeadshotEventMenuPanelEntry
{
    EHeadshotEventMenuPanelType Type = EHeadshotEventMenuPanelType::None;
    Platform::CRef<CHeadshotEventMenuPanel> Panel;

    AUTHORED_FIELDS(SHeadshotEventMenuPanelEntry, Type, Panel)
};

/// The headshot event's first layout: the countdown to the event's next stage, the player's share of the pool with
/// the player's prize, the whole pool, and the tier leaderboard while the event runs, the rewards leaderboard once
/// it has ended (the panels change over when the end comes while the menu is open), or the no-connection panel
/// offline. Closed once the event has ended, it hands the prize to the claim-prize menu.
class CHeadshotEventMenu final : public CMorvikMenu<CHeadshotEventMenu>
{
public:
    static constexpr float RewardDialogDelay = 0.2f;

    CHeadshotEventMenu();
    ~CHeadshotEventMenu() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatusProvider& connectionStatus, CHeadshotManiaEventHandler& eventHandler,
                CHeadshotManiaPrizeManager& prizeManager, CSoftCurrencyInflationHandler& inflation, ITutorialManager& tutorialManager,
                CUserGlobalVariables& globalVariables, CUserWeapons& weapons, OrvaneEngine::ITranslation& translation,
                const ServerData::CWeaponsConfigBase& weaponsConfig, CDebugConfig* debugConfig);

    EMenuId MenuId() const override { return EMenuId::HeadshotEventMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override;

    /// Shows the panel under the key, the one shown sliding out first; a panel of the same kind stays.
    void SwitchPanel(EHeadshotEventMenuPanelType type);
    void ShowActivePanel();
    void RepaintPlayerRewards();
    void RepaintTotalRewards();
    void RepaintPlayerRewardsPercentageText();
    void RefreshInfoButtonVisibility();
    /// The pool holds a rifle the player does not own at its current tier.
    bool CanShowWeaponReward() const;
    /// The end of the event while the menu is open: the countdown gives way to the ended text and the rewards
    /// leaderboard comes in.
    void OnEventEnded();

    /// What the player's rank wins now; empty without a row for the player.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> PlayerRewards() const;
    /// The pool as the menu shows it.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> TotalRewards() const;
    CHeadshotEventMenuPanel* ActivePanel() const { return _activePanel.Get(); }
    CHeadshotEventMenuPanel* FindPanel(EHeadshotEventMenuPanelType type) const;
    bool IsSwitchingPanel() const;

private:
    Platform::CTask<> SwitchPanelAsync(EHeadshotEventMenuPanelType type, Platform::CCancellationToken token);
    Platform::CTask<> TryOpenPopUpMenuAsync();
    void OnOtherMenuClosed(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnEventRefresh(const CFakeEventRefreshSignal& signal);
    void OnLanguageChanged(const OrvaneEngine::ITranslation& translation);
    void SetActiveTopBar(bool active);
    bool IsWeaponOwnedAtAnyTier(const ServerData::IValueEntity& reward) const;

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<Platform::CObject> _eventEndedText;
    Platform::CRef<Platform::CObject> _countdownText;
    Platform::CRef<Platform::CObject> _noWifiConnectionText;
    Platform::CRef<Platform::CObject> _infoButtonWrapper;
    Platform::CRef<OrvaneEngine::CUiComponentText> _playerRewardsPercentageText;
    Platform::CRef<CRewardsPanel> _totalRewardsPanel;
    Platform::CRef<CRewardsPanel> _playerRewardsPanel;
    std::vector<SHeadshotEventMenuPanelEntry> _panels;

    std::unique_ptr<CInputLock> _switchPanelInputLock;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _prizeManager;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CUserWeapons> _weapons;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CRef<CHeadshotEventMenuPanel> _activePanel;
    int _switches = 0;
    bool _hasEnded = false;
    // Whether the prize and the rewards list were painted from the event's results rather than a board still running.
    bool _showsResults = false;

    AUTHORED_FIELDS_EXTEND(CHeadshotEventMenu, CMorvikMenuCore, _countdown, _eventEndedText, _countdownText, _noWifiConnectionText,
                           _infoButtonWrapper, _playerRewardsPercentageText, _totalRewardsPanel, _playerRewardsPanel, _panels)
};

} // namespace Morvik
