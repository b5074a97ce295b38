#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBus.h"
#include "game/shell/boot/ServerConfigurationHandler.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class ICtsProvider;
class IMainThreadActionsQueue;
} // namespace OrvaneEngine

namespace ServerData
{
class CConnectResponse;
}

namespace Tessaro
{
class IAuthService;
class CCrossPromoStateService;
class ISingular;
} // namespace Tessaro

namespace Morvik
{

class CAnalyticsTechnicalFunnel;
class CConnectionStatusProvider;
class CDebugUserDeletionHandler;
class CHitBuilder;
class CInternetReachableTask;
class CServerClient;
class CServerConnectionHandler;
class CServerEndpointInitThread;
class CServerPingHandler;
class CServerUserHandler;
class IServerTime;
struct CConnectionStatusRefreshSignal;
struct CServerConfig;

/// The boot's connection to the game server, once per boot: waits for the internet, finds the endpoint, pings until
/// the server answers, sends the connect request every 3 s until it is answered, and applies the answer.
class CServerConnectionThread final : public Platform::CLifetimeOwner
{
public:
    /// The pause between two unanswered connect requests, in real seconds.
    static constexpr double ConnectRetryInSecs = 3.0;

    /// How far this connection has come; it moves only forward.
    enum class EConnectionState : int
    {
        None = 0,
        ServerEndpointFetched = 1,
        ServerPinged = 2,
        ConnectionHitProcessing = 3,
        /// Declared for the record; never entered.
        ConnectionHitFailed = 4,
        ConnectionHitResponseParsed = 5,
    };

    // Injected rather than constructed: the constructor would take more dependencies than the container passes.
    void Inject(CServerEndpointInitThread& serverEndpointInitThread, CDebugUserDeletionHandler& debugUserDeletionHandler,
                CServerConnectionHandler& serverConnectionHandler, OrvaneEngine::IMainThreadActionsQueue& mainThreadActionsQueue,
                Tessaro::CCrossPromoStateService& crossPromoStateService, CConnectionStatusProvider& statusProvider,
                CAnalyticsTechnicalFunnel& serviceFunnel, CServerUserHandler& serverUserHandler, CServerPingHandler& serverPingHandler,
                CServerClient& serverClient, Tessaro::IAuthService& authService, OrvaneEngine::ICtsProvider& ctsProvider,
                IServerTime& serverTime, CHitBuilder& hitBuilder, Tessaro::ISingular& singular, OrvaneEngine::IEventBus& eventBus,
                const CServerConfig& serverConfig);

    /// Completes once the connect answer has been applied and CServerConnectResponseSignal sent.
    Platform::CTask<> StartAsync(std::shared_ptr<CInternetReachableTask> internetTask);
    /// While the connection runs with TryReconnect: a status below ServerReachable asks for a ping.
    void OnConnectionStatusRefresh(const CConnectionStatusRefreshSignal& signal);

    EConnectionState ConnectionState() const { return _connectionState; }

private:
    Platform::CTask<> InitializeServerAsync();
    Platform::CTask<> PingServerAsync();
    Platform::CTask<> SendConnectHitAsync();
    Platform::CTask<> ProcessConnectResponseAsync(std::shared_ptr<ServerData::CConnectResponse> response);

    Platform::CServiceRef<CServerEndpointInitThread> _serverEndpointInitThread;
    Platform::CServiceRef<CDebugUserDeletionHandler> _debugUserDeletionHandler;
    Platform::CServiceRef<CServerConnectionHandler> _serverConnectionHandler;
    Platform::CServiceRef<OrvaneEngine::IMainThreadActionsQueue> _mainThreadActionsQueue;
    Platform::CServiceRef<Tessaro::CCrossPromoStateService> _crossPromoStateService;
    Platform::CServiceRef<CConnectionStatusProvider> _statusProvider;
    Platform::CServiceRef<CAnalyticsTechnicalFunnel> _serviceFunnel;
    Platform::CServiceRef<CServerUserHandler> _serverUserHandler;
    Platform::CServiceRef<CServerPingHandler> _serverPingHandler;
    Platform::CServiceRef<CServerClient> _serverClient;
    Platform::CServiceRef<Tessaro::IAuthService> _authService;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<CHitBuilder> _hitBuilder;
    Platform::CServiceRef<Tessaro::ISingular> _singular;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<const CServerConfig> _serverConfig;
    std::optional<CServerConfigurationHandler> _configurationHandler;
    bool _refreshSubscribed = false;
    EConnectionState _connectionState = EConnectionState::None;
};

ENUM_NAMES(CServerConnectionThread::EConnectionState, None, ServerEndpointFetched, ServerPinged, ConnectionHitProcessing,
           ConnectionHitFailed, ConnectionHitResponseParsed)

} // namespace Morvik
