#include "engine/reset/ExitAppHandler.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/user/ServerUserDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"
#include "support/LogCapture.h"
#include "support/services/RecordingSingular.h"
#include "BootWorld.h"

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EHit;

namespace
{

/// How the fake server answers the connect request, once it has refused it a given number of times.
struct SConnectAnswers
{
    std::atomic<int> Refusals = 0;
    /// The error hit of a refusal.
    std::atomic<EHit> Refusal = EHit::InternalError;
    std::atomic<ServerData::EBadGameVersionResponse> Verdict = ServerData::EBadGameVersionResponse::None;
    /// Every connect is answered that the account awaits deletion.
    std::atomic<bool> DeletionPending = false;
    /// How many of the next requests that carry the session token are refused as carrying a stale one.
    std::atomic<int> SessionRefusals = 0;
    /// The live events of the connect answer's server part; set before connecting.
    std::optional<ServerData::CLiveEventsDto> LiveEvents;
};

std::shared_ptr<ServerData::IHit> Refusal(EHit hit)
{
    if (hit == EHit::BadGameVersionResponse)
    {
        return std::make_shared<ServerData::CBadGameVersionResponse>();
    }
    return std::make_shared<ServerData::CErrorResponse>();
}

/// A server that answers pings, and connects once it has refused the connect a given number of times.
std::shared_ptr<ServerData::IHit> Answer(const ServerData::IHit& hit, SConnectAnswers& answers)
{
    if (dynamic_cast<const ServerData::CCommTokenBasedRequest*>(&hit) && answers.SessionRefusals.fetch_sub(1) > 0)
    {
        return std::make_shared<ServerData::CInvalidCommunicationTokenResponse>();
    }
    if (hit.HitId() != static_cast<int>(EHit::ConnectRequest))
    {
        return std::make_shared<ServerData::CPingResponse>();
    }
    if (answers.DeletionPending)
    {
        return std::make_shared<ServerData::CAccountDeletionPendingResponse>(86'400'000);
    }
    if (answers.Refusals.fetch_sub(1) > 0)
    {
        return Refusal(answers.Refusal);
    }
    auto answer = std::make_shared<ServerData::CConnectResponse>();
    answer->BadGameVersionResponse = answers.Verdict;
    answer->User = ServerData::CServerUserDto(ServerData::CIdentificationDto("public-7", "pub", ""), std::nullopt, answers.LiveEvents,
                                              ServerData::CUserAuthDto("session-token"), std::nullopt, "");
    answer->AuthData = ServerData::CAuthDataResponseDto("uid-7", std::vector<ServerData::EAuthType>{ServerData::EAuthType::DeviceId});
    answer->ServerTimeInMs = CPlayerWorld::StartUnixMs + 5000;
    answer->DayRefreshTimeInMs = CPlayerWorld::StartUnixMs + 86'400'000;
    return answer;
}

class CServerConnectionTest : public testing::Test
{
protected:
    CServerConnectionTest()
    {
        Boot.World.Start();
        Boot.Get<CConnectionStatus>().Initialize();
        Boot.Get<CMigrationHandler>().Initialize();
        Boot.Get<CFirstConnectionHandler>().Initialize();
        Boot.Tcp.SetAnswer([this](const ServerData::IHit& hit) { return Answer(hit, Answers); });
        Boot.Database.Records["/ServerConfig/4_12_0"] = R"({"ServerType": 1, "ServerInstance": 0, "Ip": "127.0.0.1", "Port": 1820})";
        Boot.World.Bus.Subscribe<CServerConnectResponseSignal>(Scope, [this](const CServerConnectResponseSignal&) { ++Connected; });
    }

    void StartConnecting()
    {
        Thread = &Boot.Get<CServerConnectionThread>();
        Run = Thread->StartAsync(Boot.Get<CInternetReachabilityThread>().GetInternetConnectionTask());
    }
    /// Runs the boot's connection step to its end or the time limit; answers whether it ended.
    bool Connect(double seconds)
    {
        StartConnecting();
        return Boot.RunUntil([this] { return Run.IsDone(); }, seconds);
    }
    /// Starts the connection step and waits for its first ping, which comes after the internet probe and the
    /// endpoint's record: answers from other threads that a loaded machine may hold up, so the waits after it are
    /// counted from the ping.
    void ConnectUntilFirstPing()
    {
        StartConnecting();
        ASSERT_TRUE(Boot.AwaitAnswer([this] { return Boot.Tcp.Count(EHit::PingRequest) == 1; }));
    }

