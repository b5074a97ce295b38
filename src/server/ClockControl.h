#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace Platform
{
class CIpAddress;
}

namespace LocalServer
{

/// Where a server that lets clients set its clock (SLocalServerOptions::ClockSetByClients) takes it: a POST whose
/// body is the Unix milliseconds to stand at.
inline constexpr std::string_view ClockPath = "/clock";

/// Sets the clock of the server whose HTTP side is at that address and port, waiting at most the limit; answers the
/// HTTP status (200 once it stands there, 404 from a server that keeps its own clock), 0 when no answer came.
int SetServerClock(const Platform::CIpAddress& address, int httpPort, std::int64_t unixMs, std::chrono::milliseconds limit);

} // namespace LocalServer
