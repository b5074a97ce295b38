#include "game/shell/boot/ServerPingHandler.h"

#include "data/net/hits/PingHits.h"
#include "engine/events/EventBus.h"
#include "game/messages/ServerSignals.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/sync/hits/HitBuilder.h"

namespace Morvik
{

Platform::CTask<bool> CServerPingHandler::TryPingServerAsync()
{
    if (_isPinging)
    {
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
    Platform::CScopeGuard pinged([this] { _isPinging = false; });
    co_await _hitBuilder.GetBuilder(std::make_shared<ServerData::CPingRequest>())
        .SetOnSuccess<ServerData::CPingResponse>([this](const std::shared_ptr<ServerData::CPingResponse>& reply)
                                                 { _lastStatus = reply != nullptr; })
        .SetOnFail([this](EErrorCode) { _lastStatus = false; })
        .SetSuppressAutomaticErrorHandling()
        .SetThrowOnServerUnreachable()
        .SetSendAsSingleHit()
        .BuildAndSendAsync<ServerData::CPingResponse>({});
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
