/*
 * Keeps one connection status, fed by internet checks and by reports of how the server answered,
 * and announces it on the event bus. Every change passes through SetStatus. _connectedToServer is
 * remembered apart from the status, so after an outage the next server answer leads straight back
 * to ServerConnected.
 */
#include "game/sync/ConnectionStatus.h"

#include "engine/events/EventBus.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "game/messages/ServerSignals.h"
#include "game/messages/UserRequests.h"
#include "game/shell/ServerConfig.h"

namespace Morvik
{

CConnectionStatus::CConnectionStatus(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CInternetReachabilityChecker& checker,
                                     const CServerConfig& serverConfig)
    : _eventBus(eventBus), _checker(checker), _serverConfig(serverConfig)
{
}

void CConnectionStatus::Initialize()
{
    _eventBus.AddTaskHandler<CCheckConnectionRequest>([this](const CCheckConnectionRequest&) { StartCheck(); });
}

Platform::CTask<bool> CConnectionStatus::CheckConnectionAndTrySetStatusAsync(Platform::CCancellationToken token)
{
    // ForceClientOffline short-circuits the expression, so no check is made at all.
    const bool reachable = !_serverConfig.ForceClientOffline && co_await _checker.CheckForInternetConnection(token);
    // A check cancelled while it waited throws here, before its outdated answer can touch the
    // status.
    token.ThrowIfCancellationRequested();
    if (!reachable)
    {
        SetStatus(EConnectionStatus::Offline);
        co_return false;
    }
    // Relies on the enum's order: Offline rises to Online, while ServerConnected stays. The
    // unchanged status is still set, so that the refresh signal goes out.
    SetStatus(_status >= EConnectionStatus::Online ? _status : EConnectionStatus::Online);
    co_return true;
}

void CConnectionStatus::OnServerAnswered()
{
    SetStatus(_connectedToServer ? EConnectionStatus::ServerConnected : EConnectionStatus::ServerReachable);
}

void CConnectionStatus::OnServerUnreachable()
{
    SetStatus(EConnectionStatus::Offline);
    StartCheck();
}

void CConnectionStatus::SetConnectedToServer()
{
    _connectedToServer = true;
    // In any other status only the flag is kept, and the next OnServerAnswered gives
    // ServerConnected.
    if (_status == EConnectionStatus::ServerReachable)
    {
        SetStatus(EConnectionStatus::ServerConnected);
    }
}

void CConnectionStatus::SetStatus(EConnectionStatus status)
{
    const bool changed = status != _status;
    // Stored before the signals are sent, so a handler that asks for Status() already sees the new
    // value.
    _status = status;
    if (changed)
    {
        _eventBus.Send(CConnectionStatusChangedSignal(status));
    }
    _eventBus.Send(CConnectionStatusRefreshSignal(status));
}

void CConnectionStatus::StartCheck()
{
    // A new check replaces the running one: only the latest answer may set the status.
    if (_checkSource)
    {
        _checkSource->Cancel();
    }
    _checkSource = std::make_unique<Platform::CCancellationSource>();
    RunCheck(_checkSource->Token()).Forget();
}

Platform::CTask<> CConnectionStatus::RunCheck(Platform::CCancellationToken token)
{
    co_await CheckConnectionAndTrySetStatusAsync(token);
}

} // namespace Morvik
