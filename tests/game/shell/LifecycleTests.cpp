/*
 * Drives the application lifecycle handler and the midnight timer from outside and records the
 * signals they put on a bus. The first fixture broadcasts pause, focus and quit through a scene
 * manager, as the platform would, and counts what the handler passes on. The second moves the
 * device clock by hand and ticks the timer, so a midnight arrives when a test says so and not with
 * real time. Its last two tests add the daily reset handler and count the requests that reach a
 * scripted server. In both fixtures a handler has to be initialized before the events it should
 * react to.
 */
#include "platform/scene/SceneManager.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/RefreshTokenHits.h"
#include "data/net/hits/ShopHits.h"
#include "services/crash/FirebaseCrashlytics.h"
#include "services/crash/LocalCrashlytics.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/lifecycle/ApplicationLifecycleHandler.h"
#include "game/shell/lifecycle/DailyResetHandler.h"
#include "game/shell/lifecycle/MidnightTimeHandler.h"
#include "support/game/FakeGameModes.h"
#include "BootWorld.h"

#include <algorithm>
#include <iterator>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

class CLifecycleTest : public testing::Test
{
protected:
    CLifecycleTest()
    {
        // The scene owns the component, so the fixture keeps a plain pointer that is valid as long
        // as Scenes lives. Inject comes before Initialize, which has nothing to work with until
        // the bus and the modes are handed over.
        Handler = &Scenes.Create("Base").CreateObject("Lifecycle").AddComponent<CApplicationLifecycleHandler>();
        Handler->Inject(Boot.World.Bus, Logger, Modes, Crash);
        Handler->Initialize();
        Boot.World.Bus.Subscribe<CApplicationPauseSignal>(Scope, [this](const CApplicationPauseSignal&) { ++Paused; });
        Boot.World.Bus.Subscribe<CApplicationResumeSignal>(Scope, [this](const CApplicationResumeSignal&) { ++Resumed; });
        // The mode is kept and not just counted, so that a test can tell by pointer which mode the
        // signal carried.
        Boot.World.Bus.Subscribe<CApplicationQuitSignal>(Scope, [this](const CApplicationQuitSignal& signal)
                                                         { Quit.push_back(signal.CurrentGameModeData); });
    }

    // Members are built in this order and destroyed in reverse: Reports needs the folder of Boot,
    // and Crash needs Reports. Scope comes after Boot and so goes before the bus it subscribed on.
    CBootWorld Boot;
    Tessaro::CLocalCrashReports Reports{Boot.Folder};
    Tessaro::CFirebaseCrashlytics Crash{Reports};
    Platform::CSceneManager Scenes;
    OrvaneEngine::CLogger Logger;
    CFakeGameModes Modes;
    CApplicationLifecycleHandler* Handler = nullptr;
    CTestScope Scope;
    int Paused = 0;
    int Resumed = 0;
    std::vector<std::shared_ptr<IGameModeData>> Quit;
};

TEST_F(CLifecycleTest, PauseAndFocusAreDroppedWhileAModeLoadsButQuitAlwaysGoesWithTheCurrentMode)
{
    Scenes.BroadcastPause(true);
    Scenes.BroadcastPause(false);
    Scenes.BroadcastFocus(false);
    Scenes.BroadcastFocus(true);
    EXPECT_EQ(Paused, 1) << "unpausing sends nothing";
    EXPECT_EQ(Resumed, 1) << "the resume follows focus, and losing it sends nothing";

    // From this signal until the activation below the handler counts as loading. The mode sent
    // here is a new object, different from Modes.Current, which is what lets the quit check tell
    // the two apart.
    Boot.World.Bus.Send(CGameModeLoadStartedSignal(std::make_shared<CNullGameMode>()));
    Scenes.BroadcastPause(true);
    Scenes.BroadcastFocus(true);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(Resumed, 1);
    Scenes.BroadcastQuit();
    ASSERT_EQ(Quit.size(), 1u);
    EXPECT_EQ(Quit[0], Modes.Current) << "the old mode until the new one has loaded";

    // Activation ends the loading state, so the next pause gets through and the count goes from 1
    // to 2.
    Boot.World.Bus.Send(CGameModeActivatedSignal(Modes.Current));
    Scenes.BroadcastPause(true);
    EXPECT_EQ(Paused, 2);
}

