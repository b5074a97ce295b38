/*
 * Runs the TCP transport against real loopback sockets: first the framing alone, then the whole
 * client, then the endpoint table and address parsing. CScriptedPeer listens on a free port and
 * runs a script per connection, so a test decides which bytes arrive, how fast, and whether the
 * connection stays open. The frame tests read with CTcpReader directly; the client tests go
 * through CGameClientStack, whose serializer and rules the peer borrows to answer pings. Whatever
 * a script captures by reference must outlive its peer, because the listener calls the script, not
 * the test body.
 */
#include "platform/core/tasks/Scheduler.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpClient.h"
#include "data/net/hits/PingHits.h"
#include "support/ErrorOf.h"
#include "support/data/GameClientStack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace ServerData;

namespace
{

using Bytes = std::vector<std::uint8_t>;

// The length is what the header claims, not what body holds, so a frame can lie: Frame(1, 10, {1,
// 2, 3}) promises ten bytes and sends three.
Bytes Frame(std::int32_t version, std::int32_t length, const Bytes& body = {})
{
    Bytes frame(8);
    // CPacketHeader takes the length first and the version second, the reverse of Frame's own
    // parameters.
    CPacketHeader(length, version).SerializeInto(frame);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

/// A peer on the loopback address that plays a script on each connection.
class CScriptedPeer
{
public:
    explicit CScriptedPeer(Platform::CTcpListener::CHandler script)
    {
        // Port 0 lets the system pick a free port, which Start returns, so tests can run side by
        // side without colliding.
        _port = _listener.Start(Platform::CIpAddress::Loopback(), 0,
                                [this, script](Platform::CTcpSocket& socket)
                                {
                                    // Counted before the script runs, so a client that has got its
                                    // reply already finds its own connection in the total.
                                    ++Connections;
                                    script(socket);
                                });
    }
    int Port() const { return _port; }
    // Written by the listener's handler and read by the test, hence atomic. Being declared ahead
    // of _listener, it is destroyed after it.
    std::atomic<int> Connections = 0;

private:
    Platform::CTcpListener _listener;
    int _port = 0;
};

/// Reads one frame from a connection the test opened to the peer.
Bytes ReadFrom(CScriptedPeer& peer, const ITcpConnectionRules& rules)
{
    auto socket = Platform::CTcpSocket::Connect(Platform::CIpAddress::Loopback(), peer.Port(), std::chrono::seconds(2));
    if (!socket)
    {
        throw std::runtime_error("no connection");
    }
    return CTcpReader().Read(*socket, rules);
}

void Send(Platform::CTcpSocket& socket, const Bytes& bytes)
{
    socket.WriteAll(bytes, Platform::CTcpClock::now() + std::chrono::seconds(2));
}

/// Holds the connection open until the client goes away.
void Linger(Platform::CTcpSocket& socket)
{
    std::uint8_t byte = 0;
    try
    {
        // Incoming bytes are thrown away one by one. Zero means the other side closed; a broken
        // connection or five seconds without a byte ends the wait through the catch, so the script
        // returns normally either way.
        while (socket.ReadSome({&byte, 1}, Platform::CTcpClock::now() + std::chrono::seconds(5)) > 0)
        {
        }
    }
    catch (const std::exception&)
    {
    }
}

} // namespace

TEST(TcpFrame, HeaderIsLittleEndianVersionThenLength)
{
    Bytes bytes(8);
    // 0x00200001 has different values in its first and third byte, so a swapped byte order would
    // show. The version still comes first in the bytes although it is the second argument.
    CPacketHeader(0x00200001, 1).SerializeInto(bytes);
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 1, 0, 0x20, 0}));
    CPacketHeader back{std::span<const std::uint8_t, 8>(bytes)};
    EXPECT_EQ(back.Version(), 1);
    EXPECT_EQ(back.DataLength(), 0x00200001);
    EXPECT_EQ(CTcpHeaderDiagnostics::Format(Bytes{0x41, 0x00, 0x7F}, 3), "41 00 7F | 'A..'");
    EXPECT_EQ(CTcpHeaderDiagnostics::Format(Bytes{}, 0), " | ''");
}

