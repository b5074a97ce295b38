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

    /// How many requests are waiting for their answer. The driver, whose frames outrun the clock, slows to real time
    /// while one is, so that a remote answer arrives after as much game time as it would on a phone.
    static int RequestsUnderWay();

    /// Counts one request as under way for as long as it lives.
    class CRequestUnderWay final
    {
    public:
        CRequestUnderWay();
        ~CRequestUnderWay();
        CRequestUnderWay(const CRequestUnderWay&) = delete;
        CRequestUnderWay& operator=(const CRequestUnderWay&) = delete;
    };
};

} // namespace Platform
