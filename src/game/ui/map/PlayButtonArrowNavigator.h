#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
struct CMenuCloseEndSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CCampaign;
class CUserPlayModes;
class IGameModeManager;
class IRemoteConfig;
class ITutorialManager;
class ITutorialRectsProvider;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CRemoteConfigFetchedSignal;
struct CTutorialCompletedSignal;
struct CTutorialStartedSignal;

/// Points the tutorial hand at the map's play button for a new player who idles on the map with nothing else open,
/// until the remote number of missions is won; any menu, tutorial, tab change or mode change takes it away.
class CPlayButtonArrowNavigator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Without a tutorial manager (a screen test) no tutorial ever holds the hand.
    void Inject(ITutorialRectsProvider& tutorialRectsProvider, ITutorialManager* tutorialManager, IGameModeManager& gameModeManager,
                IRemoteConfig& remoteConfig, OrvaneEngine::IMenuManager& menuManager, CUserPlayModes& playModes,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    bool IsShowingHand() const { return _isPlaying; }
    bool IsWaitingToShow() const { return _isWaitingForExecute; }

private:
    void TryShowArrow(const std::string& caller);
    void HideArrow(const std::string& caller);
    void HideHand();
    Platform::CTask<> ShowAsyncWithDelay(std::string caller);
    bool IsMainMenuActive() const;
    bool IsTutorialRunning() const;

    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);
    void OnTutorialStarted(const CTutorialStartedSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);

    float _showTimeDelayInSeconds = 1;

    Platform::CServiceRef<ITutorialRectsProvider> _tutorialRectsProvider;
    Platform::CTask<> _delayArrow;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<CUserPlayModes> _playModes;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    CCampaign* _campaign = nullptr;
    bool _isPlaying = false;
    bool _isWaitingForExecute = false;

    AUTHORED_FIELDS(CPlayButtonArrowNavigator, _showTimeDelayInSeconds)
};

} // namespace Morvik