TEST_F(CLifecycleTest, FocusChangesGoOnTheCrashTrailOnceCrashReportingRuns)
{
    // Sent before crash reporting is started, so this line must be missing from the trail. Without
    // it the test could not tell dropped changes from recorded ones.
    Scenes.BroadcastFocus(false);
    Crash.InitializeAsync().Forget();
    // Start-up was launched without waiting for it, so the world has to run until it reports
    // itself done; a focus change sent earlier could still be dropped.
    ASSERT_TRUE(Boot.RunUntil([&] { return Crash.IsInitialized(); }, 1));
    Scenes.BroadcastFocus(false);
    Scenes.BroadcastFocus(true);

    // The trail may hold lines from other sources, so just the focus lines are compared, in the
    // order they were written.
    std::vector<std::string> focus;
    std::ranges::copy_if(Reports.Trail(), std::back_inserter(focus),
                         [](const std::string& line) { return line.starts_with("Application focus"); });
    EXPECT_EQ(focus, (std::vector<std::string>{"Application focus: False", "Application focus: True"}))
        << "the change before start-up is dropped";
}

class CMidnightTest : public testing::Test
{
protected:
    CMidnightTest()
    {
        // The world has to be started before the timer is built, which is why the timer sits
        // behind a pointer and is made in the constructor body.
        Boot.World.Start();
        Boot.Get<CConnectionStatus>().Initialize();
        // Three hours ahead of UTC.
        static_cast<CLocalTime&>(Boot.Get<ILocalTime>()).SetTimeZoneOffsetInMs(3 * 3'600'000);
        // A bus of its own: the player world answers the local-midnight request already.
        _timer = std::make_unique<CMidnightTimeHandler>(Boot.Get<IServerTime>(), Boot.Get<ILocalTime>(), TimerBus,
                                                        Boot.Get<CConnectionStatusProvider>());
        TimerBus.Subscribe<CLocalTimeMidnightSignal>(Scope,
                                                     [this](const CLocalTimeMidnightSignal& s) { Local.push_back(s.MidnightLocalTime); });
        TimerBus.Subscribe<CServerTimeMidnightSignal>(Scope, [this](const CServerTimeMidnightSignal& s)
                                                      { Server.push_back(s.MidnightServerTime); });
    }

    CMidnightTimeHandler& Timer() { return *_timer; }
    // Takes an absolute time and moves the clock by the difference from now, so steps don't add up
    // errors. It ticks exactly once: whatever a test expects after it must come out of a single
    // tick.
    void AdvanceTo(std::int64_t unixMs)
    {
        Platform::CDeviceClock::Advance(std::chrono::milliseconds(unixMs - OrvaneEngine::CUnixTime::TimestampInMs()));
        Timer().Tick();
    }
    // Plays a successful connect, with dayRefreshMs as the absolute time of the server's next day
    // change. The response signal goes last, so that a listener on TimerBus finds the server time
    // and the session already in place.
    void ConnectServer(std::int64_t dayRefreshMs)
    {
        Boot.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs(), dayRefreshMs);
        Boot.Get<CUserAuth>().UpdateToken("session");
        Boot.Get<CConnectionStatus>().SetServerConnected();
        Boot.Get<CConnectionStatus>().NotifyServerReached();
        TimerBus.Send(CServerConnectResponseSignal());
    }

    CBootWorld Boot;
    OrvaneEngine::CRootEventBus TimerBus;
    CTestScope Scope;
    std::vector<STime> Local;
    std::vector<STime> Server;

private:
    // Declared after Boot and TimerBus, whose objects it was built with, so it is destroyed before
    // them.
    std::unique_ptr<CMidnightTimeHandler> _timer;
};