    CBootWorld Boot;
    SConnectAnswers Answers;
    std::atomic<int>& Refusals = Answers.Refusals;
    int Connected = 0;
    CTestScope Scope;
    CServerConnectionThread* Thread = nullptr;
    Platform::CTask<> Run;
};

TEST_F(CServerConnectionTest, TheConnectAnswerIsAppliedAndEveryServiceStepIsReportedOnce)
{
    ASSERT_TRUE(Connect(60));
    EXPECT_FALSE(Run.IsFaulted());
    EXPECT_EQ(Thread->ConnectionState(), CServerConnectionThread::EConnectionState::ConnectionHitResponseParsed);

    // The endpoint came from this version's record.
    const auto endpoint = Boot.Get<ServerData::CTcpEndPoint>().Snapshot();
    EXPECT_EQ(endpoint.ServerType, ServerData::EServerType::Develop);
    EXPECT_EQ(endpoint.Port, 1820);
    EXPECT_EQ(Boot.Database.Paths, std::vector<std::string>{"/ServerConfig/4_12_0"});

    auto& provider = Boot.Get<CConnectionStatusProvider>();
    EXPECT_EQ(provider.Status(), EConnectionStatus::ServerConnected);
    EXPECT_TRUE(provider.ServerConnectionEstablished()) << "session token and server clock are known";
    EXPECT_EQ(Boot.Get<CServerTime>().GetDayRefreshTimeInMs(), CPlayerWorld::StartUnixMs + 86'400'000);
    EXPECT_EQ(Boot.Get<Tessaro::IAuthService>().GetAuthUidOrDefault(), "uid-7");
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::GetString(Tessaro::CAuthUidStorage::AuthUidKey), "uid-7") << "kept for the next start";
    EXPECT_EQ(Boot.Get<MorvikTest::CRecordingSingular>().UserId(), "public-7");
    EXPECT_EQ(Connected, 1);
    EXPECT_TRUE(Boot.Get<CServerConnectionHandler>().IsAutoConnecting()) << "the first connection hands over";

    const std::vector<std::string> steps{"ServerEndPointFetched", "ServerPinged",         "ConnectedToServer",
                                         "SingularSetup",         "ServerResponseParsed", "MigrationHandled"};
    EXPECT_EQ(Boot.FunnelSteps("ServiceTechnicalFlow"), steps);
}

