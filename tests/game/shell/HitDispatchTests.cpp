/*
 * Checks how requests to the server are queued, grouped, sent and answered, and what deleting an
 * account leaves behind. The client tests script a transport's next reply or failure, hand a group
 * to SendDataToServerAsync and call Tick before they compare what the callbacks did. Records
 * mostly report to a journal of plain text lines, so one comparison covers the outcome, the order
 * and the number of calls. The dispatcher tests work on a booted world instead, where frames or
 * the clock must be moved on before an answer shows. Account deletion starts from a task on the
 * message bus and is judged by dialogs, flags and the save file.
 */
#include "platform/device/Files.h"
#include "engine/cancellation/GameCtsProvider.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/PingHits.h"
#include "game/config/ServerConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/save/AutoSaver.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/account/AccountDeletionHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "support/LogCapture.h"
#include "BootWorld.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EHit;

namespace
{

/// A transport that answers every packet with the same hits, whatever it holds.
class CFixedReplyTcp final : public ServerData::ITcpClient
{
public:
    ServerData::CResponsePacket Send(const ServerData::CRequestPacket&) override
    {
        // Runs ahead of the failure checks, so a test can change the game's state while the packet
        // counts as being out, whatever the outcome is going to be.
        if (WhileSending)
        {
            WhileSending();
        }
        // Unreachable takes precedence over Failure. A test may therefore leave an earlier Failure
        // set and still get the unreachable case by raising this flag alone.
        if (Unreachable)
        {
            throw ServerData::CServerUnreachableException();
        }
        if (Failure)
        {
            std::rethrow_exception(Failure);
        }
        // Counts answered packets: a send that throws above leaves the number as it was.
        ++Sent;
        return ServerData::CResponsePacket(Reply);
    }

    // Can be null as well as empty, which are two different replies to the client. It stays set
    // after a send, so the same hit objects are handed out again until a test replaces them.
    ServerData::CNullableArray<std::shared_ptr<ServerData::IHit>> Reply;
    bool Unreachable = false;
    std::exception_ptr Failure;
    /// Runs on the sending thread before the reply.
    std::function<void()> WhileSending;
    int Sent = 0;
};

/// What happened to each record, in the order it happened.
struct SJournal
{
    // Holds lines such as "first ok PingResponse" or "third fail Timeout". There is no lock, so a
    // callback must not write here while another thread reads.
    std::vector<std::string> Lines;

    // Builds a record whose two callbacks write the name and the outcome to this journal, which
    // must stay in place for as long as they can run. The four flags come in a different order
    // than in CHitRecord's constructor, so they are easy to mix up: Record("now", Ping(), true,
    // false, false, true) is a record that travels alone and leaves immediately. A success
    // callback without a reply is written as "null" rather than read through.
    std::shared_ptr<const CHitRecord> Record(std::string name, std::shared_ptr<ServerData::CRequestHit> hit, bool single = false,
                                             bool suppress = false, bool throwOnUnreachable = false, bool immediately = false)
    {
        return std::make_shared<const CHitRecord>(
            suppress, [this, name](const std::shared_ptr<ServerData::CResponseHit>& reply)
            { Lines.push_back(name + " ok " + (reply ? ServerData::HitName(reply->HitId()) : "null")); }, immediately, single,
            throwOnUnreachable, std::move(hit),
            [this, name](EErrorCode code) { Lines.push_back(name + " fail " + Platform::EnumName(code)); }, nullptr);
    }
};

std::shared_ptr<ServerData::CRequestHit> Ping()
{
    return std::make_shared<ServerData::CPingRequest>();
}

std::shared_ptr<ServerData::CRequestHit> Batch()
{
    return std::make_shared<ServerData::CModifiedDataBatchRequest>();
}

// Wraps records for a direct send, past queue and dispatcher. The third argument is the group's
// flag for throwing on an unreachable server; a test that needs it set builds its group itself.
CHitRecordsGroup Group(CHitRecords records)
{
    return CHitRecordsGroup({}, false, false, std::move(records));
}

// Drains the queue as it counts. An empty group is the sign that nothing is left, so it ends the
// loop and adds no size.
std::vector<std::size_t> GroupSizes(CHitsQueue& queue)
{
    std::vector<std::size_t> sizes;
    for (auto group = queue.GetNextRecordsGroupOrDefault(); !group.empty(); group = queue.GetNextRecordsGroupOrDefault())
    {
        sizes.push_back(group.size());
    }
    return sizes;
}

// The client under test is the fixture's own, built from the world's services but with the
// scripted transport, so a test has to call its Tick itself. The order of the members matters:
// Client takes references to parts of Boot and to Tcp, which must be constructed before it, and
// Scope comes last so that it is destroyed while the journal its subscriber writes to still
// exists.
class CServerClientTest : public testing::Test
{
protected:
    CServerClientTest()
        : Client(Boot.Get<CConnectionStatus>(), Boot.Get<CServerErrorHandler>(), Boot.Cts, Tcp, Boot.Get<ServerData::CTcpEndPoint>(),
                 Boot.World.Bus, Boot.Logger)
    {
        // Puts "processed" into the same journal as the record callbacks, which shows where the
        // signal falls between the groups. In the expectations below it follows an answered group
        // and is absent after a failed one.
        Boot.World.Bus.Subscribe<CServerHitsProcessedSignal>(Scope, [this](const CServerHitsProcessedSignal&)
                                                             { Journal.Lines.push_back("processed"); });
    }

