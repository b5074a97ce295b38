/*
 * Makes the connect request to the game server, applies its answer and repeats the request when
 * the server comes back. The follow-up steps are separate methods, and ReconnectAsync shows the
 * order they work in: request, version dialog, player data, migration, connected flag.
 * BeginAutoConnection subscribes to status changes and starts ReconnectAsync with a token from
 * _reconnectSource, so that a newer attempt can cancel the older one. The loop ends once an answer
 * has been applied or the status is no longer ServerReachable.
 */
#include "game/sync/ServerConnectionHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/DialogSignals.h"
#include "game/messages/ServerSignals.h"
#include "game/messages/UserRequests.h"
#include "game/sync/ConnectionStatus.h"
#include "game/sync/DeviceDataDtoProvider.h"
#include "game/sync/HitBuilder.h"
#include "game/sync/ServerUserHandler.h"
#include "platform/core/Log.h"
#include "services/auth/AuthService.h"

namespace Morvik
{

namespace ServerConnectionDetail
{

// Gives the delay the form of a CTask, on which ReconnectAsync can call CancelledBy; the delay
// itself is started without a token.
Platform::CTask<> UnscaledDelay(double seconds)
{
    co_await Platform::DelayUnscaled(seconds);
}

} // namespace ServerConnectionDetail

CServerConnectionHandler::CServerConnectionHandler(OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder,
                                                   CConnectionStatus& connectionStatus, CDeviceDataDtoProvider& deviceData,
                                                   Tessaro::CAuthService& authService, CServerUserHandler& serverUserHandler)
    : _eventBus(eventBus),
      _hitBuilder(hitBuilder),
      _connectionStatus(connectionStatus),
      _deviceData(deviceData),
      _authService(authService),
      _serverUserHandler(serverUserHandler)
{
}

Platform::CTask<std::shared_ptr<ServerData::CConnectResponse>> CServerConnectionHandler::SendConnectHit(Platform::CCancellationToken token)
{
    // The request is built only after this wait, so whatever holds up the device record holds up
    // the connection too.
    ServerData::CDeviceDataDto deviceData = co_await _deviceData.GetDeviceData(token);
    auto request =
        std::make_shared<ServerData::CConnectRequest>(_authService.GetAuthData(), std::move(deviceData), std::nullopt, std::nullopt);
    // The reply is taken as the base type IHit because the server may answer with different kinds
    // of hit, which the casts below tell apart.
    std::shared_ptr<ServerData::IHit> reply = co_await _hitBuilder.GetBuilder(request)
                                                  .SetSuppressAutomaticErrorHandling()
                                                  .SetSendAsSingleHit()
                                                  .SetExecuteImmediately()
                                                  .BuildAndSendAsync<ServerData::IHit>(token);
    // Casting a null reply gives null again, so a missing reply falls through both casts to the
    // same nullptr as an answer of another type.
    if (auto answer = std::dynamic_pointer_cast<ServerData::CConnectResponse>(reply))
    {
        co_return answer;
    }
    if (std::dynamic_pointer_cast<ServerData::CAccountDeletionPendingResponse>(reply))
    {
        Platform::LogWarning("The account awaits deletion; the connection is not made");
        _eventBus.Send(CAccountDeletionDialogSignal());
    }
    co_return nullptr;
}

Platform::CTask<> CServerConnectionHandler::ProcessGameUpdate(ServerData::EBadGameVersionResponse badGameVersionResponse,
                                                              Platform::CCancellationToken token)
{
    if (badGameVersionResponse == ServerData::EBadGameVersionResponse::None)
    {
        co_return;
    }
    // The dialog's callback and the cancellation callback hold copies of this one source, so
    // whichever comes first ends the wait below.
    Platform::CCompletionSource<> closed;
    // Registered before the dialog is requested and held in a local for the whole wait. Without
    // it, a cancelled token would leave this coroutine waiting until the player closes the dialog.
    Platform::CCancellationRegistration cancelled = token.Register([closed]() mutable { closed.SetCancelled(); });
    _eventBus.Send(CBadGameVersionDialogSignal(badGameVersionResponse, [closed]() mutable { closed.SetResult(); }));
    co_await closed.Wait();
    Platform::LogInfo("Game update processing finished");
}

Platform::CTask<> CServerConnectionHandler::ProcessMigration(std::optional<ServerData::CUserDto> conflictUser,
                                                             Platform::CCancellationToken token)
{
    // Stays null when there is no conflicting player. The task is sent all the same, so its
    // handler must accept a null record.
    std::shared_ptr<const ServerData::CUserDto> remoteUser;
    if (conflictUser)
    {
        remoteUser = std::make_shared<const ServerData::CUserDto>(std::move(*conflictUser));
    }
    co_await _eventBus.ProcessTaskAsync(CUserMigrationTask(std::move(remoteUser)), token);
}

void CServerConnectionHandler::SetConnectedToServer()
{
    _connectionStatus.SetConnectedToServer();
}

void CServerConnectionHandler::BeginAutoConnection()
{
    // A second subscription would start two attempts for one signal.
    if (_autoConnecting)
    {
        return;
    }
    _autoConnecting = true;
    _eventBus.Subscribe<CConnectionStatusChangedSignal>(*this,
                                                        [this](const CConnectionStatusChangedSignal& signal)
                                                        {
                                                            // Other changes, such as the step to
                                                            // ServerConnected, start nothing and cancel nothing;
                                                            // a running loop notices them at its own condition.
                                                            if (signal.Status != EConnectionStatus::ServerReachable)
                                                            {
                                                                return;
                                                            }
                                                            // If the server drops and returns within the pause
                                                            // of a running loop, that loop would find
                                                            // ServerReachable again and go on beside the new
                                                            // one. Cancelling it first keeps a single loop.
                                                            if (_reconnectSource)
                                                            {
                                                                _reconnectSource->Cancel();
                                                            }
                                                            _reconnectSource = std::make_unique<Platform::CCancellationSource>();
                                                            ReconnectAsync(_reconnectSource->Token()).Forget();
                                                        });
}

Platform::CTask<> CServerConnectionHandler::ReconnectAsync(Platform::CCancellationToken token)
{
    // The status is read again before each attempt. The pause counts from the end of a failed
    // attempt: one sent at 0 s that yields null at 1 s is followed by the next at about 4 s.
    while (_connectionStatus.Status() == EConnectionStatus::ServerReachable)
    {
        std::shared_ptr<ServerData::CConnectResponse> answer = co_await SendConnectHit(token);
        if (answer)
        {
            // The order matters: the version dialog is closed before player data is taken over,
            // the server's data is set before the migration runs, and the connected flag comes
            // last, when everything has been applied.
            co_await ProcessGameUpdate(answer->BadGameVersionResponse, token);
            // An answer without a user leaves the server data already held as it is.
            if (answer->User)
            {
                _serverUserHandler.SetServerData(std::make_shared<ServerData::CServerUserDto>(*answer->User));
            }
            co_await ProcessMigration(answer->ConflictUser, token);
            SetConnectedToServer();
            co_return;
        }
        Platform::CTask<> pause = ServerConnectionDetail::UnscaledDelay(ReconnectInterval);
        co_await pause.CancelledBy(token);
    }
}

} // namespace Morvik
