#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace Platform
{

/// A socket operation failed. Code is the system's error number (32: the peer is gone, a broken pipe).
class CSocketError final : public std::runtime_error
{
public:
    CSocketError(const std::string& message, int code) : std::runtime_error(message), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

/// An IPv4 or IPv6 address, kept in its canonical text form.
class CIpAddress final
{
public:
    /// Throws std::invalid_argument when the text is not an IP address.
    static CIpAddress Parse(const std::string& text);
    static CIpAddress Loopback() { return Parse("127.0.0.1"); }

    const std::string& Text() const { return _text; }
    bool operator==(const CIpAddress&) const = default;

private:
    CIpAddress(std::string text, bool v6) : _text(std::move(text)), _v6(v6) {}

    std::string _text;
    bool _v6 = false;
};

/// The first address that the host's own name resolves to; throws std::out_of_range when it resolves to none.
CIpAddress LocalIpAddress();

using CTcpClock = std::chrono::steady_clock;

/// One connected TCP stream with blocking calls that give up at a deadline. A call whose deadline passes, or that is
/// aborted from another thread, throws CTaskCancelled and leaves the socket unusable; the owner then drops it.
class CTcpSocket final
{
public:
    ~CTcpSocket();
    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    /// Connects within the time limit; null when refused, unreachable or still pending when it ends.
    static std::unique_ptr<CTcpSocket> Connect(const CIpAddress& address, int port, std::chrono::milliseconds limit);

    /// Writes every byte. Throws CSocketError or CTaskCancelled.
    void WriteAll(std::span<const std::uint8_t> data, CTcpClock::time_point deadline);
    /// Reads what arrives, at least one byte; 0 when the peer closed the stream. Throws CSocketError or CTaskCancelled.
    std::size_t ReadSome(std::span<std::uint8_t> buffer, CTcpClock::time_point deadline);
    /// Ends a pending or later call with CTaskCancelled; any thread may call it.
    void Abort();
    void Close();

private:
    struct SImpl;
    explicit CTcpSocket(std::unique_ptr<SImpl> impl);
    std::unique_ptr<SImpl> _impl;
    friend class CTcpListener;
};

/// Accepts TCP connections on one address and hands each to the handler on a thread of its own, so that a slow or
/// broken peer holds up nobody else. At most MaxConnections run at once; further peers are closed at once.
class CTcpListener final
{
public:
    using CHandler = std::function<void(CTcpSocket&)>;

    CTcpListener();
    ~CTcpListener();
    CTcpListener(const CTcpListener&) = delete;
    CTcpListener& operator=(const CTcpListener&) = delete;

    /// Port 0 takes a free one. Returns the port; throws CSocketError when it cannot listen.
    int Start(const CIpAddress& address, int port, CHandler handler);
    /// Stops accepting, aborts the open connections and waits for their handlers. Safe to call twice.
    void Stop();
    int Port() const;

    static constexpr int MaxConnections = 64;

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
};

} // namespace Platform
