#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Cancellation.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"

#include <memory>

namespace OrvaneEngine
{
class CInternetReachabilityChecker;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CServerConfig;

/// How far the game is connected: to the internet, to a reachable server, to a server that accepted the player.
enum class EConnectionStatus : int
{
    None = 0,
    Offline = 1,
    Online = 2,
    ServerReachable = 3,
    ServerConnected = 4,
};
ENUM_NAMES(EConnectionStatus, None, Offline, Online, ServerReachable, ServerConnected)

/// The server client's connection status. Every update sends CConnectionStatusRefreshSignal, and
/// CConnectionStatusChangedSignal as well when the status changed. Runs on the main thread.
class CConnectionStatus final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CConnectionStatus(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CInternetReachabilityChecker& checker,
                      const CServerConfig& serverConfig);

    /// Serves CCheckConnectionRequest.
    void Initialize() override;

    EConnectionStatus Status() const { return _status; }
    bool IsConnectedToServer() const { return _connectedToServer; }

    /// Checks the internet: reachable raises the status to at least Online and yields true, unreachable sets Offline
    /// and yields false. With the server config's ForceClientOffline the internet counts as unreachable.
    Platform::CTask<bool> CheckConnectionAndTrySetStatusAsync(Platform::CCancellationToken token);

    /// The server answered: ServerReachable, or ServerConnected once the connect answer was applied.
    void OnServerAnswered();
    /// A request found the server unreachable: Offline, and a new internet check whose result refreshes the status.
    void OnServerUnreachable();
    /// The connect answer was applied; ServerReachable becomes ServerConnected.
    void SetConnectedToServer();

private:
    void SetStatus(EConnectionStatus status);
    void StartCheck();
    Platform::CTask<> RunCheck(Platform::CCancellationToken token);

    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CInternetReachabilityChecker& _checker;
    const CServerConfig& _serverConfig;
    EConnectionStatus _status = EConnectionStatus::Offline;
    bool _connectedToServer = false;
    std::unique_ptr<Platform::CCancellationSource> _checkSource;
};

} // namespace Morvik
