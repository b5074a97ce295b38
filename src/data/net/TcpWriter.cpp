#include "data/net/TcpWriter.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace ServerData
{

namespace
{
constexpr int BrokenPipe = 32;
}

void CTcpWriter::Write(Platform::CTcpSocket& stream, std::span<const std::uint8_t> data, const CPacketHeader& header,
                       const ITcpConnectionRules& connectionRules) const
{
    const std::size_t fullDataLength = data.size() + CPacketHeader::HeaderLength;
    std::vector<std::uint8_t> frame(fullDataLength);
    header.SerializeInto(frame);
    std::copy(data.begin(), data.end(), frame.begin() + CPacketHeader::HeaderLength);
    try
    {
        WriteUnderTimeout(stream, frame, connectionRules.TimeoutInSecs());
    }
    catch (const Platform::CSocketError& error)
    {
        if (error.Code() == BrokenPipe)
        {
            // A peer that went away mid-frame is a fault of the link, which the caller hears of by the rethrow.
            Platform::LogWarning("The peer closed the connection while a frame was written: {0} bytes, {1} with the header", data.size(),
                                 fullDataLength);
        }
        throw;
    }
}

void CTcpWriter::WriteUnderTimeout(Platform::CTcpSocket& stream, std::span<const std::uint8_t> data, int timeoutInSecs) const
{
    // The socket is unbuffered, so the write is also the flush.
    stream.WriteAll(data, Platform::CTcpClock::now() + std::chrono::seconds(timeoutInSecs));
}

} // namespace ServerData
