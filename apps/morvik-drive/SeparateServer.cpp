// The separate server's clock: set over its HTTP side while the driver steps the device clock.

#include "SeparateServer.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/tcp/TcpSocket.h"
#include "server/ClockControl.h"

#include <chrono>

namespace MorvikDrive
{

namespace
{

/// Long enough for a server on this machine, short enough that a server gone away holds a run up only briefly.
constexpr std::chrono::milliseconds ClockRequestLimit{2000};

} // namespace

CSeparateServer::CSeparateServer(const std::string& address) : _text(address), _address(ServerData::SServerAddress::Parse(address)) {}

void CSeparateServer::AttachClock()
{
    const std::int64_t now = Platform::CDeviceClock::UnixMs();
    const int status = SendClock(now);
    _followsClock = status == 200;
    _clockSentMs = now;
    if (_followsClock)
    {
        Platform::LogInfo("the server at {} follows the device clock", _text);
    }
    else
    {
        // Not an error: such a server plays as well, on its own time.
        Platform::LogWarning("the server at {} keeps its own clock ({}): `clock` cannot move it, and the play depends on "
                             "its time; start it with --stepped-clock for the same play on every run",
                             _text, status == 0 ? "no answer to setting it" : "it refused setting it");
    }
}

std::optional<std::string> CSeparateServer::ClockRefusal() const
{
    if (_followsClock)
    {
        return std::nullopt;
    }
    return "the server at " + _text + " keeps its own clock, which the driver cannot move (morvik-server --stepped-clock lets it)";
}

void CSeparateServer::FollowClock(bool force)
{
    if (!_followsClock)
    {
        return;
    }
    const std::int64_t now = Platform::CDeviceClock::UnixMs();
    if (!force && now - _clockSentMs < ClockStepMs)
    {
        return;
    }
    _clockSentMs = now;
    const bool failed = SendClock(now) != 200;
    if (failed && !_clockFailing)
    {
        Platform::LogWarning("the server at {} did not take the device clock; it is set again each second", _text);
    }
    _clockFailing = failed;
}

int CSeparateServer::SendClock(std::int64_t unixMs) const
{
    try
    {
        const auto ip = _address.Host == "localhost" ? Platform::CIpAddress::Loopback() : Platform::CIpAddress::Parse(_address.Host);
        return LocalServer::SetServerClock(ip, ServerData::SServerAddress::HttpPortFor(_address.Port), unixMs, ClockRequestLimit);
    }
    catch (const std::invalid_argument& error)
    {
        Platform::LogInfo("the clock of the server at {} is set only at an address: {}", _text, error.what());
        return 0;
    }
}

} // namespace MorvikDrive
