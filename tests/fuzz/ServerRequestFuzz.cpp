// The server's side of the wire: a request sent to the stand-in server over a real connection, read, decoded and
// handled hit by hit against its store. Each input is tried twice: as the bytes on the wire, and as a request text
// that arrives enciphered in a well-formed frame.

#include "platform/tcp/TcpSocket.h"
#include "data/net/PacketHeader.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"
#include "FuzzSupport.h"

#include <array>

namespace
{

using namespace ServerData;

/// The server, started once in a folder of its own that goes with the process.
class CFuzzedServer final
{
public:
    CFuzzedServer()
    {
        LocalServer::SLocalServerOptions options;
        options.DataDir = _folder.Path();
        options.Key = CCipherSetting::Parse(R"({"Key":"d566a16b040034c7b04c5370616158ac","Iv":"eb51c81b53e528db64387026e2fc040f"})");
        _server = std::make_unique<LocalServer::CLocalServer>(options);
        _server->Start();
    }
    ~CFuzzedServer() { _server->Stop(); }

    /// Sends the bytes, completed with zeros where they end before their header or body does, and reads until the
    /// server hangs up: a broken frame ends its connection at once, and no input's work runs on into the next.
    void Send(std::vector<std::uint8_t> bytes) const
    {
        auto socket = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), _server->Port(), std::chrono::seconds(2));
        if (!socket)
        {
            return;
        }
        CompleteFrame(bytes);
        const auto deadline = Platform::CTcpClock::now() + std::chrono::seconds(20);
        try
        {
            socket->WriteAll(bytes, deadline);
            std::array<std::uint8_t, 4096> answer{};
            while (socket->ReadSome(answer, deadline) > 0)
            {
            }
        }
        catch (const std::exception&)
        {
            // The server may hang up before it has read all, or reset the connection.
        }
        socket->Close();
    }

private:
    static void CompleteFrame(std::vector<std::uint8_t>& bytes)
    {
        if (bytes.size() < CPacketHeader::HeaderLength)
        {
            bytes.resize(CPacketHeader::HeaderLength);
        }
        const CPacketHeader header(std::span<const std::uint8_t>(bytes).first<CPacketHeader::HeaderLength>());
        const auto whole = static_cast<std::size_t>(header.DataLength()) + CPacketHeader::HeaderLength;
        if (header.DataLength() >= 0 && header.DataLength() <= CTcpConnectionRules::MaxDataLengthValue && bytes.size() < whole)
        {
            bytes.resize(whole);
        }
    }

    const TestSupport::CTempFolder _folder{"fuzz-server"};
    std::unique_ptr<LocalServer::CLocalServer> _server;
};

std::vector<std::uint8_t> FrameOf(std::span<const std::uint8_t> text)
{
    std::vector<std::uint8_t> body = MorvikFuzz::Encipher(text);
    std::vector<std::uint8_t> frame(CPacketHeader::HeaderLength);
    CPacketHeader(static_cast<std::int32_t>(body.size()), CTcpConnectionRules::DataVersionValue).SerializeInto(frame);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MorvikFuzz::QuietLog();
    static CFuzzedServer server;
    const std::span<const std::uint8_t> input(data, size);
    server.Send({input.begin(), input.end()});
    server.Send(FrameOf(input));
    return 0;
}
