#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"
#include "platform/tcp/TcpSocket.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace ServerData
{

enum class EServerType : std::int32_t
{
    None = 0,
    Develop = 1,
    Master = 2,
    Approval = 3,
};
ENUM_NAMES(EServerType, None, Develop, Master, Approval)

enum class EServerInstance : std::int32_t
{
    A = 0,
    B = 1,
};
ENUM_NAMES(EServerInstance, A, B)

/// The address of the game server that the next connection attempt uses. The start-up sequence sets it on the main
/// thread; the transport reads it on its own threads at the start of every attempt, so the values are guarded.
class CTcpEndPoint final
{
public:
    /// A copy of the three values taken at one moment.
    struct SSnapshot
    {
        EServerType ServerType = EServerType::None;
        std::optional<Platform::CIpAddress> IpAddress;
        int Port = 0;
    };

    EServerType ServerType() const { return Snapshot().ServerType; }
    std::optional<Platform::CIpAddress> IpAddress() const { return Snapshot().IpAddress; }
    int Port() const { return Snapshot().Port; }
    SSnapshot Snapshot() const
    {
        std::lock_guard lock(_lock);
        return _values;
    }

    // Each setter tells the listeners after storing its value.
    void SetServerType(EServerType serverType)
    {
        Change([&] { _values.ServerType = serverType; });
    }
    void SetIpAddress(std::optional<Platform::CIpAddress> ipAddress)
    {
        Change([&] { _values.IpAddress = std::move(ipAddress); });
    }
    void SetPort(int port)
    {
        Change([&] { _values.Port = port; });
    }

    /// Sets the type, the address and the port in that order, telling the listeners after each.
    void Init(EServerType serverType, Platform::CIpAddress ipAddress, int port)
    {
        SetServerType(serverType);
        SetIpAddress(std::move(ipAddress));
        SetPort(port);
    }

    /// Raised on the thread that changed the endpoint.
    Platform::CSignal<const CTcpEndPoint&> OnConfigChanged;

private:
    template <class F>
    void Change(F&& change)
    {
        {
            std::lock_guard lock(_lock);
            change();
        }
        OnConfigChanged(*this);
    }

    mutable std::mutex _lock;
    SSnapshot _values;
};

/// The server's user-cache time-out: a session ends this long after its last successful request.
struct CUserCacheTimeoutConfig
{
    static constexpr int TimeoutTimeInMinutes = 20;
};

/// Kept for the protocol; nothing reads it.
struct CTimeZoneOffset
{
    static constexpr std::int64_t TimeZoneOffsetInMs = 0;
};

/// Addresses of the device itself, for the debug local-server mode.
struct CNetworkUtils
{
    /// The first address that the device's host name resolves to; throws std::out_of_range when there is none.
    static Platform::CIpAddress GetLocalIpAddress() { return Platform::LocalIpAddress(); }
};

} // namespace ServerData