TEST_F(CServerConnectionTest, AConnectAnswerWithOneUnreadableLiveEventStillConnectsAndKeepsTheRest)
{
    using namespace ServerData;
    Boot.World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    Boot.World.Bus.Send(CRemoteConfigFetchedSignal());
    const std::int64_t now = CPlayerWorld::StartUnixMs + 5000;
    const auto cash = [](int count)
    {
        return std::make_shared<CConstantRewardGeneratorDto>(
            std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, count));
    };
    // The running holiday event, whose second milestone reaches the game with a reward rule of no kind it knows, and the
    // blacklist event announced after it.
    const CLiveEventDto holiday(ELiveEvent::ChristmasEvent, 0, 0, now - 3 * Day, now - Day, now + 6 * Day, now + 9 * Day,
                                std::vector<CLiveEventProgressRewardDto>{{10, cash(100)}, {50, cash(777)}});
    const CLiveEventDto blacklist(ELiveEvent::BlacklistEvent, 0, 0, now + 8 * Day, now + 10 * Day, now + 17 * Day, now + 20 * Day,
                                  std::vector<CLiveEventProgressRewardDto>{{10, cash(100)}});
    const std::string holidayId = CLiveEventExtensions::GetInstanceId(holiday);
    Answers.LiveEvents = CLiveEventsDto(std::vector<CLiveEventDto>{holiday, blacklist},
                                        std::vector<CLiveEventDataDto>{CLiveEventDataDto(holidayId, std::vector<bool>{true, false})},
                                        std::vector<CLiveEventDataDto>{}, holidayId);
    Boot.Tcp.ReplyText = [](std::string text)
    {
        const std::size_t rule = text.rfind("CConstantRewardGeneratorDto", text.find("\"Count\":777"));
        return rule == std::string::npos
                   ? text
                   : text.replace(rule, std::string_view("CConstantRewardGeneratorDto").size(), "CLotteryRewardGeneratorDto");
    };
    // Points the player won in the holiday event, before this start.
    Boot.World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::EventPoint(40)));
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);

    ASSERT_TRUE(Connect(60));
    EXPECT_FALSE(Run.IsFaulted());
    EXPECT_EQ(Connected, 1);
    EXPECT_EQ(Boot.Get<CConnectionStatusProvider>().Status(), EConnectionStatus::ServerConnected);
    EXPECT_EQ(Boot.Get<MorvikTest::CRecordingSingular>().UserId(), "public-7") << "the rest of the answer is taken";
    const auto& liveEvents = Boot.Get<CUser>().LiveEvents();
    ASSERT_EQ(liveEvents.Events().size(), 1u);
    EXPECT_EQ(liveEvents.Events().front()->InstanceId(), CLiveEventExtensions::GetInstanceId(blacklist));
    EXPECT_EQ(liveEvents.ActiveEvent(), nullptr) << "the left-out event is closed";
    // The player's claim in the left-out instance stays, to be taken up once the server sends the event readably.
    const auto record = liveEvents.TryGetEventDataByInstanceId(holidayId);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(liveEvents.IsProgressRewardClaimed(holidayId, 0));
    EXPECT_FALSE(liveEvents.IsProgressRewardClaimed(holidayId, 1));
    EXPECT_EQ(Boot.Get<CUser>().OwnedValueEntities().GetConsumable(EValueEntity::EventPoint)->Count(), 40)
        << "the points stay with the instance they were won in";
    EXPECT_EQ(warnings.Count(Platform::ELogSeverity::Warning, holidayId + " is left out"), 1) << ::testing::PrintToString(warnings.Lines());
}

TEST_F(CServerConnectionTest, ASecondBootAfterARestartConnectsOverAConnectionThatIsStillUp)
{
    ASSERT_TRUE(Connect(60));
    // A restart runs the boot again with new instances; the connection status lives on at ServerConnected.
    ASSERT_EQ(Boot.Get<CConnectionStatusProvider>().Status(), EConnectionStatus::ServerConnected);
    ASSERT_TRUE(Connect(60));
    EXPECT_FALSE(Run.IsFaulted());
    EXPECT_EQ(Connected, 2);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), 2);
}

TEST_F(CServerConnectionTest, AnUnansweredConnectIsRetriedEveryThreeSecondsOfRealTime)
{
    // Each exchange lands in the frame it starts in, so the game clock measures the pauses alone.
    CLockstepScope lockstep;
    Refusals = 3;
    // Scaled time stands still: the retries must not.
    Boot.World.Scheduler.SetTimeScale(0);
    const double start = Boot.World.Scheduler.UnscaledTime();
    ASSERT_TRUE(Connect(60));
    const double took = Boot.World.Scheduler.UnscaledTime() - start;
    // Three pauses of 3 s.
    EXPECT_GE(took, 9.0);
    EXPECT_LT(took, 9.5);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), 4);
    EXPECT_EQ(Connected, 1);
    // Each step once, however many tries.
    EXPECT_EQ(std::ranges::count(Boot.FunnelSteps("ServiceTechnicalFlow"), "ConnectedToServer"), 1);
}

TEST_F(CServerConnectionTest, WithoutTheInternetTheConnectionWaitsAndWarnsEveryFiveSeconds)
{
    TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
    Platform::CDevice::ForceNetworkReachability(Platform::ENetworkReachability::NotReachable);
    EXPECT_FALSE(Connect(12));
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), 0);
    EXPECT_EQ(Boot.Tcp.Count(EHit::PingRequest), 0);
    // Checks at 0, 5 and 10 s.
    EXPECT_EQ(log.Count(Platform::ELogSeverity::Warning, "[InternetReachability] Unable to communicate. No internet connection."), 3);
    EXPECT_EQ(Boot.Get<CConnectionStatusProvider>().Status(), EConnectionStatus::Offline);

    Platform::CDevice::ForceNetworkReachability(std::nullopt);
    ASSERT_TRUE(Boot.RunUntil([this] { return Run.IsDone(); }, 60));
    EXPECT_EQ(Connected, 1);
}