TEST(TcpFrame, ReaderRefusesBrokenFrames)
{
    CTcpConnectionRules rules(1);
    struct SCase
    {
        const char* Name;
        Bytes Sent;
        std::string Expected;
    };
    // 2097153 is one more than the 2 MiB limit. The first case also claims an oversized length, 1
    // << 30, so its version message proves which check runs first.
    const std::vector<SCase> cases = {
        {"other version, checked before the length", Frame(2, 1 << 30), "Bad communication data version. 2"},
        {"oversized", Frame(1, 2097153),
         "Data length is too big. 2097153 > 2097152. Version=1. Header=[01 00 00 00 01 00 20 00 | '...... .']. Sniff(0b)=[ | '']"},
        {"negative length", Frame(1, -5), "Data length is negative. -5"},
        {"cut-off header", Bytes{1, 0, 0, 0, 9}, "End of stream received"},
        {"cut-off body", Frame(1, 10, Bytes{1, 2, 3}), "End of stream received"},
    };
    for (const auto& item : cases)
    {
        // The name decides how the peer behaves: a new case that must end early needs the cut-off
        // prefix. For the others the connection stays open, which proves that the header itself is
        // refused, not a lost connection.
        const bool closes = std::string(item.Name).starts_with("cut-off");
        CScriptedPeer peer(
            [&](Platform::CTcpSocket& socket)
            {
                Send(socket, item.Sent);
                if (!closes)
                {
                    Linger(socket);
                }
            });
        EXPECT_EQ(TestSupport::ErrorOf([&] { ReadFrom(peer, rules); }), item.Expected) << item.Name;
    }
}

TEST(TcpFrame, ExceptionClassesMatchTheirFamily)
{
    CTcpConnectionRules rules(1);
    // The script returns after two bytes, which ends the stream inside the header, and the error
    // must still be caught as the general CTcpException.
    CScriptedPeer cut([](Platform::CTcpSocket& socket) { Send(socket, Bytes{1, 0}); });
    EXPECT_THROW(ReadFrom(cut, rules), CTcpException);
    CScriptedPeer version([](Platform::CTcpSocket& socket) { Send(socket, Frame(3, 0)); });
    EXPECT_THROW(ReadFrom(version, rules), CBadGameVersionException);
    try
    {
        throw CTcpException("x");
    }
    catch (const CTcpUnexpectedEndOfStreamException&)
    {
        FAIL() << "a general frame error is not an early end";
    }
    catch (const CTcpException&)
    {
    }
}

TEST(TcpFrame, SlowPeerTimesOutFromTheStartOfTheRead)
{
    CTcpConnectionRules rules(1);
    // Every piece comes well within the second, but the whole frame would take half a minute: only a time-out counted
    // from the start of the read ends it, and the peer stops once the reader has given up.
    std::atomic<bool> givenUp = false;
    CScriptedPeer peer(
        [&givenUp](Platform::CTcpSocket& socket)
        {
            // 208 bytes with the header, at 150 ms each, take about 31 seconds against a limit of
            // one.
            const Bytes frame = Frame(1, 200, Bytes(200, 7));
            for (std::size_t i = 0; i < frame.size() && !givenUp; ++i)
            {
                Send(socket, Bytes{frame[i]});
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            }
        });
    // At this level the time-out surfaces as a cancelled task; the client tests below see it as
    // CTimeoutException.
    EXPECT_THROW(ReadFrom(peer, rules), Platform::CTaskCancelled);
    givenUp = true;
}

