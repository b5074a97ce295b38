#pragma once

namespace Platform
{

/// Whether the device's network is up. Down, new connections and HTTP requests fail and open streams fail at their
/// next read or write, as when a phone loses its signal; the driver switches it to test the game offline.
class CNetworkLink final
{
public:
    static void SetUp(bool up);
    static bool IsUp();
};

} // namespace Platform
