#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CHitBuilder;

/// Pings the game server, at most once a second for all callers together: a ping asked for too soon is put off to
/// the end of the second, and pings asked for meanwhile fold into that one; one asked for while a ping is in flight
/// follows it when that one fails.
class CServerPingHandler final : public Platform::CLifetimeOwner
{
public:
    /// The least time between two pings, in real seconds.
    static constexpr float PingInterval = 1.0f;

    CServerPingHandler(CHitBuilder& hitBuilder, OrvaneEngine::IEventBus& eventBus) : _hitBuilder(hitBuilder), _eventBus(eventBus) {}

    /// Pings unless one is in flight or the last was less than a second ago; yields the outcome of the last ping.
    /// Never fails but for cancellation.
    Platform::CTask<bool> TryPingServerAsync();
    /// From now on, pings whenever the connection status is refreshed to a state below ServerReachable.
    void BeginAutoPing();

    bool LastStatus() const { return _lastStatus; }
    bool IsTrailingPingScheduled() const { return _trailingPingScheduled; }

private:
    Platform::CTask<> ScheduleTrailingPingAsync(double delay);

    CHitBuilder& _hitBuilder;
    OrvaneEngine::IEventBus& _eventBus;
    bool _trailingPingScheduled = false;
    double _lastPingTime = 0;
    // Kept apart from the time, which is 0 in the very first frame.
    bool _hasPinged = false;
    bool _lastStatus = false;
    bool _isPinging = false;
    bool _askedWhilePinging = false;
    bool _autoPing = false;
};

} // namespace Morvik
