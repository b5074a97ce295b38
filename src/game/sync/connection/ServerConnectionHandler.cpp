/*
 * Connects the player to the server and applies the answer. SendConnectHit gathers the local
 * player, device data and A/B values, then sorts the reply: only a CConnectResponse is passed
 * back, and the other outcomes are dealt with there and come back as null. ConnectToServer repeats
 * it while the status is ServerReachable and applies an answer in a fixed order: version verdict,
 * server data, migration, connected flag. BeginAutoConnection arms this for status changes, and a
 * newer attempt cancels the older through _connectCts.
 */
#include "game/sync/connection/ServerConnectionHandler.h"

#include "platform/core/Log.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/reset/RestartGameHandler.h"
#include "data/net/hits/AccountHits.h"
#include "data/net/hits/ConnectHits.h"
#include "services/auth/AuthService.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/connection/DeviceDataDtoProvider.h"
#include "game/sync/connection/ServerUserHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/ServerErrorHandler.h"

#include <charconv>

namespace Morvik
{

namespace ServerConnectionDetail
{

Platform::CTask<> UnscaledDelay(double seconds)
{
    co_await Platform::DelayUnscaled(seconds);
}

// Accepts the text only when the number fills it completely. "12" gives 12 and "-7" gives -7, but
// "12a" stops at the letter with at short of end, and " 7" or "+7" fails at its first character;
// these, an empty text and a number too large for int all give nullopt.
std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
    {
        return std::nullopt;
    }
    return value;
}

} // namespace ServerConnectionDetail

CServerConnectionHandler::CServerConnectionHandler(OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder,
                                                   CConnectionStatus& connectionStatus, CDeviceDataDtoProvider& deviceData,
                                                   Tessaro::IAuthService& authService, CServerUserHandler& serverUserHandler,
                                                   CServerErrorHandler& errorHandler, IRemoteConfig& remoteConfig,
                                                   OrvaneEngine::ICtsProvider& ctsProvider)
    : _eventBus(eventBus),
      _hitBuilder(hitBuilder),
      _connectionStatus(connectionStatus),
      _deviceData(deviceData),
      _authService(authService),
      _serverUserHandler(serverUserHandler),
      _errorHandler(errorHandler),
      _remoteConfig(remoteConfig),
      _ctsProvider(ctsProvider)
{
}

Platform::CTask<std::shared_ptr<ServerData::CConnectResponse>> CServerConnectionHandler::SendConnectHit(Platform::CCancellationToken token)
{
    std::optional<ServerData::CUserDto> localUser;
    // Without a local player the request still goes out, with the user left empty.
    if (auto answer = _eventBus.ProcessTask<CGetUserDtoRequest, CGetUserDtoResponse>(CGetUserDtoRequest()); answer && answer->Data)
    {
        localUser = *answer->Data;
    }
    ServerData::CDeviceDataDto deviceData = co_await _deviceData.GetDeviceData(token);
    auto request = std::make_shared<ServerData::CConnectRequest>(
        _authService.GetAuthData(), std::move(deviceData), std::move(localUser),
        ServerData::CClientAbTestDto(GetBlacklistUnlockMissionOrDefault(), GetBlacklistEventDurationHoursOrDefault()));
    // Alone and at once, also while the server counts as unavailable; the answer is sorted here.
    CAsyncHitResponse<ServerData::CResponseHit> result =
        co_await _hitBuilder.GetBuilder(request).SetSuppressAutomaticErrorHandling().BuildAndSendAsync<ServerData::CResponseHit>(token);
    if (result.ErrorCode())
    {
        _errorHandler.HandleInternalError(*result.ErrorCode());
        co_return nullptr;
    }
    // Neither a failure code nor a reply came, which counts as an internal error; the casts below
    // can then rely on a reply being there.
    if (!result.Response())
    {
        _errorHandler.HandleInternalError(EErrorCode::Internal);
        co_return nullptr;
    }
    if (auto answer = std::dynamic_pointer_cast<ServerData::CConnectResponse>(result.Response()))
    {
        co_return answer;
    }
    // Has to be picked out before the general error handling, which takes whatever reply is left.
    if (auto pending = std::dynamic_pointer_cast<ServerData::CAccountDeletionPendingResponse>(result.Response()))
    {
        // Awaited, so that the connect loop sends no further request while the player is still
        // deciding. Null afterwards means there is nothing to apply.
        co_await ProcessAccountDeletionAsync(pending->TimeToDeleteAccountInMs);
        co_return nullptr;
    }
    co_await _errorHandler.HandleErrorResponse(result.Response());
    co_return nullptr;
}

