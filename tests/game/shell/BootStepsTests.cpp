/*
 * Runs the early boot steps against a world whose transport and cloud database are in memory:
 * service start-up, the wait for the internet, loading a damaged save and choosing the server
 * endpoint. Each test prepares the device state, files or records first, starts one step, then
 * turns frames until its task is done or a time limit passes. Results are read back from what the
 * step leaves behind, such as initialised services, funnel lines, files on disk and log entries.
 * Time limits count unscaled time, so they still run out while a test holds the game clock at
 * zero.
 */
#include "platform/device/Files.h"
#include "services/auth/FacebookService.h"
#include "services/cloud/FirebaseInstallationHandler.h"
#include "services/crash/CrashlyticsKeys.h"
#include "services/crash/FirebaseCrashlytics.h"
#include "services/crash/LocalCrashlytics.h"
#include "services/notifications/Messaging.h"
#include "services/notifications/NotificationPermissionHandler.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveLoadResult.h"
#include "game/save/UserDataHandler.h"
#include "game/shell/PersistentSprites.h"
#include "game/shell/boot/FetchSavedDataHandler.h"
#include "game/shell/boot/SaveLoaderThread.h"
#include "game/shell/boot/ServiceConnectionThread.h"
#include "support/LogCapture.h"
#include "support/services/InstantPurchasing.h"
#include "support/services/RecordingSingular.h"
#include "BootWorld.h"

using namespace Morvik;
using namespace MorvikTest;

namespace
{

/// A remote configuration whose fetch answers after a given time, or never.
class CSlowRemoteConfig final : public IRemoteConfig
{
public:
    Platform::CTask<> TryFetchAsync(float timeoutInSecs) override
    {
        ++Fetches;
        // The fetch gives up at its own limit, as the service's does.
        co_await Platform::DelayUnscaled(std::min<double>(AnswerAfter, timeoutInSecs));
    }
    // Counted so that a test can tell a fetch that was merely answered from one whose data was
    // also put to use.
    Platform::CTask<> TryActivateFetchedDataAsync() override
    {
        ++Activations;
        co_return;
    }
    Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey) const override { return Tessaro::SRemoteConfigValue("", ""); }

    // The wait is the smaller of this and the caller's limit. With 7 here, the test's 5 s wait
    // plus 0.5 s of frames is enough only because the caller's limit cuts the fetch short.
    double AnswerAfter = 0;
    int Fetches = 0;
    int Activations = 0;
};

// Adds to the boot world the services that only the connection thread needs. Bindings are made in
// the constructor, before a test resolves anything from the container.
class CServiceStartupTest : public testing::Test
{
protected:
    CServiceStartupTest()
    {
        auto& c = Boot.World.Container;
        // A copy, captured by value, so the factory does not depend on this local when the
        // container calls it later.
        const std::filesystem::path folder = Boot.Folder;
        c.Bind<Tessaro::CLocalCrashReports>()
            .FromFactory([folder](Platform::CContainer&) { return std::make_unique<Tessaro::CLocalCrashReports>(folder); })
            .AsSingle();
        // Bound under the interface and the concrete type together: the start-up works through the
        // interface while the tests ask the concrete type whether it was initialised, and both
        // must reach one instance.
        c.Bind<OrvaneEngine::ICrashlytics, Tessaro::CFirebaseCrashlytics>().To<Tessaro::CFirebaseCrashlytics>().AsSingle();
        c.Bind<Tessaro::CCrashlyticsKeys>().AsSingle();
        c.Bind<Tessaro::CFirebaseInstallationHandler>().AsSingle();
        c.Bind<Tessaro::IMessaging>().To<Tessaro::CFirebaseMessaging>().AsSingle();
        c.Bind<Tessaro::INotificationPermissionHandler, Tessaro::CLocalNotificationPermissionHandler>()
            .To<Tessaro::CLocalNotificationPermissionHandler>()
            .AsSingle();
        c.Bind<Tessaro::IPurchasing, TestSupport::CInstantPurchasing>().To<TestSupport::CInstantPurchasing>().AsSingle();
        c.Bind<CServiceConnectionThread>().AsTransient();
        // Subscribed once for the whole fixture, so the count runs on from case to case until a
        // test resets it.
        Boot.World.Bus.Subscribe<CRemoteConfigFetchedSignal>(Scope, [this](const CRemoteConfigFetchedSignal&) { ++Fetched; });
    }