TEST(TcpFrame, FrameInSmallPiecesAndEmptyBodyAreRead)
{
    CTcpConnectionRules rules(5);
    CScriptedPeer peer(
        [](Platform::CTcpSocket& socket)
        {
            // Eleven bytes 5 ms apart stay far within the limit, so the reader has to join many
            // short reads instead of expecting one per frame.
            for (std::uint8_t byte : Frame(1, 3, Bytes{7, 8, 9}))
            {
                Send(socket, Bytes{byte});
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    EXPECT_EQ(ReadFrom(peer, rules), (Bytes{7, 8, 9}));
    CScriptedPeer empty([](Platform::CTcpSocket& socket) { Send(socket, Frame(1, 0)); });
    EXPECT_TRUE(ReadFrom(empty, rules).empty());
}

namespace
{

using TestSupport::CGameClientStack;

CRequestPacket Ping()
{
    return CRequestPacket(std::nullopt, std::vector<std::shared_ptr<IHit>>{std::make_shared<CPingRequest>()});
}

/// Answers every request with a ping reply per hit, like the server would.
void AnswerPings(CGameClientStack& fixture, Platform::CTcpSocket& socket)
{
    auto request = fixture.Serializer.DeserializeRequest(CTcpReader().Read(socket, fixture.Rules));
    std::vector<std::shared_ptr<IHit>> replies;
    for (std::size_t i = 0; i < request.Hits()->size(); ++i)
    {
        replies.push_back(std::make_shared<CPingResponse>());
    }
    auto body = fixture.Serializer.SerializeResponse(CResponsePacket(std::move(replies)));
    // The body has to be serialized beforehand, since the header states its size.
    CTcpWriter().Write(socket, body, CPacketHeader(static_cast<std::int32_t>(body.size()), 1), fixture.Rules);
}

} // namespace

TEST(TcpClient, SendsAndReadsOnePacketPerConnection)
{
    // Peer and stack need each other: the stack wants the peer's port, the peer the stack's
    // serializer. The empty pointer, captured by reference, breaks the circle and is filled before
    // the first send. Declared first, it also outlives the peer.
    std::unique_ptr<CGameClientStack> fixture;
    CScriptedPeer peer([&](Platform::CTcpSocket& socket) { AnswerPings(*fixture, socket); });
    fixture = std::make_unique<CGameClientStack>(peer.Port());
    EXPECT_TRUE(fixture->Client.IsEndpointReady());
    auto reply = fixture->Client.Send(Ping());
    ASSERT_TRUE(reply.Hits());
    ASSERT_EQ(reply.Hits()->size(), 1u);
    EXPECT_EQ((*reply.Hits())[0]->HitId(), 134);
    // The typed Send takes a single hit and returns its reply as the class asked for; being a
    // second send, it opens a second connection.
    EXPECT_NE(fixture->Client.Send<CPingResponse>(std::make_shared<CPingRequest>()), nullptr);
    EXPECT_EQ(peer.Connections, 2);
}

TEST(TcpClient, FailuresReachTheCallerByClass)
{
    // Refused: reported after one pause, without a second attempt.
    {
        int port = 0;
        {
            // The peer lives just long enough to learn a free port; once the inner scope has
            // closed it, a connection there is refused.
            CScriptedPeer closed([](Platform::CTcpSocket&) {});
            port = closed.Port();
        }
        CGameClientStack fixture(port);
        EXPECT_THROW(fixture.Client.Send(Ping()), CServerUnreachableException);
    }
    // Silent: one connection, then a read time-out.
    {
        CScriptedPeer silent([](Platform::CTcpSocket& socket) { Linger(socket); });
        CGameClientStack fixture(silent.Port(), {.ReadTimeoutInSecs = 1});
        EXPECT_THROW(fixture.Client.Send(Ping()), CTimeoutException);
        EXPECT_EQ(silent.Connections, 1);
    }
    // Garbage cipher text in a well-formed frame.
    {
        CScriptedPeer garbage(
            [](Platform::CTcpSocket& socket)
            {
                // The request is read first so that the client gets past its write and fails on
                // the reply. The frame header is valid, so the error comes from deciphering the
                // body.
                CTcpReader().Read(socket, CTcpConnectionRules(2));
                Send(socket, Frame(1, 5, Bytes{1, 2, 3, 4, 5}));
            });
        CGameClientStack fixture(garbage.Port());
        EXPECT_THROW(fixture.Client.Send(Ping()), Platform::CCipherError);
    }
    // A reply of another version.
    {
        CScriptedPeer old(
            [](Platform::CTcpSocket& socket)
            {
                CTcpReader().Read(socket, CTcpConnectionRules(2));
                Send(socket, Frame(7, 0));
            });
        CGameClientStack fixture(old.Port());
        EXPECT_THROW(fixture.Client.Send(Ping()), CBadGameVersionException);
    }
}

TEST(TcpClient, EndedPausesLetTheLastSendFailAtOnceInsteadOfHoldingTheExitUp)
{
    int port = 0;
    {
        CScriptedPeer closed([](Platform::CTcpSocket&) {});
        port = closed.Port();
    }
    // The second timing is the pause after a refused connection, here longer than the 20 seconds
    // allowed below.
    CGameClientStack fixture(port, {.Timings = {std::chrono::milliseconds(500), std::chrono::seconds(30)}});
    // Each send runs on its own thread, so that one held up by the half-minute pause fails the wait on it long before
    // the pause would end, however loaded the machine.
    auto sendFails = [&]
    {
        // The future's destructor waits for the thread, so a late send still finishes before
        // fixture is gone; the result of wait_for is already fixed by then.
        auto send = std::async(std::launch::async, [&] { EXPECT_THROW(fixture.Client.Send(Ping()), CServerUnreachableException); });
        return send.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    };
    // A pause that runs when the program closes ends there.
    std::thread closing(
        [&]
        {
            // Gives the first send time to be refused and enter its pause. Should it be slower
            // than that, it meets pauses already ended and fails at once just the same.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            fixture.Client.EndPauses();
        });
    EXPECT_TRUE(sendFails());
    // Joined before the second send, so EndPauses is certain to have run by then.
    closing.join();
    // And a send after that makes its one attempt without a pause.
    EXPECT_TRUE(sendFails());
}

TEST(TcpClient, AWaiterGivenThePauseWaitsItOutInsteadOfTheClock)
{
    int port = 0;
    {
        CScriptedPeer closed([](Platform::CTcpSocket&) {});
        port = closed.Port();
    }
    // A pause of ten minutes: waited out on the clock, the send would run far past the guard below.
    CGameClientStack fixture(port, {.Timings = {std::chrono::milliseconds(500), std::chrono::minutes(10)}});
    std::vector<std::chrono::milliseconds> asked;
    fixture.Client.SetPauseWaiter(
        [&asked](std::chrono::milliseconds pause)
        {
            asked.push_back(pause);
            return false;
        });
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    EXPECT_THROW(fixture.Client.Send(Ping()), CServerUnreachableException);
    // A guard only, far above what a busy machine takes for a refused connection.
    EXPECT_LT(Clock::now() - start, std::chrono::minutes(2)) << "the pause is the waiter's, not the clock's";
    // Exactly one entry: the waiter is asked once, with the full pause, which converts without
    // loss to 600000 ms.
    EXPECT_EQ(asked, std::vector<std::chrono::milliseconds>{std::chrono::minutes(10)});
}

TEST(TcpClient, PeerThatHangsUpIsNotTriedAgain)
{
    // The small request fits the socket's buffer, so the write passes and the reply's read meets the early end.
    CScriptedPeer rude([](Platform::CTcpSocket& socket) { socket.Close(); });
    CGameClientStack fixture(rude.Port());
    EXPECT_THROW(fixture.Client.Send(Ping()), CTcpUnexpectedEndOfStreamException);
    EXPECT_EQ(rude.Connections, 1);
}

TEST(TcpClient, OversizedRequestIsRefusedBeforeConnecting)
{
    CScriptedPeer peer([](Platform::CTcpSocket&) {});
    CGameClientStack fixture(peer.Port());
    std::vector<std::shared_ptr<IHit>> hits;
    for (int i = 0; i < 60000; ++i)
    {
        hits.push_back(std::make_shared<CPingRequest>());
    }
    EXPECT_THROW(fixture.Client.Send(CRequestPacket(std::nullopt, std::move(hits))), CRequestTooBigException);
    // The size check comes before the connect, so the peer sees nothing; what remains are the
    // crash-report keys and a single report.
    EXPECT_EQ(peer.Connections, 0);
    EXPECT_EQ(fixture.Crashlytics.KeyValues()["TcpRequestHitCount"], "60000");
    EXPECT_TRUE(fixture.Crashlytics.KeyValues()["TcpRequestHitIds"].starts_with("133,133,"));
    ASSERT_EQ(fixture.Crashlytics.Reported.size(), 1u);
    EXPECT_TRUE(fixture.Crashlytics.Reported[0].starts_with("Request too big: size="));
}

TEST(TcpEndPoints, TableAndFallbacks)
{
    CClientEndPoints table;
    EXPECT_EQ(table.GetEndPointConfig(EServerType::Master, EServerInstance::B).Port(), 1850);
    EXPECT_EQ(table.GetEndPointConfig(EServerType::Master, EServerInstance::A).Port(), 1800);
    EXPECT_EQ(table.GetEndPointConfig(EServerType::Develop, EServerInstance::B).Port(), 1820);
    EXPECT_EQ(table.GetEndPointConfig(EServerType::Approval, EServerInstance::A).Port(), 1810);
    EXPECT_FALSE(table.DoesEndPointExistForServerInstance(EServerType::Develop, EServerInstance::A));
    EXPECT_THROW(table.GetEndPointConfig(EServerType::None, EServerInstance::A), std::out_of_range);

    CTcpEndPoint endPoint;
    struct SOwner : Platform::CLifetimeOwner
    {
    } owner;
    std::vector<std::pair<EServerType, int>> seen;
    endPoint.OnConfigChanged.Connect(owner, [&](const CTcpEndPoint& changed) { seen.emplace_back(changed.ServerType(), changed.Port()); });
    endPoint.Init(EServerType::Master, Platform::CIpAddress::Parse("10.0.0.1"), 1800);
    // Init raises the event three times, and the port is still 0 in the first two, so a listener
    // can't take the first call as the finished configuration.
    EXPECT_EQ(seen,
              (std::vector<std::pair<EServerType, int>>{{EServerType::Master, 0}, {EServerType::Master, 0}, {EServerType::Master, 1800}}));
}

TEST(TcpEndPoints, AServerGivenByHostAndPortHasItsHttpSideOnePortAbove)
{
    const auto address = SServerAddress::Parse("192.168.1.20:1820");
    EXPECT_EQ(address.Host, "192.168.1.20");
    EXPECT_EQ(address.Port, 1820);
    EXPECT_EQ(address.HttpBaseUrl(), "http://192.168.1.20:1821");
    // 65534 is the highest port accepted, since the HTTP side sits one above and 65535 is the last
    // port there is; hence host:65535 is refused below.
    EXPECT_EQ(SServerAddress::Parse("game-server.local:65534").HttpBaseUrl(), "http://game-server.local:65535");
    // Anything that could reach the fetched addresses as more than a host and a port is refused.
    for (const std::string text : {"", "1820", ":1820", "host:", "host:0", "host:65535", "host:99999", "host:18x0", "host:+1", "a/b:1820",
                                   "a@b:1820", "a b:1820", "a?x=1:1820", "-x:1820", "[::1]:1820"})
    {
        EXPECT_THROW(SServerAddress::Parse(text), std::invalid_argument) << text;
    }
}