    // Brings the status to ServerConnected. Without this a batch request fails with
    // ServerUnreachable, whatever the transport is set to reply.
    void Connected()
    {
        Boot.Get<CConnectionStatus>().SetServerConnected();
        Boot.Get<CConnectionStatus>().NotifyServerReached();
    }

    TestSupport::CLogCapture Log{TestSupport::CLogCapture::EverySeverity};
    CBootWorld Boot;
    CFixedReplyTcp Tcp;
    CServerClient Client;
    SJournal Journal;
    CTestScope Scope;
};

// Reads the flags in queue order. For false, false, true, false the first two records share a
// group, the third closes that group and goes alone, and the fourth starts a new one, which gives
// 2, 1, 1. Two lone records in a row give 1, 1 with no empty group between them, and an empty
// queue gives no group at all.
TEST(CHitsQueueTest, AGroupEndsBeforeARecordThatTravelsAloneWhichGoesByItself)
{
    SJournal journal;
    const struct
    {
        std::vector<bool> Single;
        std::vector<std::size_t> Groups;
    } cases[] = {
        {{false, false, true, false}, {2, 1, 1}},
        {{true, true}, {1, 1}},
        {{false, false, false}, {3}},
        {{}, {}},
    };
    for (const auto& test : cases)
    {
        CHitsQueue queue;
        for (bool single : test.Single)
        {
            queue.Enqueue(journal.Record("r", Ping(), single));
        }
        EXPECT_EQ(GroupSizes(queue), test.Groups);
    }
}

// Both records are made with the single flag off; they differ in the suppress flag alone. So
// SendAsSingleHit is derived when the record is constructed, and a caller need not set both.
TEST(CHitRecordTest, ARecordThatHandlesErrorsItselfAlwaysTravelsAlone)
{
    SJournal journal;
    EXPECT_TRUE(journal.Record("r", Ping(), false, true)->SendAsSingleHit);
    EXPECT_FALSE(journal.Record("r", Ping(), false, false)->SendAsSingleHit);
}

// Sends five groups with different outcomes and ticks once at the end, so the journal shows
// whether the outcomes keep the order of sending. The three kinds of failure reach the caller
// differently: an error reply still returns a packet, a time-out returns nothing, and an
// unreachable server throws.
TEST_F(CServerClientTest, AnErrorReplyFailsItsGroupAndLeavesTheAnswersOfOtherGroupsToRunInOrder)
{
    Connected();
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    ASSERT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("first", Ping())})));
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CTooManyRequestsResponse>()};
    ASSERT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("second", Batch())})));
    Tcp.Failure = std::make_exception_ptr(ServerData::CTimeoutException("no answer"));
    EXPECT_FALSE(Client.SendDataToServerAsync(Group({Journal.Record("third", Batch())})));
    // Failure is still set from the third group; the transport looks at Unreachable first, so the
    // fourth gets ServerUnreachable and not a second Timeout.
    Tcp.Unreachable = true;
    EXPECT_THROW(Client.SendDataToServerAsync(Group({Journal.Record("fourth", Batch())})), ServerData::CServerUnreachableException);
    // Both settings have to be cleared, or the fifth group would not get its reply.
    Tcp.Unreachable = false;
    Tcp.Failure = nullptr;
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    ASSERT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("fifth", Ping())})));
    Client.Tick();
    // The second group has no "processed" line although a packet came back for it, because that
    // packet held an error answer.
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"first ok PingResponse", "processed", "second fail Internal", "third fail Timeout",
                                                       "fourth fail ServerUnreachable", "fifth ok PingResponse", "processed"}));
}

