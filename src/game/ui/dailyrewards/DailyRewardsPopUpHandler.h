#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CUserDailyRewards;
class IGameModeManager;
class ILazyStartupQueue;
struct CDebugConfig;
struct CGameModeLoadedSignal;
struct CServerTimeInitializedSignal;

/// Opens the daily-rewards calendar by itself on the main menu while today's reward waits, behind the more important
/// start-up pop-ups. A main menu that loads and a server clock that comes to be known both ask for it, so it keeps at
/// most one opening queued, and that opening looks again when its turn comes: a calendar claimed or already open in
/// the meantime is left as it is.
class CDailyRewardsPopUpHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 8;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(CConnectionStatusProvider& connectionStatus, CUserDailyRewards& dailyRewards, ILazyStartupQueue& lazyStartupQueue,
                IGameModeManager& gameModeManager, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                CDebugConfig* debugConfig);
    void Initialize() override;

    /// An opening waits in the start-up queue.
    bool IsShowActionQueued() const { return !_queuedAction.expired(); }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    void TryStartShowAction();
    void OpenIfStillWaiting();

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CUserDailyRewards> _dailyRewards;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    /// Alive while the queued opening is: the queue drops it once run, or with the scene.
    std::weak_ptr<void> _queuedAction;
    bool _wasServerConnected = false;
};

} // namespace Morvik