Platform::CTask<> CServerConnectionHandler::ProcessAccountDeletionAsync(std::int64_t timeToDeletionInMs)
{
    if (!co_await _errorHandler.ShowAccountDeletionPending(timeToDeletionInMs))
    {
        Platform::LogWarning("The account awaits deletion; the game closes");
        if (_exitAppHandler)
        {
            _exitAppHandler->ExitApp();
        }
        co_return;
    }
    // Reached only when the player chose to keep the account.
    auto cancel = std::make_shared<ServerData::CCancelAccountDeletionRequest>(_authService.GetAuthUidOrDefault());
    // The restart waits for the outcome, so that the next boot's connect request does not overtake
    // the cancellation. With no token passed, the wait follows the running game's token.
    co_await _hitBuilder.GetBuilder(cancel).SetExecuteImmediately().BuildAndSendAsync<ServerData::CResponseHit>();
    if (_restartGameHandler)
    {
        // No daily restart: the boot runs again as at a start.
        _restartGameHandler->RestartGame(nullptr);
    }
}

std::optional<int> CServerConnectionHandler::GetBlacklistUnlockMissionOrDefault() const
{
    return ServerConnectionDetail::ParseInt(_remoteConfig.GetValue(ERemoteConfigKey::BlacklistEventUnlockMission).StringValue);
}

std::optional<int> CServerConnectionHandler::GetBlacklistEventDurationHoursOrDefault() const
{
    return ServerConnectionDetail::ParseInt(_remoteConfig.GetValue(ERemoteConfigKey::BlacklistEventDurationHours).StringValue);
}

Platform::CTask<> CServerConnectionHandler::ProcessGameUpdate(ServerData::EBadGameVersionResponse badGameVersionResponse,
                                                              Platform::CCancellationToken token)
{
    if (badGameVersionResponse == ServerData::EBadGameVersionResponse::None)
    {
        co_return;
    }
    Platform::CCompletionSource<> closed;
    // Lets a cancellation end the wait while the dialog is still open. The registration has to
    // live until the wait is over, and it is made before the dialog is asked for, so no moment is
    // left uncovered.
    Platform::CCancellationRegistration cancelled = token.Register([closed]() mutable { closed.SetCancelled(); });
    _eventBus.Send(CBadGameVersionDialogSignal(badGameVersionResponse, [closed]() mutable { closed.SetResult(); }));
    co_await closed.Wait();
    Platform::LogInfo("Game update processing finished");
}

Platform::CTask<> CServerConnectionHandler::ProcessMigration(std::optional<ServerData::CUserDto> conflictUser,
                                                             Platform::CCancellationToken token)
{
    // Stays null when there is no conflict; the migration task is sent either way and its handler
    // returns at once for null.
    std::shared_ptr<const ServerData::CUserDto> remoteUser;
    if (conflictUser)
    {
        remoteUser = std::make_shared<const ServerData::CUserDto>(std::move(*conflictUser));
    }
    co_await _eventBus.ProcessTaskAsync(CUserMigrationTask(std::move(remoteUser)), token);
}

void CServerConnectionHandler::SetConnectedToServer()
{
    _connectionStatus.SetServerConnected();
}

void CServerConnectionHandler::BeginAutoConnection()
{
    // A second subscription would start two connects for every status change.
    if (_autoConnecting)
    {
        return;
    }
    _autoConnecting = true;
    _eventBus.Subscribe<CConnectionStatusChangedSignal>(*this, [this](const CConnectionStatusChangedSignal& signal)
                                                        { OnConnectionStatusChanged(signal.Status); });
}

void CServerConnectionHandler::OnConnectionStatusChanged(EConnectionStatus status)
{
    if (status != EConnectionStatus::ServerReachable)
    {
        return;
    }
    // The older attempt is cancelled before its source is replaced, since afterwards nothing here
    // could reach it any more.
    if (_connectCts)
    {
        _connectCts->Cancel();
    }
    // Linked to the running game: a reset ends this connection, so that it never overlaps the next boot's own.
    _connectCts = _ctsProvider.GetNewLinkedCts();
    const Platform::CCancellationToken token = _connectCts->Token();
    ConnectToServer(token).CancelledBy(token).Forget();
}

Platform::CTask<> CServerConnectionHandler::ConnectToServer(Platform::CCancellationToken token)
{
    // Checked again after every pause: once the status has moved away from ServerReachable, the
    // loop ends without a further request.
    while (_connectionStatus.Status() == EConnectionStatus::ServerReachable)
    {
        std::shared_ptr<ServerData::CConnectResponse> answer = co_await SendConnectHit(token);
        // Keeps an answer that arrives after the cancellation from being applied over a newer
        // attempt or the next boot.
        token.ThrowIfCancellationRequested();
        if (answer)
        {
            co_await ProcessGameUpdate(answer->BadGameVersionResponse, token);
            if (answer->User)
            {
                _serverUserHandler.SetServerData(std::make_shared<ServerData::CServerUserDto>(*answer->User));
            }
            // The status turns to connected only after the migration has been settled, so whoever
            // reacts to it finds the player already decided.
            co_await ProcessMigration(answer->ConflictUser, token);
            SetConnectedToServer();
            co_return;
        }
        // Counted from the end of the failed attempt: one that took 2 s is followed by the next 5
        // s after it began.
        Platform::CTask<> pause = ServerConnectionDetail::UnscaledDelay(ReconnectInterval);
        co_await pause.CancelledBy(token);
    }
}

} // namespace Morvik