    /// The service start-up over the slow configuration in place of the player world's.
    CServiceConnectionThread& Services()
    {
        // Only creates the thread. The slow configuration reaches it through the Inject call the
        // test makes afterwards.
        auto& services = Boot.World.Container.Create<CServiceConnectionThread>();
        return services;
    }

    CBootWorld Boot;
    // Declared after the boot world, so the subscription's owner is destroyed while the bus still
    // exists.
    CTestScope Scope;
    int Fetched = 0;
};

TEST_F(CServiceStartupTest, TheBootWaitsForTheRemoteConfigurationAtMostFiveSecondsOfRealTime)
{
    struct SCase
    {
        double AnswerAfter;
        double BootWaits;
    };
    // At once (the local service answers at once), after 3 s, and a fetch that would take 7 s.
    for (const SCase& test : {SCase{0, 0}, SCase{3, 3}, SCase{7, 5}})
    {
        SCOPED_TRACE(test.AnswerAfter);
        Fetched = 0;
        // Lives for one case only; the extra half second of frames below lets a late fetch finish
        // before it goes out of scope.
        CSlowRemoteConfig remote;
        remote.AnswerAfter = test.AnswerAfter;
        // The game clock is stopped: the limit is real time.
        Boot.World.Scheduler.SetTimeScale(0);
        auto& services = Services();
        services.Inject(Boot.Get<Tessaro::INotificationPermissionHandler>(), Boot.Get<Tessaro::CFirebaseInstallationHandler>(),
                        Boot.Get<CInternetReachabilityThread>(), Boot.Get<CAnalyticsTechnicalFunnel>(),
                        Boot.Get<Tessaro::IFacebookService>(), Boot.Get<Tessaro::CCrashlyticsKeys>(), Boot.Database, remote,
                        Boot.Get<CAppAttHandler>(), Boot.Get<OrvaneEngine::ICrashlytics>(), Boot.Cts, Boot.Get<Tessaro::IPurchasing>(),
                        Boot.Get<Tessaro::IMessaging>(), Boot.Get<OrvaneEngine::IAnalytics>(), Boot.Get<Tessaro::ISingular>(),
                        Boot.World.Bus);
        const double start = Boot.World.Scheduler.UnscaledTime();
        auto wait = services.TryFetchRemoteConfigAsync();
        // The result is not checked here: a wait that never ends stops at 10 s and fails the time
        // comparison below.
        Boot.RunUntil([&] { return wait.IsDone(); }, 10);
        // The tolerance is three frames of 1/60 s, as the end of a wait is noticed only between
        // frames.
        EXPECT_NEAR(Boot.World.Scheduler.UnscaledTime() - start, test.BootWaits, 0.05);
        // Fetched and activated before the boot goes on, or soon after when the limit released it first.
        Boot.RunFor(0.5);
        EXPECT_EQ(Fetched, 1);
        EXPECT_EQ(remote.Activations, 1);
        Boot.World.Scheduler.SetTimeScale(1);
    }
}

TEST_F(CServiceStartupTest, WithoutTheInternetOnlyTheSafeServicesStart)
{
    // This setting is global to the device, not to this world; the boot world's destructor clears
    // it for the next test.
    Platform::CDevice::ForceNetworkReachability(Platform::ENetworkReachability::NotReachable);
    auto& services = Boot.Get<CServiceConnectionThread>();
    services.Start();
    Boot.RunFor(1);
    EXPECT_TRUE(Boot.Get<Tessaro::CLocalNotificationPermissionHandler>().IsPermissionRequested());
    EXPECT_FALSE(Boot.Get<TestSupport::CInstantPurchasing>().IsInitialized());
    // The flow halts between these steps and InternetReachable, which matches purchasing still
    // being uninitialised.
    EXPECT_EQ(Boot.FunnelSteps("ServiceTechnicalFlow"), (std::vector<std::string>{"Start", "SafeServicesInitialized"}));
    EXPECT_TRUE(Boot.Get<Tessaro::CFirebaseCrashlytics>().IsInitialized());
    const auto keys = Boot.Get<Tessaro::CLocalCrashReports>().CustomKeys();
    ASSERT_NE(keys.Find("InstallMode"), nullptr) << "device keys are set";
    EXPECT_EQ(*keys.Find("InstallMode"), "DeveloperBuild");

    Platform::CDevice::ForceNetworkReachability(std::nullopt);
    // The limit is generous because the reachability wait pauses 5 s between its checks, so the
    // return of the network is not noticed at once.
    ASSERT_TRUE(Boot.RunUntil([&] { return Boot.Get<TestSupport::CInstantPurchasing>().IsInitialized(); }, 60));
    // Purchasing is just one of the services, so a dozen more frames let the others and the last
    // funnel step arrive.
    Boot.RunFor(0.2);
    EXPECT_TRUE(Boot.Get<Tessaro::CLocalFacebookService>().IsInitialized());
    EXPECT_TRUE(Boot.Get<MorvikTest::CRecordingSingular>().IsInitialized());
    EXPECT_EQ(Boot.FunnelSteps("ServiceTechnicalFlow"),
              (std::vector<std::string>{"Start", "SafeServicesInitialized", "InternetReachable", "ServicesInitialized"}));
}

