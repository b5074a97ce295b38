/*
 * Tracks how far the game reaches its server, using internet checks and notices about requests
 * that did or did not get through. Both end in SetStatus, which stores the value and sends the
 * signals. _serverConnected is kept apart from the status and outlives a drop to Offline, so
 * NotifyServerReached can go straight back to ServerConnected.
 */
#include "game/sync/connection/ConnectionStatus.h"

#include "engine/events/EventBus.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "game/config/ServerConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"

namespace Morvik
{

CConnectionStatus::CConnectionStatus(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::CInternetReachabilityChecker& checker,
                                     const CServerConfig& serverConfig)
    : _eventBus(eventBus), _checker(checker), _serverConfig(serverConfig)
{
}

void CConnectionStatus::Initialize()
{
    _eventBus.AddTaskHandler<CCheckConnectionRequest>([this](const CCheckConnectionRequest&) { CheckConnection(); });
}

Platform::CTask<bool> CConnectionStatus::CheckConnectionAndTrySetStatusAsync(Platform::CCancellationToken token)
{
    // With ForceClientOffline set, the short circuit skips the probe altogether.
    const bool reachable = !_serverConfig.ForceClientOffline() && co_await _checker.CheckForInternetConnection(token);
    // A check that was replaced during the probe stops here, before its outdated answer can set
    // the status.
    token.ThrowIfCancellationRequested();
    if (!reachable)
    {
        SetStatus(EConnectionStatus::Offline);
        co_return false;
    }
    // Read after the wait, so a change made meanwhile counts. The comparison relies on the order
    // of the enum: Offline becomes Online, while ServerReachable and ServerConnected stay as they
    // are.
    const EConnectionStatus status = Status();
    SetStatus(status < EConnectionStatus::ServerReachable ? EConnectionStatus::Online : status);
    co_return true;
}

void CConnectionStatus::NotifyServerReached()
{
    // The server's answer outweighs a probe still running, which could otherwise set Offline
    // afterwards.
    if (_checkSource)
    {
        _checkSource->Cancel();
        _checkSource.reset();
    }
    SetStatus(_serverConnected ? EConnectionStatus::ServerConnected : EConnectionStatus::ServerReachable);
}

void CConnectionStatus::NotifyServerNotReached()
{
    SetStatus(EConnectionStatus::Offline);
    CheckConnection();
}

void CConnectionStatus::NotifyServerDisconnected()
{
    _serverConnected = false;
    if (Status() == EConnectionStatus::ServerConnected)
    {
        SetStatus(EConnectionStatus::ServerReachable);
    }
}

void CConnectionStatus::SetServerConnected()
{
    if (_serverConnected)
    {
        return;
    }
    _serverConnected = true;
    // In a lower status only the flag is recorded, and the next NotifyServerReached turns it into
    // ServerConnected.
    if (Status() == EConnectionStatus::ServerReachable)
    {
        SetStatus(EConnectionStatus::ServerConnected);
    }
}

void CConnectionStatus::SetStatus(EConnectionStatus status)
{
    // The exchange stores the new value and yields the old one in a single step, so handlers of
    // both signals already read the new status.
    if (_status.exchange(status) != status)
    {
        _eventBus.Send(CConnectionStatusChangedSignal(status));
    }
    _eventBus.Send(CConnectionStatusRefreshSignal(status));
}

void CConnectionStatus::CheckConnection()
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
