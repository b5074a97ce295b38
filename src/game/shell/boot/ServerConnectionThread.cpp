/*
 * Takes the boot from a reachable internet to a server session in a fixed order: endpoint, ping,
 * optional debug steps, connect hit, handling of the response. StartAsync waits on the internet
 * task and enters InitializeServerAsync; SendConnectHitAsync repeats until a response arrives and
 * passes it to ProcessConnectResponseAsync, which ends by sending CServerConnectResponseSignal.
 * _connectionState keeps the progress, so a repeated start can skip the endpoint step. When
 * reconnecting is configured, status refreshes also trigger pings until the response has been
 * processed.
 */
#include "game/shell/boot/ServerConnectionThread.h"

#include "engine/build/Platform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/threading/MainThreadActionsQueue.h"
#include "data/net/hits/ConnectHits.h"
#include "services/attribution/Singular.h"
#include "services/auth/AuthService.h"
#include "services/crosspromo/CrossPromoStateService.h"
#include "game/clock/ServerTime.h"
#include "game/config/ServerConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/InternetReachabilityThread.h"
#include "game/shell/boot/ServerEndpointInitThread.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/sync/account/DebugUserDeletionHandler.h"
#include "game/sync/connection/ServerConnectionHandler.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/ServerClient.h"

namespace Morvik
{

namespace ServerConnectionThreadDetail
{

// Unscaled time keeps the connect retry at its pace while the game clock is slowed or stopped.
Platform::CTask<> UnscaledPause(double seconds)
{
    co_await Platform::DelayUnscaled(seconds);
}

} // namespace ServerConnectionThreadDetail

// Must run before StartAsync, because the other methods dereference these pointers without a check
// and _configurationHandler is built here. The services are kept by address, so they must outlive
// their use by this object.
void CServerConnectionThread::Inject(CServerEndpointInitThread& serverEndpointInitThread,
                                     CDebugUserDeletionHandler& debugUserDeletionHandler, CServerConnectionHandler& serverConnectionHandler,
                                     OrvaneEngine::IMainThreadActionsQueue& mainThreadActionsQueue,
                                     Tessaro::CCrossPromoStateService& crossPromoStateService, CConnectionStatusProvider& statusProvider,
                                     CAnalyticsTechnicalFunnel& serviceFunnel, CServerUserHandler& serverUserHandler,
                                     CServerPingHandler& serverPingHandler, CServerClient& serverClient, Tessaro::IAuthService& authService,
                                     OrvaneEngine::ICtsProvider& ctsProvider, IServerTime& serverTime, CHitBuilder& hitBuilder,
                                     Tessaro::ISingular& singular, OrvaneEngine::IEventBus& eventBus, const CServerConfig& serverConfig)
{
    _serverEndpointInitThread = &serverEndpointInitThread;
    _debugUserDeletionHandler = &debugUserDeletionHandler;
    _serverConnectionHandler = &serverConnectionHandler;
    _mainThreadActionsQueue = &mainThreadActionsQueue;
    _crossPromoStateService = &crossPromoStateService;
    _statusProvider = &statusProvider;
    _serviceFunnel = &serviceFunnel;
    _serverUserHandler = &serverUserHandler;
    _serverPingHandler = &serverPingHandler;
    _serverClient = &serverClient;
    _authService = &authService;
    _ctsProvider = &ctsProvider;
    _serverTime = &serverTime;
    _hitBuilder = &hitBuilder;
    _singular = &singular;
    _eventBus = &eventBus;
    _serverConfig = &serverConfig;
    _configurationHandler.emplace(serverConfig);
}

Platform::CTask<> CServerConnectionThread::StartAsync(std::shared_ptr<CInternetReachableTask> internetTask)
{
    co_await internetTask->AwaitDone();
    // Subscribing after the internet wait means that refreshes during that wait start no pings.
    // The flag records the subscription, so that the response handling undoes it only if it was
    // made.
    if (_serverConfig->TryReconnect())
    {
        _eventBus->Subscribe(this, &CServerConnectionThread::OnConnectionStatusRefresh);
        _refreshSubscribed = true;
    }
    co_await InitializeServerAsync();
}

Platform::CTask<> CServerConnectionThread::InitializeServerAsync()
{
    // The state leaves None only after the fetch has completed: a start that failed there fetches
    // again, while one that got further keeps its endpoint and goes straight to the ping.
    if (_connectionState == EConnectionState::None)
    {
        co_await _serverEndpointInitThread->StartAsync();
        _serviceFunnel->Send(EServiceTechnicalFlow::ServerEndPointFetched);
        _connectionState = EConnectionState::ServerEndpointFetched;
    }
    co_await PingServerAsync();
    if (OrvaneEngine::CPlatform::IsDebug)
    {
        co_await _configurationHandler->TryConfigureServerAsync(*_hitBuilder, _ctsProvider->Token());
    }
    // Awaited before the connect hit, so that the session is not opened while the user's deletion
    // is still running.
    if (_debugUserDeletionHandler->WillDeleteUserInThisSession())
    {
        co_await _debugUserDeletionHandler->DeleteUserAsync(_authService->GetAuthData(), _ctsProvider->Token());
    }
    _connectionState = EConnectionState::ConnectionHitProcessing;
    co_await SendConnectHitAsync();
}

// Returns once the client is ready, one ping attempt has finished and the status is at least
// ServerReachable. The attempt's own outcome is not examined: if it did not raise the status, the
// last wait lasts until something else does, such as a ping from OnConnectionStatusRefresh.
Platform::CTask<> CServerConnectionThread::PingServerAsync()
{
    // Without a token: these waits end only when the server client or the server gets there.
    co_await Platform::Until([this] { return _serverClient->IsReady(); });
    co_await _serverPingHandler->TryPingServerAsync();
    // At least reachable: after a restart the status is still ServerConnected from the run before.
    co_await Platform::Until([this] { return _statusProvider->Status() >= EConnectionStatus::ServerReachable; });
    // The state only moves forward here: a first ping turns ServerEndpointFetched into
    // ServerPinged, but a repeated one from SendConnectHitAsync finds ConnectionHitProcessing and
    // leaves it. The funnel step below is sent both times.
    if (_connectionState == EConnectionState::None || _connectionState == EConnectionState::ServerEndpointFetched)
    {
        _connectionState = EConnectionState::ServerPinged;
    }
    _serviceFunnel->Send(EServiceTechnicalFlow::ServerPinged);
}

Platform::CTask<> CServerConnectionThread::SendConnectHitAsync()
{
    // There is no retry limit: the loop ends with a response, or with an exception from one of its
    // awaits.
    while (true)
    {
        // Tested before each attempt, since the server can become unreachable during the debug
        // steps or the retry pause; the hit then waits for a new ping.
        if (_statusProvider->Status() < EConnectionStatus::ServerReachable)
        {
            co_await PingServerAsync();
        }
        std::shared_ptr<ServerData::CConnectResponse> response = co_await _serverConnectionHandler->SendConnectHit(_ctsProvider->Token());
        if (response)
        {
            co_await ProcessConnectResponseAsync(std::move(response));
            co_return;
        }
        Platform::CTask<> pause = ServerConnectionThreadDetail::UnscaledPause(ConnectRetryInSecs);
        co_await pause.CancelledBy(_ctsProvider->Token());
    }
}

// The steps run strictly in turn, and the two awaits hold back what follows: the game update is
// handled before the rest of the response is applied, and the migration before the status is set
// to connected. The signal goes last, so its subscribers run after the server time, auth, user
// data and promo states have been handed on.
Platform::CTask<> CServerConnectionThread::ProcessConnectResponseAsync(std::shared_ptr<ServerData::CConnectResponse> response)
{
    _connectionState = EConnectionState::ConnectionHitResponseParsed;
    co_await _serverConnectionHandler->ProcessGameUpdate(response->BadGameVersionResponse, _ctsProvider->Token());
    _serviceFunnel->Send(EServiceTechnicalFlow::ConnectedToServer);
    _serverTime->Init(response->ServerTimeInMs, response->DayRefreshTimeInMs);
    // The user and its identification can each be missing, so both are tested before the id is
    // read.
    const std::string publicId = response->User && response->User->Identification() ? response->User->Identification()->PublicId() : "";
    _singular->SetUser(publicId, false);
    _serviceFunnel->Send(EServiceTechnicalFlow::SingularSetup);
    if (response->AuthData)
    {
        // A missing service list is passed on as an empty one, so the user's uid still reaches the
        // auth service.
        const auto& services = response->AuthData->LoggedServices();
        _authService->InitAuth(response->AuthData->UserAuthUid(), services ? *services : std::vector<ServerData::EAuthType>{});
    }
    _serviceFunnel->Send(EServiceTechnicalFlow::ServerResponseParsed);
    if (response->User)
    {
        // The handler gets a DTO of its own, copied from the response, which is still read below.
        _serverUserHandler->SetServerData(std::make_shared<ServerData::CServerUserDto>(*response->User));
    }
    _crossPromoStateService->UpdatePromoterStates(response->CrossPromoStates);
    _crossPromoStateService->UpdateParticipantStates(response->CrossPromoParticipantStates());
    co_await _serverConnectionHandler->ProcessMigration(response->ConflictUser, _ctsProvider->Token());
    _serviceFunnel->Send(EServiceTechnicalFlow::MigrationHandled);
    _serverConnectionHandler->SetConnectedToServer();
    // Done before the signal: that signal makes CFirstConnectionHandler begin the automatic
    // pinging, and refreshes would otherwise go on starting pings beside it.
    if (_refreshSubscribed)
    {
        _eventBus->Unsubscribe(this, &CServerConnectionThread::OnConnectionStatusRefresh);
        _refreshSubscribed = false;
    }
    _eventBus->Send(CServerConnectResponseSignal());
}

// Reacts to Offline and Online alone. A refresh to ServerReachable or ServerConnected is ignored,
// so reaching the server does not itself start another ping.
void CServerConnectionThread::OnConnectionStatusRefresh(const CConnectionStatusRefreshSignal& signal)
{
    if (signal.Status != EConnectionStatus::Offline && signal.Status != EConnectionStatus::Online)
    {
        return;
    }
    // Queued, so the ping starts on the main thread whichever thread refreshed the status.
    _mainThreadActionsQueue->AddAction([this] { _serverPingHandler->TryPingServerAsync().Forget(); });
}

} // namespace Morvik