TEST_F(CMidnightTest, LocalMidnightFollowsTheDevicesZoneAndTheServersOnlyAnEstablishedConnection)
{
    constexpr std::int64_t hour = 3'600'000;
    // The world starts at 00:00 UTC, 03:00 local; the first local midnight is at 21:00 UTC.
    Timer().Initialize();
    // One second before 21:00 UTC it is 23:59:59 local, so nothing may fire yet.
    AdvanceTo(CPlayerWorld::StartUnixMs + 21 * hour - 1000);
    EXPECT_TRUE(Local.empty());
    AdvanceTo(CPlayerWorld::StartUnixMs + 21 * hour);
    ASSERT_EQ(Local.size(), 1u);
    // The signal's time includes the zone offset: 21 hours UTC plus 3 hours gives 24 hours after
    // the start.
    EXPECT_EQ(Local[0].InMilliseconds(), CPlayerWorld::StartUnixMs + 24 * hour) << "on the local scale";
    EXPECT_TRUE(Server.empty()) << "no server connection, no server midnight";

    // The server's day change passes while offline; the connection comes back 10 minutes later.
    ConnectServer(CPlayerWorld::StartUnixMs + 22 * hour);
    // The status signals go out on the world's bus, which the timer was not given; it learns of
    // the change through the connection provider.
    Boot.World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    AdvanceTo(CPlayerWorld::StartUnixMs + 22 * hour + 600'000);
    EXPECT_TRUE(Server.empty());
    Boot.World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    Timer().Tick();
    ASSERT_EQ(Server.size(), 1u);
    // A midnight that was missed while offline is reported with its own time, 22 hours, and not
    // with the 22 hours and 10 minutes at which it was delivered.
    EXPECT_EQ(Server[0].InMilliseconds(), CPlayerWorld::StartUnixMs + 22 * hour);
    // The next is a day later, and fires once.
    EXPECT_EQ(Timer().TargetServerTimeMidnight().InMilliseconds(), CPlayerWorld::StartUnixMs + 46 * hour);
    // The clock has not moved since the last tick, so a second signal here would mean that the
    // target was not moved on to 22 + 24 = 46 hours.
    Timer().Tick();
    EXPECT_EQ(Server.size(), 1u);
    AdvanceTo(CPlayerWorld::StartUnixMs + 46 * hour);
    EXPECT_EQ(Server.size(), 2u);

    // A clock moved on by days fires each midnight once, then aims at the next one from the new clock.
    const std::size_t before = Local.size();
    // Sixteen days and ten minutes after the start, which is 384 hours and 10 minutes. The local
    // count is compared with an earlier reading because the step to 46 hours also went past the
    // local midnight at 45 hours UTC.
    AdvanceTo(CPlayerWorld::StartUnixMs + 24 * 16 * hour + 600'000);
    EXPECT_EQ(Local.size(), before + 1);
    ASSERT_EQ(Server.size(), 3u);
    // The one signal carries the target that was pending before the jump, 46 + 24 = 70 hours.
    EXPECT_EQ(Server[2].InMilliseconds(), CPlayerWorld::StartUnixMs + 70 * hour);
    // A timer that caught up on the skipped days one per tick would show it here, since the clock
    // stands still during these ticks.
    for (int frame = 0; frame < 20; ++frame)
    {
        Timer().Tick();
    }
    EXPECT_EQ(Local.size(), before + 1);
    EXPECT_EQ(Server.size(), 3u) << "one server midnight for the days skipped";
    // The server's day changes at 22 hours, so the last change before the new clock was at 382
    // hours and the next is at 384 + 22 = 406.
    EXPECT_EQ(Timer().TargetServerTimeMidnight().InMilliseconds(), CPlayerWorld::StartUnixMs + (16 * 24 + 22) * hour);
}

TEST_F(CMidnightTest, TheServerMidnightIsAskedForOnlyOnceTheServerTimeIsKnown)
{
    Timer().Initialize();
    // Until the server has been reached the request throws and gives no made-up time. The inner
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((TimerBus.ProcessTask<CGetServerMidnightRequest, CGetServerMidnightResponse>(CGetServerMidnightRequest())),
                 std::logic_error);
    ConnectServer(CPlayerWorld::StartUnixMs + 3'600'000);
    const auto answer = TimerBus.ProcessTask<CGetServerMidnightRequest, CGetServerMidnightResponse>(CGetServerMidnightRequest());
    EXPECT_EQ(answer.value().MidnightServerTime.InMilliseconds(), CPlayerWorld::StartUnixMs + 3'600'000);
}

TEST_F(CMidnightTest, EachServerMidnightAsksTheServerForTheDaysOffers)
{
    // The reset handler listens on TimerBus, the bus on which the timer announces its midnights;
    // that shared bus is the whole link between the two.
    CDailyResetHandler reset(Boot.Get<IHitDispatcher>(), Boot.Cts, Boot.Get<CHitBuilder>(), TimerBus, Boot.Get<CUser>(),
                             Boot.Get<CServerErrorHandler>());
    reset.Initialize();
    Boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    Boot.Tcp.SetAnswer([](const ServerData::IHit&) { return std::make_shared<ServerData::CDailyResetResponse>(); });
    Timer().Initialize();
    ConnectServer(CPlayerWorld::StartUnixMs + 3'600'000);
    AdvanceTo(CPlayerWorld::StartUnixMs + 3'600'000);
    // 86,400,000 ms is 24 hours, so this lands exactly on the second server midnight.
    AdvanceTo(CPlayerWorld::StartUnixMs + 3'600'000 + 86'400'000);
    EXPECT_TRUE(Boot.AwaitAnswer([&] { return Boot.Tcp.Count(ServerData::EHit::DailyResetRequest) == 2; }));
}

TEST_F(CMidnightTest, AResetRefusedForALapsedSessionIsAskedAgainOnceANewSessionIsEstablished)
{
    // The bus the connection status reports on is the one the reset listens to.
    CDailyResetHandler reset(Boot.Get<IHitDispatcher>(), Boot.Cts, Boot.Get<CHitBuilder>(), Boot.World.Bus, Boot.Get<CUser>(),
                             Boot.Get<CServerErrorHandler>());
    reset.Initialize();
    Boot.Get<ServerData::CTcpEndPoint>().Init(ServerData::EServerType::Master, Platform::CIpAddress::Loopback(), 1800);
    int asked = 0;
    Boot.Tcp.SetAnswer(
        [&](const ServerData::IHit& hit) -> std::shared_ptr<ServerData::IHit>
        {
            // Hits other than the reset, such as a token refresh, get a valid answer too, so that
            // they can't disturb the count of resets.
            if (hit.HitId() != static_cast<std::int32_t>(ServerData::EHit::DailyResetRequest))
            {
                return std::make_shared<ServerData::CRefreshTokenResponse>();
            }
            // The first reset is refused for its token and the later ones succeed. The success
            // carries an offers object, which the last check of the test looks for in the user.
            if (++asked == 1)
            {
                return std::make_shared<ServerData::CInvalidCommunicationTokenResponse>();
            }
            return std::make_shared<ServerData::CDailyResetResponse>(ServerData::COffersDto());
        });
    ConnectServer(CPlayerWorld::StartUnixMs + 3'600'000);
    reset.SendDailyResetRequest();
    auto& status = Boot.Get<CConnectionStatus>();
    ASSERT_TRUE(Boot.AwaitAnswer([&] { return !status.ServerConnected(); }))
        << "the refused session is handed to the error handler, whose fall to a reachable server has the game connect again";
    // The refused request stays owed and is not repeated straight away: the count is still 1 until
    // a new session exists.
    EXPECT_TRUE(reset.IsResetOwed());
    EXPECT_EQ(Boot.Tcp.Count(ServerData::EHit::DailyResetRequest), 1);

    // The connect flow's new session.
    status.SetStatus(EConnectionStatus::ServerReachable);
    // No one calls SendDailyResetRequest a second time; the new connection alone has to bring the
    // owed request out.
    status.SetServerConnected();
    ASSERT_TRUE(Boot.AwaitAnswer([&] { return !reset.IsResetOwed(); }));
    EXPECT_EQ(Boot.Tcp.Count(ServerData::EHit::DailyResetRequest), 2);
    EXPECT_TRUE(Boot.Get<CUser>().Offers().OffersAreSet()) << "the second answer's offers are taken";
}

} // namespace
