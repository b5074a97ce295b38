#pragma once

#include "data/net/ClientEndPoints.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MorvikDrive
{

/// A game server in a process of its own (`--server HOST:PORT`), which the driver neither starts nor stops. Its clock
/// follows the driver's device clock where the server lets a client set it (`morvik-server --stepped-clock`); a server
/// on real time keeps its own, and the driver cannot move it.
class CSeparateServer final
{
public:
    explicit CSeparateServer(const std::string& address);

    const std::string& Address() const { return _text; }
    std::string HttpBaseUrl() const { return _address.HttpBaseUrl(); }

    /// Sets the server's clock to the device clock's now, and learns whether the server takes it: asked before the
    /// game's first request, so that both clocks start at the same instant.
    void AttachClock();
    /// Whether the server's clock moves with the device clock.
    bool FollowsClock() const { return _followsClock; }
    /// Why the server's clock cannot be moved, for a command that would move it; nothing when it can.
    std::optional<std::string> ClockRefusal() const;
    /// After the device clock moved: sets the server's clock again once it is a second behind, or at once when forced.
    /// A clock the server keeps itself is left alone.
    void FollowClock(bool force = false);

    /// How far the server's clock may fall behind the device's between two settings: far below anything the server
    /// times (sessions, days, events), and few enough requests to cost a run nothing.
    static constexpr std::int64_t ClockStepMs = 1000;

private:
    /// Sends the device clock's now; the HTTP status of the answer, 0 when none came.
    int SendClock(std::int64_t unixMs) const;

    std::string _text;
    ServerData::SServerAddress _address;
    bool _followsClock = false;
    std::int64_t _clockSentMs = 0;
    /// Whether the last setting failed, so that a server gone away is told of once, not every second.
    bool _clockFailing = false;
};

} // namespace MorvikDrive
