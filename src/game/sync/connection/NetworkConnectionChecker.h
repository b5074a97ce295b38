#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatus;
struct CGameModeLoadedSignal;
struct CMissionEndSignal;
struct CServerConnectResponseSignal;

/// Checks the internet again every few seconds while a duel mission runs, so that a duel lost to the network is noticed
/// while it is played. It starts only once the game has connected to its server for the first time.
class CNetworkConnectionChecker final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Unscaled seconds between two checks: the duel's slow motion does not stretch them.
    static constexpr double RetryInterval = 5.0;

    CNetworkConnectionChecker(OrvaneEngine::IEventBus& eventBus, CConnectionStatus& connectionStatus)
        : _eventBus(eventBus), _connectionStatus(connectionStatus)
    {
    }

    void Initialize() override;

    bool IsChecking() const { return _loop.IsValid() && !_loop.IsDone(); }

private:
    void OnServerConnected(const CServerConnectResponseSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void StopLoop();
    Platform::CTask<> CheckInLoopAsync();
    Platform::CTask<bool> CheckNetworkAsync();

    OrvaneEngine::IEventBus& _eventBus;
    CConnectionStatus& _connectionStatus;
    bool _isConnectedToServer = false;
    Platform::CTask<> _loop;
};

} // namespace Morvik