// Two flags hold the threads in a fixed order: the packet is out, the game ends, a frame runs, and
// after that the transport may reply. Without them the reply could arrive before the cancellation
// and would rightly be taken up.
TEST_F(CServerClientTest, AReplyThatComesBackAfterTheGameEndedIsDroppedWhileTheFramesGoOn)
{
    Connected();
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    // Relaxed: in the game nothing orders the main thread's end of the game with the transport's thread either.
    std::atomic<bool> sending = false;
    std::atomic<bool> ended = false;
    // Keeps the sending thread inside the transport until the main thread has ended the game and
    // run a frame.
    Tcp.WhileSending = [&]
    {
        sending.store(true, std::memory_order_relaxed);
        while (!ended.load(std::memory_order_relaxed))
        {
            std::this_thread::yield();
        }
    };
    // Written by the dispatcher thread and read here after join, which is what orders the two
    // accesses; the relaxed flags would not be enough for that.
    std::optional<ServerData::CResponsePacket> reply;
    std::thread dispatcher([&] { reply = Client.SendDataToServerAsync(Group({Journal.Record("late", Ping())})); });
    while (!sending.load(std::memory_order_relaxed))
    {
        std::this_thread::yield();
    }
    // The game ends on the main thread while the packet is out.
    Boot.Cts.Cancel();
    // This frame runs while the send is still blocked, so it also shows that Tick does not wait
    // for the transport.
    Client.Tick();
    ended.store(true, std::memory_order_relaxed);
    dispatcher.join();
    // A reply that had been queued in spite of the cancellation would reach its callback in this
    // tick, so the empty journal means something only after it.
    Client.Tick();
    EXPECT_FALSE(reply);
    EXPECT_TRUE(Journal.Lines.empty()) << testing::PrintToString(Journal.Lines);
}

// Uses a second client with its own provider of cancellation tokens, because here the token has to
// be replaced and not just cancelled. A reply belongs to the game that was running when its send
// began.
TEST_F(CServerClientTest, AfterAResetTheNextGamesRepliesAreTakenUpAndOnlyTheLastGamesDropped)
{
    Connected();
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    OrvaneEngine::CGameCtsProvider games;
    CServerClient client(Boot.Get<CConnectionStatus>(), Boot.Get<CServerErrorHandler>(), games, Tcp, Boot.Get<ServerData::CTcpEndPoint>(),
                         Boot.World.Bus, Boot.Logger);
    // The reset falls between the start of the send and its reply, so "last game" comes back under
    // a token that is no longer current and is dropped.
    Tcp.WhileSending = [&] { games.ResetToken(); };
    EXPECT_FALSE(client.SendDataToServerAsync(Group({Journal.Record("last game", Ping())})));
    // With the hook still in place the next send would be cut off in the same way.
    Tcp.WhileSending = nullptr;
    EXPECT_TRUE(client.SendDataToServerAsync(Group({Journal.Record("next game", Ping())})));
    // This reset comes after "next game" was answered but before a tick ran its callback. The
    // answer had already been taken up, so it still appears in the journal.
    games.ResetToken();
    EXPECT_TRUE(client.SendDataToServerAsync(Group({Journal.Record("one after", Ping())})));
    client.Tick();
    EXPECT_EQ(Journal.Lines,
              (std::vector<std::string>{"next game ok PingResponse", "processed", "one after ok PingResponse", "processed"}));
}