TEST(CInternetWaitTest, CallersOfOneInstanceShareItsWaitAndADoneWaitIsNotReused)
{
    CBootWorld boot;
    Platform::CDevice::ForceNetworkReachability(Platform::ENetworkReachability::NotReachable);
    auto& thread = boot.Get<CInternetReachabilityThread>();
    auto first = thread.GetInternetConnectionTask();
    // Compares the task pointers themselves: a second caller gets the same wait, not merely an
    // equal one.
    EXPECT_EQ(thread.GetInternetConnectionTask(), first);
    EXPECT_NE(boot.Get<CInternetReachabilityThread>().GetInternetConnectionTask(), first) << "another instance waits on its own";
    // A stopped game clock stretches the 5 s pauses.
    boot.World.Scheduler.SetTimeScale(0);
    Platform::CDevice::ForceNetworkReachability(std::nullopt);
    boot.RunFor(8);
    EXPECT_FALSE(first->IsDone());
    boot.World.Scheduler.SetTimeScale(1);
    const double resumed = boot.World.Scheduler.UnscaledTime();
    ASSERT_TRUE(boot.RunUntil([&] { return first->IsDone(); }, 30));
    // No frame ran before the clock was stopped, and 8 s at scale zero used up none of the pause,
    // so the full 5 s is still to come.
    EXPECT_GE(boot.World.Scheduler.UnscaledTime() - resumed, 5) << "the pause ran only while the clock ran";
    EXPECT_NE(thread.GetInternetConnectionTask(), first);
}

TEST(CSavedDataFetchTest, AnUnreadableSaveIsKeptAsideAndANewPlayerStartsWithoutLosingIt)
{
    CBootWorld boot;
    auto& c = boot.World.Container;
    c.Bind<CSaveLoaderThread>().AsTransient();
    c.Bind<CFetchSavedDataHandler>().AsSingle();
    const auto save = boot.Folder / "save.json";
    // Long enough to be a real file and compared whole later, so a truncated or rewritten copy
    // would show.
    const std::string garbage(300, '\x5a');
    Platform::WriteFile(save, garbage);

    auto fetch = boot.Get<CFetchSavedDataHandler>().Fetch();
    ASSERT_TRUE(boot.RunUntil([&] { return fetch.IsDone(); }, 1));
    // An unreadable save is an expected outcome, not a fault that would end the boot.
    EXPECT_FALSE(fetch.IsFaulted());
    // The file is moved rather than copied; if it stayed, the next save would overwrite it.
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(Platform::ReadFile(boot.Folder / "save.unreadable.json"), garbage);

    // The new player's first write makes a fresh save beside the kept one.
    boot.World.Start();
    boot.Get<CAutoSaver>().Tick();
    // The file may be checked only once the write has finished.
    boot.Get<CSaveGameHandler>().WaitForWrite();
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_TRUE(std::filesystem::exists(boot.Folder / "save.unreadable.json"));

    // Should that save be damaged too, the next start keeps it beside the first kept copy, not over it.
    Platform::WriteFile(save, "damaged again");
    // The loader is bound as transient, so this is a fresh one, as on a new launch, while the
    // fetch handler is a single that has already run.
    auto again = boot.Get<CSaveLoaderThread>().Start();
    ASSERT_TRUE(boot.RunUntil([&] { return again.IsDone(); }, 1));
    EXPECT_EQ(Platform::ReadFile(boot.Folder / "save.unreadable.json"), garbage);
    // A number is added when the plain name is taken, so both damaged saves survive.
    EXPECT_EQ(Platform::ReadFile(boot.Folder / "save.unreadable.1.json"), "damaged again");
}

