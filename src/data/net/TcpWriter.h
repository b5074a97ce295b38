#pragma once

#include "platform/tcp/TcpSocket.h"
#include "data/net/PacketHeader.h"

#include <cstdint>
#include <span>

namespace ServerData
{

/// Writes one frame, header and body in a single write, under the rules' time-out. Keeps no state between calls.
class CTcpWriter final
{
public:
    /// Throws Platform::CSocketError, or Platform::CTaskCancelled when the time-out passes.
    void Write(Platform::CTcpSocket& stream, std::span<const std::uint8_t> data, const CPacketHeader& header,
               const ITcpConnectionRules& connectionRules) const;
    void WriteUnderTimeout(Platform::CTcpSocket& stream, std::span<const std::uint8_t> data, int timeoutInSecs) const;
};

} // namespace ServerData