// One error answer fails the whole group: "taken" got a proper ping response and still ends with
// Internal, like "refused". The send returns a packet all the same, since the exchange itself
// worked, and no internal hit error is logged.
TEST_F(CServerClientTest, AnErrorReplyReportsOnlyItsErrorAnswersAndNotTheRequestsTheServerTook)
{
    Connected();
    // A user update opened a new session; the request beside it carried the old token.
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>(),
                                                               std::make_shared<ServerData::CInvalidCommunicationTokenResponse>()};
    EXPECT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("taken", Ping()), Journal.Record("refused", Batch())})));
    Client.Tick();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"taken fail Internal", "refused fail Internal"}));
    EXPECT_EQ(Log.Count(Platform::ELogSeverity::Error, "INTERNAL HIT ERROR"), 0);
    // The refused token drops the connection, which the connect flow answers with a new session.
    EXPECT_FALSE(Boot.Get<CConnectionStatus>().ServerConnected());
}

TEST_F(CServerClientTest, TheBuildsForcedTimeOutFailsARequestAsATimeOutBeforeItLeaves)
{
    Connected();
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    CServerConfig config;
    config.SetForceHitTimeout(true);
    // The client reads the setting through this pointer at the time of a send: switching it off
    // further down takes effect without a second Inject. The config must therefore outlive the
    // sends.
    Client.Inject(&config);
    EXPECT_FALSE(Client.SendDataToServerAsync(Group({Journal.Record("ping", Ping())})));
    Client.Tick();
    // The transport would have answered, so a count of zero together with the Timeout line shows
    // that the request was stopped before it.
    EXPECT_EQ(Tcp.Sent, 0);
    EXPECT_NE(std::ranges::find(Journal.Lines, "ping fail Timeout"), Journal.Lines.end()) << testing::PrintToString(Journal.Lines);

    config.SetForceHitTimeout(false);
    // Removes the failure line, so that the second send can be compared with the exact list.
    Journal.Lines.clear();
    EXPECT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("ping", Ping())})));
    Client.Tick();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"ping ok PingResponse", "processed"}));
}

// Two requests need exactly two hits. The cases reply with a null array, none, one and three, so
// both too few and too many are covered, and in the case of one hit even record "a", which has a
// possible match, fails.
TEST_F(CServerClientTest, AReplyWithoutOneHitForEachRequestFailsTheGroupAsATransferError)
{
    Connected();
    const std::vector<ServerData::CNullableArray<std::shared_ptr<ServerData::IHit>>> replies = {
        std::nullopt,
        std::vector<std::shared_ptr<ServerData::IHit>>{},
        std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()},
        std::vector<std::shared_ptr<ServerData::IHit>>(3, std::make_shared<ServerData::CPingResponse>()),
    };
    for (const auto& reply : replies)
    {
        Journal.Lines.clear();
        Tcp.Reply = reply;
        EXPECT_FALSE(Client.SendDataToServerAsync(Group({Journal.Record("a", Ping()), Journal.Record("b", Ping())})));
        Client.Tick();
        EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"a fail DataTransferError", "b fail DataTransferError"}));
    }
    // Four replies, so at least one logged error for each; more are allowed.
    EXPECT_GE(Log.Count(Platform::ELogSeverity::Error, "INTERNAL HIT ERROR: DataTransferError"), 4);
}

TEST_F(CServerClientTest, RepliesUnderAnotherCipherSettingFailAsTransferErrorsAndSayWhyOnce)
{
    Connected();
    Tcp.Failure = std::make_exception_ptr(ServerData::CCipherMismatchException("the frame does not decipher"));
    // Repeats the same failure to tell apart what happens per send from what happens once: the
    // record fails three times, while the explanation that names cipher.json is logged a single
    // time.
    for (int send = 0; send < 3; ++send)
    {
        Journal.Lines.clear();
        EXPECT_FALSE(Client.SendDataToServerAsync(Group({Journal.Record("a", Ping())})));
        Client.Tick();
        EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"a fail DataTransferError"}));
    }
    EXPECT_EQ(Log.Count(Platform::ELogSeverity::Error, "cipher.json"), 1);
    // Counted without a severity, so the phrase must not turn up at any level.
    EXPECT_EQ(Log.Count("broke off"), 0);
}

