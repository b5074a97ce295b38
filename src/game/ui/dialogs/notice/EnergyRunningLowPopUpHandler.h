#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CDebugConfig;
class CUser;
class ILazyStartupQueue;
struct CConnectionStatusRefreshSignal;
struct CGameModeLoadedSignal;

/// Tells the player once, on arriving in the main menu, that energy is almost gone while the game server is not
/// there to refill it: it queues the pop-up behind the more important start-up pop-ups.
class CEnergyRunningLowPopUpHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 3;
    static constexpr int MinEnergyValue = 5;

    /// Without a debug configuration the start-up pop-ups are on.
    void Inject(ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig);
    void Initialize() override;

    bool WasShown() const { return _markAsVisible; }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnConnectionStatusRefresh(const CConnectionStatusRefreshSignal& signal);
    Platform::CTask<> ShowWhenStillOffline();

    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    EConnectionStatus _connectionStatus = EConnectionStatus::None;
    bool _markAsVisible = false;
};

} // namespace Morvik
