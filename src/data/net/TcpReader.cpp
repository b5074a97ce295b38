/*
 * Reads one frame from a socket: a fixed-length header, its checks, then the body whose length the
 * header gives. One deadline, set when Read starts, is handed through every step, so slow chunks
 * and retry pauses use up the same time. The checks run before the body is read, because its
 * buffer is allocated from the received length. A length above the maximum takes a side path that
 * dumps the header and some of the following bytes into the error text.
 */
#include "data/net/TcpReader.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "data/net/ServerExceptions.h"

#include <algorithm>
#include <array>
#include <thread>

namespace ServerData
{

std::vector<std::uint8_t> CTcpReader::Read(Platform::CTcpSocket& stream, const ITcpConnectionRules& tcpConfig) const
{
    const CDeadline deadline = Platform::CTcpClock::now() + std::chrono::seconds(tcpConfig.TimeoutInSecs());
    const CPacketHeader header = ReadHeader(stream, deadline);
    ValidateHeader(header, tcpConfig, stream, deadline);
    return ReadBody(stream, header, deadline);
}

CPacketHeader CTcpReader::ReadHeader(Platform::CTcpSocket& stream, CDeadline deadline) const
{
    std::array<std::uint8_t, CPacketHeader::HeaderLength> bytes{};
    ReadExactly(stream, bytes, deadline);
    return CPacketHeader(std::span<const std::uint8_t, CPacketHeader::HeaderLength>(bytes));
}

void CTcpReader::ValidateHeader(const CPacketHeader& header, const ITcpConnectionRules& tcpConfig, Platform::CTcpSocket& stream,
                                CDeadline deadline) const
{
    // The version is tested first, so a frame with both a foreign version and a bad length reports
    // the version.
    if (header.Version() != tcpConfig.DataVersion())
    {
        throw CBadGameVersionException(Platform::Format("Bad communication data version. {0}", header.Version()));
    }
    if (header.DataLength() > tcpConfig.MaxDataLength())
    {
        const std::string diagnostics = BuildTooBigDiagnostics(header, stream, deadline);
        throw CTcpException(
            Platform::Format("Data length is too big. {0} > {1}. {2}", header.DataLength(), tcpConfig.MaxDataLength(), diagnostics));
    }
    // A negative length would otherwise reach the allocation; it is as much a broken frame as an oversized one.
    if (header.DataLength() < 0)
    {
        throw CTcpException(Platform::Format("Data length is negative. {0}", header.DataLength()));
    }
}

std::vector<std::uint8_t> CTcpReader::ReadBody(Platform::CTcpSocket& stream, const CPacketHeader& packetHeader, CDeadline deadline) const
{
    std::vector<std::uint8_t> body(static_cast<std::size_t>(packetHeader.DataLength()));
    ReadExactly(stream, body, deadline);
    return body;
}

void CTcpReader::ReadExactly(Platform::CTcpSocket& stream, std::span<std::uint8_t> buffer, CDeadline deadline) const
{
    std::size_t read = 0;
    // An empty buffer skips the loop, so a frame of length 0 gives an empty body without touching
    // the socket again.
    while (read < buffer.size())
    {
        if (Platform::CTcpClock::now() >= deadline)
        {
            throw Platform::CTaskCancelled();
        }
        std::size_t got = 0;
        // The count starts anew for each partial read. Failures one and two pause and read again
        // at the same offset; the third is rethrown.
        for (int attempt = 1;; ++attempt)
        {
            try
            {
                got = stream.ReadSome(buffer.subspan(read), deadline);
                break;
            }
            catch (const Platform::CSocketError&)
            {
                if (attempt >= ReadAttempts)
                {
                    throw;
                }
                // The pause is cut at the deadline: with 200 ms left it lasts about 200 ms rather
                // than 500, and the check below then gives up without another read.
                const auto pauseEnd = std::min(deadline, Platform::CTcpClock::now() + std::chrono::milliseconds(ReadRetryDelayMs));
                std::this_thread::sleep_until(pauseEnd);
                if (Platform::CTcpClock::now() >= deadline)
                {
                    throw Platform::CTaskCancelled();
                }
            }
        }
        // Zero bytes count as the end of the stream; without this test the loop would make no
        // progress and run on until the deadline.
        if (got == 0)
        {
            throw CTcpUnexpectedEndOfStreamException("End of stream received");
        }
        read += got;
    }
}

std::string CTcpReader::BuildTooBigDiagnostics(const CPacketHeader& header, Platform::CTcpSocket& stream, CDeadline deadline) const
{
    std::array<std::uint8_t, CPacketHeader::HeaderLength> headerBytes{};
    header.SerializeInto(headerBytes);
    std::array<std::uint8_t, SniffLength> sniffed{};
    const std::size_t count = Sniff(stream, sniffed, deadline);
    return Platform::Format("Version={0}. Header=[{1}]. Sniff({2}b)=[{3}]", header.Version(),
                            CTcpHeaderDiagnostics::Format(headerBytes, headerBytes.size()), count,
                            CTcpHeaderDiagnostics::Format(sniffed, count));
}

std::size_t CTcpReader::Sniff(Platform::CTcpSocket& stream, std::span<std::uint8_t> buffer, CDeadline deadline) const
{
    const auto sniffDeadline = std::min(deadline, Platform::CTcpClock::now() + std::chrono::milliseconds(SniffTimeoutMs));
    try
    {
        return stream.ReadSome(buffer.first(std::min<std::size_t>(buffer.size(), SniffLength)), sniffDeadline);
    }
    catch (const std::exception&)
    {
        // The dump is optional: a sniff that throws counts as no bytes, so the error about the
        // length is still the one that reaches the caller.
        return 0;
    }
}

std::string CTcpHeaderDiagnostics::Format(std::span<const std::uint8_t> data, std::size_t length)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    std::string characters;
    for (std::size_t i = 0; i < length && i < data.size(); ++i)
    {
        if (i > 0)
        {
            hex += ' ';
        }
        // The high half comes first: 0x4A gives index 4, then index 10, hence "4A".
        hex += Digits[data[i] >> 4];
        hex += Digits[data[i] & 0xF];
        characters += ToPrintable(data[i]);
    }
    return hex + " | '" + characters + "'";
}

} // namespace ServerData