TEST_F(CServerConnectionTest, AServerThatIsDownIsPingedAboutOnceASecondUntilItAnswers)
{
    Boot.Tcp.Unreachable = true;
    ConnectUntilFirstPing();
    Boot.RunFor(5);
    EXPECT_FALSE(Run.IsDone());
    const int pings = Boot.Tcp.Count(EHit::PingRequest);
    // About one a second, the first at once; never more. Each refusal comes back from the transport's thread, whose
    // latency a loaded machine stretches against the test's fast frames, so fewer may come back in time.
    EXPECT_GE(pings, 2);
    EXPECT_LE(pings, 6);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), 0);

    Boot.Tcp.Unreachable = false;
    ASSERT_TRUE(Boot.RunUntil([this] { return Run.IsDone(); }, 60));
    EXPECT_EQ(Connected, 1);
}

TEST_F(CServerConnectionTest, WithoutTryReconnectADownServerIsNotPingedAgain)
{
    Boot.World.ServerConfig.SetTryReconnect(false);
    Boot.Tcp.Unreachable = true;
    ConnectUntilFirstPing();
    Boot.RunFor(5);
    EXPECT_FALSE(Run.IsDone());
    EXPECT_EQ(Boot.Tcp.Count(EHit::PingRequest), 1);
}

/// An exit that only counts: the real one takes the whole game down over the next frames.
class CCountingExit final : public OrvaneEngine::IExitAppHandler
{
public:
    bool IsExiting() const override { return Exits > 0; }
    void ExitApp() override { ++Exits; }
    int Exits = 0;
};

TEST_F(CServerConnectionTest, AfterALostSessionTheGameReconnectsEveryThreeSecondsUntilAnswered)
{
    CLockstepScope lockstep;
    ASSERT_TRUE(Connect(60));
    const int connects = Boot.Tcp.Count(EHit::ConnectRequest);
    Refusals = 2;
    // The server refused the session: ServerConnected falls back to ServerReachable.
    Boot.Get<CConnectionStatus>().NotifyServerDisconnected();
    const double start = Boot.World.Scheduler.UnscaledTime();
    ASSERT_TRUE(Boot.RunUntil([this] { return Boot.Get<CConnectionStatus>().Status() == EConnectionStatus::ServerConnected; }, 30));
    const double took = Boot.World.Scheduler.UnscaledTime() - start;
    EXPECT_GE(took, 6.0) << "two pauses of 3 s";
    EXPECT_LT(took, 6.5);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), connects + 3);
    EXPECT_TRUE(Boot.Get<CConnectionStatusProvider>().ServerConnectionEstablished());
    EXPECT_EQ(Connected, 1) << "only the boot's connection announces itself";

    Boot.RunFor(10);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), connects + 3) << "a connection made stops asking";
}

TEST_F(CServerConnectionTest, AConnectQueuedBehindASecondRefusedSessionRequestStaysQueuedAndConnects)
{
    CLockstepScope lockstep;
    ASSERT_TRUE(Connect(60));
    const int connects = Boot.Tcp.Count(EHit::ConnectRequest);
    auto& status = Boot.Get<CConnectionStatus>();
    TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};

    // The server has dropped the session. A change is refused; its sender tries again as soon as it hears of it, before
    // the connect flow does, so the second change waits ahead of the connect and is refused in its turn.
    Answers.SessionRefusals = 2;
    auto& builder = Boot.Get<CHitBuilder>();
    builder.GetBuilder(std::make_shared<ServerData::CModifiedDataBatchRequest>())
        .SetExecuteImmediately()
        .SetOnFail([&](EErrorCode) { builder.GetBuilder(std::make_shared<ServerData::CModifiedDataBatchRequest>()).BuildAndSend(); })
        .BuildAndSend();
    ASSERT_TRUE(Boot.RunUntil([&] { return status.Status() != EConnectionStatus::ServerConnected; }, 30))
        << "the first refusal drops the session";
    const double start = Boot.World.Scheduler.UnscaledTime();
    ASSERT_TRUE(Boot.RunUntil([&] { return status.Status() == EConnectionStatus::ServerConnected; }, 30));

    EXPECT_EQ(Boot.Tcp.Count(EHit::ModifiedDataBatchRequest), 2) << "both changes were refused";
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), connects + 1) << "the queued connect left after the second refusal";
    EXPECT_LT(Boot.World.Scheduler.UnscaledTime() - start, CServerConnectionHandler::ReconnectInterval) << "without a retry's pause";
    EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, ""), 0) << "no request was lost";
    EXPECT_TRUE(Boot.Get<CConnectionStatusProvider>().ServerConnectionEstablished());
}