TEST_F(CServerClientTest, AnUnreachableServerFailsTheRecordsFirstAndThenDropsTheStatus)
{
    Connected();
    Tcp.Unreachable = true;
    auto& status = Boot.Get<CConnectionStatus>();
    std::vector<EConnectionStatus> seen;
    // Made by hand and not by the journal, because the fail callback has to read the connection
    // status at the moment it runs. There is no success callback.
    auto record = std::make_shared<const CHitRecord>(
        false, nullptr, false, false, false, Batch(),
        [&](EErrorCode code)
        {
            EXPECT_EQ(code, EErrorCode::ServerUnreachable);
            seen.push_back(status.Status());
        },
        nullptr);
    // The exception still goes on to the caller, although the record is told of the failure as
    // well.
    EXPECT_THROW(Client.SendDataToServerAsync(Group({record})), ServerData::CServerUnreachableException);
    Client.Tick();
    // One entry proves a single call, and its value proves the order: the status was still
    // ServerConnected inside the callback and is Offline afterwards. ServerConnected() is a
    // separate matter from Status() and stays true.
    EXPECT_EQ(seen, std::vector<EConnectionStatus>{EConnectionStatus::ServerConnected}) << "failed once, before the status fell";
    EXPECT_EQ(status.Status(), EConnectionStatus::Offline);
    EXPECT_TRUE(status.ServerConnected()) << "the session survives a lost server";
}

// Leaves out Connected(), so the server counts as unavailable from the start; a ping may leave
// even then. The exact comparison demands the failure first, the refresh second, and nothing else.
TEST_F(CServerClientTest, AFailedPingToAnUnavailableServerFailsItsRecordAndThenStillRefreshesTheStatus)
{
    // The status refresh is what starts the next try of the boot's ping; it must outlive the failure handling.
    Boot.World.Bus.Subscribe<CConnectionStatusRefreshSignal>(
        Scope, [this](const CConnectionStatusRefreshSignal& signal)
        { Journal.Lines.push_back(std::string("refresh ") + Platform::EnumName(signal.Status)); });
    const struct
    {
        std::exception_ptr Failure;
        bool Unreachable;
        bool ThrowOnUnreachable;
        std::string Fail;
    } cases[] = {
        {std::make_exception_ptr(ServerData::CTimeoutException("no answer")), false, false, "ping fail Timeout"},
        {std::make_exception_ptr(ServerData::CRequestTooBigException("too long")), false, false, "ping fail DataTransferError"},
        {nullptr, true, true, "ping fail ServerUnreachable"},
    };
    for (const auto& test : cases)
    {
        Journal.Lines.clear();
        Tcp.Failure = test.Failure;
        Tcp.Unreachable = test.Unreachable;
        // Built directly because Group() fixes the throw flag to false, while the unreachable case
        // needs it set.
        auto group = CHitRecordsGroup({}, false, test.ThrowOnUnreachable, {Journal.Record("ping", Ping())});
        if (test.Unreachable)
        {
            EXPECT_THROW(Client.SendDataToServerAsync(group), ServerData::CServerUnreachableException);
        }
        else
        {
            EXPECT_FALSE(Client.SendDataToServerAsync(group));
        }
        Client.Tick();
        EXPECT_EQ(Journal.Lines, (std::vector<std::string>{test.Fail, "refresh Offline"})) << test.Fail;
    }
}

// Starts without a connection. The batch is refused even though the transport has a reply ready,
// while the ping goes through and lifts the status to ServerReachable, which is still short of
// ServerConnected.
TEST_F(CServerClientTest, WhileTheServerIsUnavailableOnlyConnectPingAndUserUpdateLeave)
{
    Tcp.Reply = std::vector<std::shared_ptr<ServerData::IHit>>{std::make_shared<ServerData::CPingResponse>()};
    EXPECT_FALSE(Client.SendDataToServerAsync(Group({Journal.Record("batch", Batch())})));
    EXPECT_TRUE(Client.SendDataToServerAsync(Group({Journal.Record("ping", Ping())})));
    Client.Tick();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"batch fail ServerUnreachable", "ping ok PingResponse", "processed"}));
    EXPECT_EQ(Boot.Get<CConnectionStatus>().Status(), EConnectionStatus::ServerReachable) << "the answered ping reached the server";
}

