#pragma once

#include "engine/services/Crashlytics.h"
#include "data/net/JsonSerializer.h"
#include "data/net/PacketHeader.h"
#include "data/net/TcpEndPoint.h"
#include "data/net/TcpReader.h"
#include "data/net/TcpWriter.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ServerData
{

/// How many sends may run at once; without a number, any.
class IMaxConcurrentConnectionProvider
{
public:
    virtual ~IMaxConcurrentConnectionProvider() = default;
    virtual std::optional<int> MaxConcurrentConnections() const = 0;
};

class CMaxConcurrentConnectionProvider final : public IMaxConcurrentConnectionProvider
{
public:
    explicit CMaxConcurrentConnectionProvider(std::optional<int> maxConcurrentConnections) : _max(maxConcurrentConnections) {}
    std::optional<int> MaxConcurrentConnections() const override { return _max; }

private:
    std::optional<int> _max;
};

/// The waits of the retry policy. Fixed in the game; tests shorten them.
struct STcpClientTimings
{
    std::chrono::milliseconds ConnectLimit{5000};
    std::chrono::milliseconds RetryPause{4000};
};

/// The transport to the game server: each attempt opens a connection, writes one frame, reads one and closes.
/// Every call blocks the calling thread, which is never the main thread.
class ITcpClient
{
public:
    virtual ~ITcpClient() = default;
    /// The reply packet. Throws the transport's exceptions (see ServerExceptions.h), Platform::CSocketError, and the
    /// cipher's or the wire's errors for a reply that cannot be read.
    virtual CResponsePacket Send(const CRequestPacket& data) = 0;
    /// The program is closing: a pause of the retry policy that runs ends now, and from here on a send gets one
    /// attempt without a pause, so that the last one leaves if it can and holds nobody up. Safe from any thread.
    virtual void EndPauses() {}
    /// Hands the retry pause to a waiter that answers whether the pauses ended meanwhile, such as one that counts a
    /// scripted run's frames rather than real time. Set before the first send.
    virtual void SetPauseWaiter(std::function<bool(std::chrono::milliseconds)> /*waiter*/) {}

    /// Sends one hit without a header and returns the reply's first hit as a T; throws std::runtime_error when there
    /// is none or it is of another class.
    template <class T>
    std::shared_ptr<T> Send(std::shared_ptr<IHit> hit)
    {
        auto reply = Send(CRequestPacket(std::nullopt, std::vector<std::shared_ptr<IHit>>{std::move(hit)}));
        if (!reply.Hits() || reply.Hits()->empty())
        {
            throw std::runtime_error("the reply holds no hit");
        }
        auto typed = std::dynamic_pointer_cast<T>(reply.Hits()->front());
        if (!typed)
        {
            throw std::runtime_error("the reply's hit is of another class");
        }
        return typed;
    }
};

namespace TcpClientDetail
{
/// A gate of a fixed number of places, or open to all.
class CGate final
{
public:
    explicit CGate(std::optional<int> places) : _limited(places.has_value()), _free(places.value_or(0)) {}
    void Enter();
    void Leave();

private:
    bool _limited;
    int _free;
    std::mutex _lock;
    std::condition_variable _changed;
};
} // namespace TcpClientDetail

/// What the game's client and the engine's twin share; the twin retries an unreachable server and checks no size.
class CTcpClientBase : public ITcpClient
{
public:
    CResponsePacket Send(const CRequestPacket& data) override;
    using ITcpClient::Send;
    void EndPauses() override;
    void SetPauseWaiter(std::function<bool(std::chrono::milliseconds)> waiter) override { _pauseWaiter = std::move(waiter); }

protected:
    CTcpClientBase(const IMaxConcurrentConnectionProvider& maxConnectionsProvider, const ITcpConnectionRules& connectionRules,
                   const ITcpDataConvertor& dataConvertor, const CTcpEndPoint& tcpEndPoint, STcpClientTimings timings,
                   bool retryUnreachable);

    virtual CResponsePacket ProcessSendCommand(const CRequestPacket& data);
    std::vector<std::uint8_t> PingData(const std::vector<std::uint8_t>& bytes, int retryCount);
    std::vector<std::uint8_t> PingData(const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> Attempt(const std::vector<std::uint8_t>& bytes);
    /// Waits out the retry pause unless the pauses have ended; whether they have.
    bool Pause();

    const ITcpConnectionRules& _connectionRules;
    const ITcpDataConvertor& _dataConvertor;
    const CTcpEndPoint& _tcpEndPoint;

private:
    CTcpReader _tcpReader;
    CTcpWriter _tcpWriter;
    TcpClientDetail::CGate _semaphore;
    STcpClientTimings _timings;
    bool _retryUnreachable;
    std::mutex _pauseLock;
    std::condition_variable _pausesEnded;
    bool _closing = false;
    std::function<bool(std::chrono::milliseconds)> _pauseWaiter;
};

/// The game's one transport. A request longer than the maximum is refused before connecting and reported to the crash
/// reporter; an unreachable server is reported after one pause without a new attempt.
class CTcpClientMorvikGame final : public CTcpClientBase
{
public:
    CTcpClientMorvikGame(const IMaxConcurrentConnectionProvider& maxConnectionsProvider, const ITcpConnectionRules& connectionRules,
                         const ITcpDataConvertor& dataConvertor, const CTcpEndPoint& tcpEndPoint, OrvaneEngine::ICrashlytics& crashlytics,
                         STcpClientTimings timings = {})
        : CTcpClientBase(maxConnectionsProvider, connectionRules, dataConvertor, tcpEndPoint, timings, false), _crashlytics(crashlytics)
    {
    }

    /// Whether the endpoint has an address to connect to.
    bool IsEndpointReady() const { return _tcpEndPoint.IpAddress().has_value(); }

private:
    CResponsePacket ProcessSendCommand(const CRequestPacket& data) override;
    void ReportOversizedRequest(const CRequestPacket& data, std::size_t size);

    OrvaneEngine::ICrashlytics& _crashlytics;
};

/// The engine library's twin of the game's client, which the game does not use.
class CTcpClient final : public CTcpClientBase
{
public:
    CTcpClient(const IMaxConcurrentConnectionProvider& maxConnectionsProvider, const ITcpConnectionRules& connectionRules,
               const ITcpDataConvertor& dataConvertor, const CTcpEndPoint& tcpEndPoint, STcpClientTimings timings = {})
        : CTcpClientBase(maxConnectionsProvider, connectionRules, dataConvertor, tcpEndPoint, timings, true)
    {
    }
};

/// The client's settings for a debug configuration that ignores hit time-outs, or not.
inline CTcpConnectionRules MakeTcpConnectionRules(bool ignoreHitTimeoutTime)
{
    return ignoreHitTimeoutTime ? CTcpConnectionRules(CTcpConnectionRules::IgnoredTimeoutInSecs) : CTcpConnectionRules();
}

} // namespace ServerData