TEST_F(CServerConnectionTest, AGameResetEndsTheReconnectionSoTheNextBootConnectsAlone)
{
    CLockstepScope lockstep;
    ASSERT_TRUE(Connect(60));
    Refusals = 1000;
    Boot.Get<CConnectionStatus>().NotifyServerDisconnected();
    const int before = Boot.Tcp.Count(EHit::ConnectRequest);
    ASSERT_TRUE(Boot.RunUntil([&] { return Boot.Tcp.Count(EHit::ConnectRequest) == before + 2; }, 10)) << "the reconnection runs";

    // What a restart does first: the running game's token is cancelled and replaced.
    Boot.Cts.Reset();
    Boot.RunFor(1);
    const int atReset = Boot.Tcp.Count(EHit::ConnectRequest);
    Boot.RunFor(10);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), atReset) << "the reset ended the reconnection";

    Refusals = 0;
    ASSERT_TRUE(Connect(60));
    EXPECT_FALSE(Run.IsFaulted());
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), atReset + 1) << "the next boot's connect step is the only one asking";
    EXPECT_EQ(Connected, 2);
}

TEST_F(CServerConnectionTest, ABadVersionShowsItsDialogAndTheConnectWaitsForItToClose)
{
    std::vector<CBadGameVersionDialogSignal> dialogs;
    Boot.World.Bus.Subscribe<CBadGameVersionDialogSignal>(Scope,
                                                          [&](const CBadGameVersionDialogSignal& signal) { dialogs.push_back(signal); });

    // A verdict of None goes straight on.
    ASSERT_TRUE(Connect(60));
    EXPECT_TRUE(dialogs.empty());

    // A verdict in the answer: nothing after the check is applied until the dialog closes.
    Answers.Verdict = ServerData::EBadGameVersionResponse::ForceUpdate;
    StartConnecting();
    ASSERT_TRUE(Boot.RunUntil([&] { return !dialogs.empty(); }, 60));
    EXPECT_EQ(dialogs[0].BadGameVersionResponse, ServerData::EBadGameVersionResponse::ForceUpdate);
    Boot.RunFor(5);
    EXPECT_FALSE(Run.IsDone());
    EXPECT_EQ(Connected, 1);
    ASSERT_TRUE(dialogs[0].OnDialogClosed);
    dialogs[0].OnDialogClosed();
    ASSERT_TRUE(Boot.RunUntil([this] { return Run.IsDone(); }, 5));
    EXPECT_EQ(Connected, 2);

    // The server refuses the version itself: the store has no update, so the dialog forces one, and nothing of the
    // refused connect is applied.
    Answers.Verdict = ServerData::EBadGameVersionResponse::None;
    Answers.Refusal = EHit::BadGameVersionResponse;
    Refusals = 1;
    dialogs.clear();
    StartConnecting();
    ASSERT_TRUE(Boot.RunUntil([&] { return !dialogs.empty(); }, 60));
    Boot.RunFor(5);
    for (const auto& dialog : dialogs)
    {
        EXPECT_EQ(dialog.BadGameVersionResponse, ServerData::EBadGameVersionResponse::ForceUpdate);
    }
    EXPECT_FALSE(Run.IsDone());
    EXPECT_EQ(Connected, 2);
}

TEST_F(CServerConnectionTest, AnAccountAwaitingDeletionClosesTheGameAndAppliesNothing)
{
    CCountingExit exit;
    Boot.Get<CServerConnectionHandler>().Inject(&exit, nullptr);
    Answers.DeletionPending = true;
    StartConnecting();
    ASSERT_TRUE(Boot.RunUntil([&] { return exit.Exits > 0; }, 60));
    EXPECT_EQ(exit.Exits, 1);
    EXPECT_EQ(Boot.Tcp.Count(EHit::ConnectRequest), 1);
    EXPECT_EQ(Boot.Tcp.Count(EHit::CancelAccountDeletionRequest), 0) << "the player kept the deletion";
    EXPECT_FALSE(Run.IsDone());
    EXPECT_EQ(Connected, 0);
    EXPECT_FALSE(Boot.Get<CServerTime>().IsInitialized());
    EXPECT_NE(Boot.Get<CConnectionStatusProvider>().Status(), EConnectionStatus::ServerConnected);
}

