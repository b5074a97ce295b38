#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/popups/MainMenuPopUpHandler.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
struct CMenuOpenEndSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CUserGlobalVariables;
class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
class IStartupAction;
class ITutorialManager;
enum class EHeadshotManiaEventState : int;
struct CDebugConfig;
struct CFakeEventRefreshSignal;
struct CGameModeLoadedSignal;
struct CHeadshotEventPlayerKillsChangedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CTutorialCompletedSignal;

/// Opens the headshot event's menu by itself on the main menu: once when the player first arrives while the event
/// runs, then after missions by the remote frequency rule. It counts how often the player's leaderboard place changed.
class CHeadshotEventPopUpHandler final : public CMainMenuPopUpHandler
{
public:
    enum class EPopUpFrequencyVariant : int
    {
        Baseline = 0,
        ThreePositionChanges = 1,
    };

    static constexpr int RequiredPositionChanges = 3;
    static constexpr int PopUpPriority = 12;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(CHeadshotManiaEventHandler& eventHandler, CUserGlobalVariables& globalVariables, ILazyStartupQueue& lazyStartupQueue,
                ITutorialManager& tutorialManager, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig);
    void Initialize() override;

private:
    void OnHeadshotsCountChanged(const CHeadshotEventPlayerKillsChangedSignal& signal);
    void OnMainMenuTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);
    void OnEventRefresh(const CFakeEventRefreshSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal);
    /// An advert that ended, watched or not, lets the pop-up it held back come now.
    void OnAdOver() override;

    EPopUpFrequencyVariant GetFrequencyVariant() const;
    bool IsEvent2VariantActive() const;
    bool HasClaimablePersonalReward() const;
    bool CanShowSessionStartPopUp(EHeadshotManiaEventState state) const;
    bool CanShowPopUpAfterMission(EHeadshotManiaEventState state) const;
    bool CanShowPopUpByHeadshot2AbTest() const;
    int GetTierForKills(int kills) const;
    void ObservePlayerPosition();
    void ResetPositionChanges(const std::string& reason);
    void TryShowPopUp();
    std::unique_ptr<IStartupAction> OpenEventMenu();

    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    int _lastObservedPlayerPosition = 0;
    bool _hasObservedPlayerPosition = false;
    bool _isPopUpSessionsOpened = false;
    int _positionChangeCount = 0;
};

} // namespace Morvik