TEST(CHitsDispatcherTest, ARecordDroppedByAResetFailsOnceWithServerUnreachable)
{
    CBootWorld boot;
    SJournal journal;
    auto& dispatcher = boot.Get<CHitsDispatcher>();
    dispatcher.Enqueue(journal.Record("waiting", Batch()));
    dispatcher.Reset();
    // Gives the failure time to arrive, and a second one time to show up; the exact comparison
    // would catch it.
    boot.RunFor(0.2);
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"waiting fail ServerUnreachable"});
}

// Moves the device clock by hand after one answered ping. At 16 minutes the session still counts
// as good; one minute and a millisecond more puts it just past 17, so the test does not depend on
// how the exact boundary is treated.
TEST(CHitsDispatcherTest, TheSessionCountsAsAboutToExpireSeventeenMinutesAfterTheLastSuccessfulGroup)
{
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    auto& dispatcher = boot.Get<CHitsDispatcher>();
    EXPECT_TRUE(dispatcher.IsSessionExpiredOrAboutToExpire(3)) << "no successful group yet";
    // Goes the full way through builder, queue and dispatcher, since it is a successful group
    // there that starts the time running. Before it the session counts as expired.
    auto done = boot.Get<CHitBuilder>().GetBuilder(Ping()).SetSendAsSingleHit().BuildAndSendAsync<ServerData::CPingResponse>();
    ASSERT_TRUE(boot.AwaitAnswer([&] { return done.IsDone(); }));
    ASSERT_TRUE(done.Result().Response());
    EXPECT_FALSE(dispatcher.IsSessionExpiredOrAboutToExpire(3));
    Platform::CDeviceClock::Advance(std::chrono::minutes(16));
    EXPECT_FALSE(dispatcher.IsSessionExpiredOrAboutToExpire(3));
    Platform::CDeviceClock::Advance(std::chrono::minutes(1) + std::chrono::milliseconds(1));
    EXPECT_TRUE(dispatcher.IsSessionExpiredOrAboutToExpire(3));
    EXPECT_FALSE(dispatcher.IsExpectingUserMissingFromDatabase()) << "the player was not known to be ineligible";
}

// The optional starts empty, so a callback that was not called cannot be mistaken for one that
// brought an error code. Callback and awaited result must agree on ServerUnreachable, and the
// result then carries no response.
TEST(CHitBuilderTest, AFailedAsyncRequestCallsTheSendersFailCallbackBeforeItAnswers)
{
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    boot.Tcp.Unreachable = true;
    std::optional<EErrorCode> failed;
    auto done = boot.Get<CHitBuilder>()
                    .GetBuilder(Ping())
                    .SetOnFail([&](EErrorCode code) { failed = code; })
                    .SetSuppressAutomaticErrorHandling()
                    .SetThrowOnServerUnreachable()
                    .BuildAndSendAsync<ServerData::CPingResponse>();
    ASSERT_TRUE(boot.AwaitAnswer([&] { return done.IsDone(); }));
    EXPECT_EQ(failed, EErrorCode::ServerUnreachable);
    EXPECT_EQ(done.Result().ErrorCode(), EErrorCode::ServerUnreachable);
    EXPECT_FALSE(done.Result().Response());
}

/// A dispatcher that only keeps what it is given.
class CKeepingDispatcher final : public IHitDispatcher
{
public:
    // Nothing is sent from here, so a test decides itself when a record "leaves" by calling
    // InitCommunicationTokenRequest on it.
    void Enqueue(std::shared_ptr<const CHitRecord> record) override { Records.push_back(std::move(record)); }
    bool IsProcessingAnyData() const override { return !Records.empty(); }
    bool IsExpectingUserMissingFromDatabase() const override { return false; }
    void ExpireSessionTokenTimeout() override {}

