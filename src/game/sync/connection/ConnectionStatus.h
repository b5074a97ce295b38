#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/account/EConnectionStatus.h"

#include <atomic>
#include <memory>

namespace OrvaneEngine
{
class CInternetReachabilityChecker;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CServerConfig;

/// How far the game reaches its server. Every update sends CConnectionStatusRefreshSignal, and
/// CConnectionStatusChangedSignal before it when the status changed. Changed on the main thread only; the status may be
/// read from any thread, as the server client's worker does before each send.
class CConnectionStatus final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CConnectionStatus(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CInternetReachabilityChecker& checker,
                      const CServerConfig& serverConfig);

    /// Serves CCheckConnectionRequest.
    void Initialize() override;

    EConnectionStatus Status() const { return _status.load(); }
    /// Whether a session is established. Kept while the server is lost, so that its return reconnects at once.
    bool ServerConnected() const { return _serverConnected; }

    /// Checks the internet: reachable raises the status to at least Online and yields true, unreachable sets Offline
    /// and yields false; either way a refresh signal goes out. With the server config's ForceClientOffline the
    /// internet counts as unreachable.
    Platform::CTask<bool> CheckConnectionAndTrySetStatusAsync(Platform::CCancellationToken token);
    /// Starts a fresh internet check in place of the running one.
    void CheckConnection();

    /// The server answered a request sent while it counted as unavailable: ServerConnected when a session is
    /// established, else ServerReachable.
    void NotifyServerReached();
    /// A request found the server unreachable: Offline, and a new internet check.
    void NotifyServerNotReached();
    /// The server refused the session: the flag is cleared, and ServerConnected falls back to ServerReachable.
    void NotifyServerDisconnected();
    /// The connect answer was applied; ServerReachable becomes ServerConnected.
    void SetServerConnected();
    void SetStatus(EConnectionStatus status);

private:
    Platform::CTask<> RunCheck(Platform::CCancellationToken token);

    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CInternetReachabilityChecker& _checker;
    const CServerConfig& _serverConfig;
    std::atomic<EConnectionStatus> _status = EConnectionStatus::Offline;
    bool _serverConnected = false;
    std::unique_ptr<Platform::CCancellationSource> _checkSource;
};

} // namespace Morvik
