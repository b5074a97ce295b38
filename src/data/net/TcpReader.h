#pragma once

#include "platform/tcp/TcpSocket.h"
#include "data/net/PacketHeader.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ServerData
{

/// Reads and checks one frame; the whole frame must arrive within the rules' time-out, counted from the start.
/// Keeps no state between calls, so several streams may be read at once.
class CTcpReader final
{
public:
    using CDeadline = Platform::CTcpClock::time_point;

    static constexpr int SniffTimeoutMs = 200;
    static constexpr int SniffLength = 256;
    /// Pause before a failed partial read is tried again, and how many tries it gets.
    static constexpr int ReadRetryDelayMs = 500;
    static constexpr int ReadAttempts = 3;

    /// The body of one frame. Throws CBadGameVersionException for another data version, CTcpException for a length
    /// above the maximum or below 0, CTcpUnexpectedEndOfStreamException when the peer closes early,
    /// Platform::CTaskCancelled when the time-out passes and Platform::CSocketError after three failed tries.
    std::vector<std::uint8_t> Read(Platform::CTcpSocket& stream, const ITcpConnectionRules& tcpConfig) const;

private:
    CPacketHeader ReadHeader(Platform::CTcpSocket& stream, CDeadline deadline) const;
    void ValidateHeader(const CPacketHeader& header, const ITcpConnectionRules& tcpConfig, Platform::CTcpSocket& stream,
                        CDeadline deadline) const;
    std::vector<std::uint8_t> ReadBody(Platform::CTcpSocket& stream, const CPacketHeader& packetHeader, CDeadline deadline) const;
    void ReadExactly(Platform::CTcpSocket& stream, std::span<std::uint8_t> buffer, CDeadline deadline) const;
    std::string BuildTooBigDiagnostics(const CPacketHeader& header, Platform::CTcpSocket& stream, CDeadline deadline) const;
    std::size_t Sniff(Platform::CTcpSocket& stream, std::span<std::uint8_t> buffer, CDeadline deadline) const;
};

/// Dumps of received bytes for the log.
class CTcpHeaderDiagnostics final
{
public:
    /// "41 00 7F | 'A..'": upper-case hex, then the printable characters.
    static std::string Format(std::span<const std::uint8_t> data, std::size_t length);
    static char ToPrintable(std::uint8_t value) { return value >= 32 && value <= 126 ? static_cast<char>(value) : '.'; }
};

} // namespace ServerData