    std::vector<std::shared_ptr<const CHitRecord>> Records;
};

/// A token that is always there.
class CFixedToken final : public ICommunicationTokenProvider
{
public:
    std::string CommunicationToken() const override { return "token"; }
};

// The requests are kept beside the records, which share them, so the token can be looked at after
// the call. The first record is initialised while the builder lives and gets "token"; the second
// one after the builder's scope has ended, where the call must do no harm and leave the token
// empty.
TEST(CHitBuilderTest, ARecordReadsTheTokenWhenItLeavesAndOnlyWhileItsBuilderLives)
{
    CBootWorld boot;
    CKeepingDispatcher dispatcher;
    CFixedToken token;
    std::vector<std::shared_ptr<ServerData::CModifiedDataBatchRequest>> hits;
    {
        CHitBuilder builder(token, dispatcher, boot.Cts, boot.Get<IServerTime>());
        for (int i = 0; i < 2; ++i)
        {
            hits.push_back(std::make_shared<ServerData::CModifiedDataBatchRequest>());
            builder.BuildAndSend(builder.GetBuilder(hits.back()));
        }
        // Stops the test before the records are indexed.
        ASSERT_EQ(dispatcher.Records.size(), 2u);
        dispatcher.Records[0]->InitCommunicationTokenRequest();
    }
    // The game closes: the builder is gone while the last record still waits to leave.
    dispatcher.Records[1]->InitCommunicationTokenRequest();
    EXPECT_EQ(hits[0]->CommunicationToken, "token");
    EXPECT_EQ(hits[1]->CommunicationToken, "");
}

// Ticks without moving the game clock, so whatever is answered here is answered by frames alone.
// The scope object comes before the world, so it covers the world's whole life.
TEST(CHitsDispatcherTest, InLockstepAnImmediateRecordIsAnsweredWithinTheNextFrameUpdateAndAFlushSendsWhatWaits)
{
    CLockstepScope lockstep;
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    boot.Get<CConnectionStatus>().SetServerConnected();
    SJournal journal;
    auto& dispatcher = boot.Get<CHitsDispatcher>();
    boot.Tick();
    // The last flag asks for immediate sending; that is why this record does not have to wait for
    // the spacing between groups.
    dispatcher.Enqueue(journal.Record("now", Ping(), true, false, false, true));
    EXPECT_TRUE(journal.Lines.empty()) << "nothing leaves between frames";
    boot.Tick();
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"now ok PingResponse"}) << "no real time passed, and none was needed";
    // A push to send at once with nothing waiting is spent on the frame that finds the queue empty.
    dispatcher.ForceDispatch();
    boot.Tick();
    // Without the immediate flag. Had the earlier push outlasted the empty queue, this record
    // would be answered within the 60 frames and the journal would hold two lines.
    dispatcher.Enqueue(journal.Record("later", Ping(), true));
    for (int frame = 0; frame < 60; ++frame)
    {
        boot.Tick();
    }
    EXPECT_EQ(journal.Lines.size(), 1u) << "the next group keeps the spacing of the game's clock, which has not moved";
    // Sends the waiting record regardless of the spacing. The client's own Tick is then enough to
    // run the callback, with no further frame of the world.
    dispatcher.Flush();
    boot.Get<CServerClient>().Tick();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"now ok PingResponse", "later ok PingResponse"}));
}

TEST(CHitsDispatcherTest, InLockstepTheTransportsRetryPausePassesOnTheGameClockWhileTheFramesGoOn)
{
    CLockstepScope lockstep;
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    boot.Get<CConnectionStatus>().SetServerConnected();
    boot.Tcp.Unreachable = true;
    SJournal journal;
    auto& dispatcher = boot.Get<CHitsDispatcher>();
    boot.Tick();
    dispatcher.Enqueue(journal.Record("now", Ping(), true, false, false, true));
    // The frames here run many times faster than the clock on the wall, so the game clock alone tells the ways apart:
    // a pause waited out in real time would still be under way five seconds of game time on, and one that held a
    // frame until it ended would be over before the first two.
    boot.RunFor(2.0);
    EXPECT_TRUE(journal.Lines.empty()) << "two seconds of game time into the four-second pause";
    // Five seconds in total lie beyond the four-second pause, so by now the failure must have
    // reached the journal, exactly once.
    boot.RunFor(3.0);
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"now fail ServerUnreachable"});
}

} // namespace