TEST(CSavedDataFetchTest, ACancelledBootLeavesTheSaveWhereItIs)
{
    CBootWorld boot;
    auto& c = boot.World.Container;
    c.Bind<CSaveLoaderThread>().AsTransient();
    c.Bind<CFetchSavedDataHandler>().AsSingle();
    const auto save = boot.Folder / "save.json";
    Platform::WriteFile(save, std::string(300, '\x5a'));
    // Cancelled before the fetch begins, so the loader must not take the interruption for a
    // damaged save.
    boot.Cts.Cancel();
    auto fetch = boot.Get<CFetchSavedDataHandler>().Fetch();
    // How the cancelled fetch ends is left open; only the files matter here.
    boot.RunUntil([&] { return fetch.IsDone(); }, 1);
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_FALSE(std::filesystem::exists(boot.Folder / "save.unreadable.json"));
}

TEST(CServerEndpointTest, TheRecordOfThisVersionChoosesTheServerElseProductionOfTheAssignedInstance)
{
    struct SCase
    {
        const char* Name;
        std::string Record;
        ServerData::EServerType Type;
        int Port;
        ServerData::EServerInstance Instance;
        bool LogsError;
    };
    // The fallback port depends on the instance: Master is 1800 on A and 1850 on B. The bad
    // address case therefore ends on 1850, with neither the type nor the port 1810 of its record.
    const std::vector<SCase> cases{
        {"approval record", R"({"ServerType": 3, "ServerInstance": 1, "Ip": "127.0.0.1", "Port": 1810})", ServerData::EServerType::Approval,
         1810, ServerData::EServerInstance::B, false},
        {"no record", "", ServerData::EServerType::Master, 1800, ServerData::EServerInstance::A, false},
        // The instance is taken before the address fails, so the fallback is that instance's server.
        {"bad address", R"({"ServerType": 3, "ServerInstance": 1, "Ip": "not an address", "Port": 1810})", ServerData::EServerType::Master,
         1850, ServerData::EServerInstance::B, true},
        {"not JSON", "{ServerType", ServerData::EServerType::Master, 1800, ServerData::EServerInstance::A, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // A new world for each case, since the endpoint and the assigned instance are singles and
        // B from one case would carry over to the next.
        CBootWorld boot;
        TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
        if (!test.Record.empty())
        {
            // The key must match the path the fake database joins, with a slash before each
            // segment.
            boot.Database.Records["/ServerConfig/4_12_0"] = test.Record;
        }
        auto& init = boot.Get<CServerEndpointInitThread>();
        auto start = init.StartAsync();
        ASSERT_TRUE(boot.RunUntil([&] { return start.IsDone(); }, 1));
        EXPECT_TRUE(init.IsInitialized());
        const auto endpoint = boot.Get<ServerData::CTcpEndPoint>().Snapshot();
        EXPECT_EQ(endpoint.ServerType, test.Type);
        EXPECT_EQ(endpoint.Port, test.Port);
        EXPECT_EQ(boot.Get<IAssignedServerInstanceProvider>().Instance(), test.Instance);
        // Checked both ways: a missing record is normal and must log no error, while one that
        // cannot be used must.
        EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, "endpoint record") > 0, test.LogsError);
    }
}

TEST(CServerEndpointTest, ADevelopmentConfigTakesTheBuiltInTableAndReadsNoRecord)
{
    CBootWorld boot;
    // Set before the endpoint step starts, as the type decides whether the database is asked at
    // all.
    boot.World.ServerConfig.SetServerType(ServerData::EServerType::Develop);
    auto& init = boot.Get<CServerEndpointInitThread>();
    auto start = init.StartAsync();
    ASSERT_TRUE(boot.RunUntil([&] { return start.IsDone(); }, 1));
    EXPECT_EQ(boot.Get<ServerData::CTcpEndPoint>().Port(), 1820);
    // The fake notes every path it is asked for, found or not, so an empty list proves that no
    // lookup was made.
    EXPECT_TRUE(boot.Database.Paths.empty());
}

} // namespace
