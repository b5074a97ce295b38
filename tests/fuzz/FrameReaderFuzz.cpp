// The game's side of the wire: a frame as the server would send it, read from a real connection, then the reply
// packet decoded from it. Each input is tried twice: as the bytes on the wire, and as a reply text that arrives
// enciphered in a well-formed frame.

#include "platform/tcp/TcpSocket.h"
#include "data/net/JsonSerializer.h"
#include "data/net/TcpReader.h"
#include "FuzzSupport.h"

#include <condition_variable>
#include <mutex>

namespace
{

using namespace ServerData;

/// A peer on the loopback address that sends the bytes it was given and hangs up.
class CSendingPeer final
{
public:
    CSendingPeer()
    {
        _port = _listener.Start(Platform::CIpAddress::Loopback(), 0,
                                [this](Platform::CTcpSocket& socket)
                                {
                                    // Told last, once the bytes are freed as well.
                                    struct SDone
                                    {
                                        CSendingPeer& Peer;
                                        ~SDone() { Peer.MarkSent(); }
                                    } done{*this};
                                    std::vector<std::uint8_t> bytes;
                                    {
                                        std::lock_guard lock(_lock);
                                        bytes.swap(_next);
                                    }
                                    socket.WriteAll(bytes, Platform::CTcpClock::now() + std::chrono::seconds(5));
                                });
    }

    /// Waits until the peer has sent, or given up on, what it was given last, so that no work of one input runs on
    /// into the next and each allocation is counted against the input that made it.
    void WaitUntilSent()
    {
        std::unique_lock lock(_lock);
        _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _sent >= _connections; });
    }

    std::unique_ptr<Platform::CTcpSocket> Connect(std::span<const std::uint8_t> bytes)
    {
        {
            std::lock_guard lock(_lock);
            _next.assign(bytes.begin(), bytes.end());
            ++_connections;
        }
        auto socket = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), _port, std::chrono::seconds(2));
        if (!socket)
        {
            MarkSent();
        }
        return socket;
    }

private:
    void MarkSent()
    {
        {
            std::lock_guard lock(_lock);
            ++_sent;
        }
        _changed.notify_all();
    }

    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::uint8_t> _next;
    int _connections = 0;
    int _sent = 0;
    Platform::CTcpListener _listener;
    int _port = 0;
};

/// A reply that was read must write back: the game logs and resends what it received.
void Decode(const CJsonSerializer& serializer, std::vector<std::uint8_t> body)
{
    std::optional<CResponsePacket> packet;
    try
    {
        packet.emplace(serializer.DeserializeResponse(std::move(body)));
    }
    catch (const std::exception&)
    {
        return;
    }
    (void)WriteWireText(*packet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MorvikFuzz::QuietLog();
    static CSendingPeer peer;
    static const CZipProvider zip;
    static const CEncryptedTcpDataPacker packer(MorvikFuzz::RecordedCrypter(), zip);
    static const CJsonSerializer serializer(packer);
    static const CTcpConnectionRules rules;

    const std::span<const std::uint8_t> input(data, size);
    if (auto socket = peer.Connect(input))
    {
        std::vector<std::uint8_t> body;
        try
        {
            body = CTcpReader().Read(*socket, rules);
        }
        catch (const std::exception&)
        {
            // A refused frame (time-outs included) leaves nothing to decode but an empty body.
        }
        socket->Close();
        peer.WaitUntilSent();
        Decode(serializer, std::move(body));
    }
    Decode(serializer, MorvikFuzz::Encipher(input));
    return 0;
}