namespace
{

// Builds its own handler from the world's services and initialises it by hand after the world has
// started. Processing keeps the last visibility asked for, and Errors collects the codes of the
// error dialogs in order.
class CAccountDeletionTest : public testing::Test
{
protected:
    CAccountDeletionTest()
        : Handler(Boot.Get<CConnectionStatus>(), Boot.Get<CSaveGameHandler>(), Boot.Get<CHitBuilder>(), Boot.Get<CAutoSaver>(),
                  Boot.World.Bus)
    {
        Boot.World.Start();
        Handler.Initialize();
        Boot.World.Bus.AddTaskHandler<CSetProcessingVisibleTask>([this](const CSetProcessingVisibleTask& task)
                                                                 { Processing = task.Visible; });
        Boot.World.Bus.Subscribe<CServerErrorDialogSignal>(Scope, [this](const CServerErrorDialogSignal& signal)
                                                           { Errors.push_back(signal.ErrorCode); });
    }

    TestSupport::CLogCapture Log{TestSupport::CLogCapture::EverySeverity};
    CBootWorld Boot;
    CAccountDeletionHandler Handler;
    CTestScope Scope;
    bool Processing = false;
    std::vector<EErrorCode> Errors;
};

TEST_F(CAccountDeletionTest, ASaveThatCannotBeRemovedHidesTheProcessingScreenAndTurnsSavingAndNotificationsBackOn)
{
    // A folder in the save's place with something inside cannot be removed as a file is.
    const auto save = Boot.Get<CSaveGameHandler>().SaveFilePath();
    std::filesystem::create_directories(save / "inside");
    Boot.RunFor(0.1);
    // Set to the opposite of the expected end state, so that finding it on afterwards proves that
    // the handler switched it on.
    Boot.World.Notifications = false;
    Boot.World.Bus.ProcessTask(CDeleteAccountTask());
    // The error dialog is the sign that the attempt is over; the states below are checked after it
    // and not at a guessed time.
    ASSERT_TRUE(Boot.RunUntil([&] { return !Errors.empty(); }, 2));
    EXPECT_FALSE(Processing);
    EXPECT_EQ(Errors, std::vector<EErrorCode>{EErrorCode::Internal});
    EXPECT_FALSE(Boot.Get<CAutoSaver>().IsDisabled());
    EXPECT_EQ(Boot.World.Notifications, true);
    EXPECT_EQ(Log.Count(Platform::ELogSeverity::Error, "Deleting the account failed"), 1);
    // Clears the folder away, so that the save path is free again for a real file.
    std::filesystem::remove_all(save);
}

// The world has no server connection here, so the deletion stays local. Unlike after a failure,
// saving and notifications remain off at the end, and with the auto saver disabled it does not put
// the deleted save back.
TEST_F(CAccountDeletionTest, WithoutASessionNothingIsSentAndTheSaveIsDeleted)
{
    const auto save = Boot.Get<CSaveGameHandler>().SaveFilePath();
    Platform::WriteFile(save, "save");
    Boot.RunFor(0.1);
    // Starts switched on, so the final false must come from the deletion.
    Boot.World.Notifications = true;
    Boot.World.Bus.ProcessTask(CDeleteAccountTask());
    ASSERT_TRUE(Boot.RunUntil([&] { return !std::filesystem::exists(save); }, 2));
    // Runs on past the moment the file disappears, so that the rest of the deletion can finish and
    // a late error dialog would still be seen.
    Boot.RunFor(0.1);
    EXPECT_FALSE(Processing);
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(Boot.Get<CAutoSaver>().IsDisabled());
    EXPECT_EQ(Boot.World.Notifications, false);
    EXPECT_EQ(Boot.Tcp.Count(EHit::DeleteAccountRequest), 0);
}

} // namespace
