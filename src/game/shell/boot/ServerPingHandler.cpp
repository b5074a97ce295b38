#include "game/shell/boot/ServerPingHandler.h"

#include "engine/events/EventBus.h"
#include "data/net/hits/PingHits.h"
#include "game/messages/account/ServerSignals.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitBuilder.h"

namespace Morvik
{

Platform::CTask<bool> CServerPingHandler::TryPingServerAsync()
{
    if (_isPinging)
    {
        // Should the ping in flight fail, this request is not lost: another ping follows it.
        _askedWhilePinging = true;
        co_return _lastStatus;
    }
    // Real time since start: the game clock may stand still behind a menu.
    const double now = Platform::CScheduler::Current().UnscaledTime();
    if (_hasPinged && now - _lastPingTime < PingInterval)
    {
        ScheduleTrailingPingAsync(PingInterval - (now - _lastPingTime)).Forget();
        co_return _lastStatus;
    }
    _lastPingTime = now;
    _hasPinged = true;
    _isPinging = true;
    _askedWhilePinging = false;
    {
        Platform::CScopeGuard pinged([this] { _isPinging = false; });
        co_await _hitBuilder.GetBuilder(std::make_shared<ServerData::CPingRequest>())
            .SetOnSuccess<ServerData::CPingResponse>([this](const std::shared_ptr<ServerData::CPingResponse>& reply)
                                                     { _lastStatus = reply != nullptr; })
            .SetOnFail([this](EErrorCode) { _lastStatus = false; })
            .SetSuppressAutomaticErrorHandling()
            .SetThrowOnServerUnreachable()
            .SetSendAsSingleHit()
            .BuildAndSendAsync<ServerData::CPingResponse>({});
    }
    // A ping dropped from the queue (its reset, after another request found the server gone) is followed by no refresh
    // of the connection status: the requests that came meanwhile are all that can start the next ping, and without
    // it the game would stay offline with the network back.
    if (std::exchange(_askedWhilePinging, false) && !_lastStatus)
    {
        const double since = Platform::CScheduler::Current().UnscaledTime() - _lastPingTime;
        ScheduleTrailingPingAsync(std::max(0.0, PingInterval - since)).Forget();
    }
    co_return _lastStatus;
}

Platform::CTask<> CServerPingHandler::ScheduleTrailingPingAsync(double delay)
{
    if (_trailingPingScheduled)
    {
        co_return;
    }
    _trailingPingScheduled = true;
    {
        Platform::CScopeGuard cleared([this] { _trailingPingScheduled = false; });
        co_await Platform::DelayUnscaled(delay);
    }
    co_await TryPingServerAsync();
}

void CServerPingHandler::BeginAutoPing()
{
    if (_autoPing)
    {
        return;
    }
    _autoPing = true;
    _eventBus.Subscribe<CConnectionStatusRefreshSignal>(*this,
                                                        [this](const CConnectionStatusRefreshSignal& signal)
                                                        {
                                                            if (signal.Status != EConnectionStatus::ServerReachable &&
                                                                signal.Status != EConnectionStatus::ServerConnected)
                                                            {
                                                                TryPingServerAsync().Forget();
                                                            }
                                                        });
}

} // namespace Morvik