TEST(CServerPingHandlerTest, PingsAskedForWithinASecondFoldIntoOneTrailingPing)
{
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    auto& ping = boot.Get<CServerPingHandler>();
    // The answers come from the transport's thread, which a loaded machine may hold up, so they are awaited in frames
    // that take no game time; every wait in game time is measured from the moment the first ping went out, as the
    // handler's own interval is.
    const double sent = boot.World.Scheduler.UnscaledTime();
    const auto runUntilSinceSent = [&](double seconds) { boot.RunFor(sent + seconds - boot.World.Scheduler.UnscaledTime()); };

    auto first = ping.TryPingServerAsync();
    ASSERT_TRUE(boot.AwaitAnswer([&] { return first.IsDone(); }));
    EXPECT_TRUE(first.Result());

    runUntilSinceSent(0.6);
    auto second = ping.TryPingServerAsync();
    ASSERT_TRUE(second.IsDone()) << "answers the last outcome at once";
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(ping.IsTrailingPingScheduled());
    auto third = ping.TryPingServerAsync();
    EXPECT_TRUE(third.IsDone());
    EXPECT_EQ(boot.Tcp.Count(EHit::PingRequest), 1);

    runUntilSinceSent(0.95);
    EXPECT_EQ(boot.Tcp.Count(EHit::PingRequest), 1);
    runUntilSinceSent(1.05);
    EXPECT_FALSE(ping.IsTrailingPingScheduled()) << "one ping a second after the first";
    EXPECT_TRUE(boot.AwaitAnswer([&] { return boot.Tcp.Count(EHit::PingRequest) == 2; }));
    boot.RunFor(2);
    EXPECT_EQ(boot.Tcp.Count(EHit::PingRequest), 2);
}

TEST(CServerPingHandlerTest, APingAskedForWhileOneIsInFlightAnswersThePreviousOutcome)
{
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    std::atomic<bool> release = false;
    boot.Tcp.SetAnswer(
        [&release](const ServerData::IHit&)
        {
            while (!release)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return std::make_shared<ServerData::CPingResponse>();
        });
    auto& ping = boot.Get<CServerPingHandler>();
    auto first = ping.TryPingServerAsync();
    boot.RunFor(0.1);
    ASSERT_FALSE(first.IsDone());
    auto second = ping.TryPingServerAsync();
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result()) << "nothing answered yet";
    EXPECT_FALSE(ping.IsTrailingPingScheduled());
    release = true;
    ASSERT_TRUE(boot.AwaitAnswer([&] { return first.IsDone(); }));
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(boot.Tcp.Count(EHit::PingRequest), 1);
}

TEST(CServerPingHandlerTest, APingAskedForWhileAFailingOneIsInFlightFollowsIt)
{
    CBootWorld boot;
    boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    std::atomic<bool> release = false;
    boot.Tcp.SetAnswer(
        [&release](const ServerData::IHit&) -> std::shared_ptr<ServerData::IHit>
        {
            while (!release)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            throw ServerData::CServerUnreachableException();
        });
    auto& ping = boot.Get<CServerPingHandler>();
    auto first = ping.TryPingServerAsync();
    boot.RunFor(0.1);
    ASSERT_FALSE(first.IsDone());
    auto second = ping.TryPingServerAsync();
    ASSERT_TRUE(second.IsDone());
    release = true;
    ASSERT_TRUE(boot.AwaitAnswer([&] { return first.IsDone(); }));
    EXPECT_FALSE(first.Result());
    EXPECT_TRUE(boot.RunUntil([&] { return boot.Tcp.Count(EHit::PingRequest) == 2; }, 60)) << "the request in flight is not lost";
    boot.RunFor(3);
    EXPECT_EQ(boot.Tcp.Count(EHit::PingRequest), 2) << "nobody asked during the second ping";
}

} // namespace
