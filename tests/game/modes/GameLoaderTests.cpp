#include "platform/core/tasks/ReportedFailure.h"
#include "support/LogCapture.h"
#include "ModesFixture.h"

namespace ModesTests
{

namespace
{

/// A mode that no game-mode config describes: its load fails.
class CUnconfiguredMode final : public IGameModeData
{
public:
    EGameMode Id() const override { return EGameMode::GamePlay; }
    std::vector<ESceneId> AdditionalScenes() const override { return {}; }
    Platform::CTask<> StartAsync(OrvaneEngine::IEventBus&, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
};

} // namespace

TEST_F(CModesTest, TheFirstLoadShowsTheTitleAtOnceAndSendsNoDeactivation)
{
    auto load = Load(std::make_shared<CMainMenuGameMode>());
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_EQ(Log, (std::vector<std::string>{"load started", "bundles loaded", "scene loaded Base", "scene loaded MainMenu", "loaded",
                                             "activated (locked)"}));
    EXPECT_EQ(Screen.Calls, (std::vector<std::string>{"instant LoadGameScreen", "hide"}));
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::MainMenu));
    EXPECT_FALSE(Events->IsInputLocked());
}

TEST_F(CModesTest, LeavingForThePlaceholderDropsTheModesScenesAndTheNextLoadIsAFirstOneAgain)
{
    (void)Load(std::make_shared<CMainMenuGameMode>());
    Log.clear();
    Screen.Calls.clear();
    (void)Load(std::make_shared<CNullGameMode>());
    EXPECT_EQ(Log, (std::vector<std::string>{"load started", "deactivated MainMenu for None", "bundles loaded", "scene unloaded MainMenu",
                                             "loaded", "activated (locked)"}));
    EXPECT_EQ(Screen.Calls, (std::vector<std::string>{"show LoadSceneScreen", "hide"}));
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::None));
    EXPECT_EQ(SceneManager.LoadedScenes(), std::vector<std::string>{"Base"});
    Screen.Calls.clear();
    (void)Load(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Screen.Calls.front(), "instant LoadGameScreen");
}

TEST_F(CModesTest, FailedBundleDownloadsAreTriedAgainUntilTheyWork)
{
    Downloader.Failures = 3;
    (void)Load(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Downloader.Attempts, 4);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "bundles loaded"), 1);
}

TEST_F(CModesTest, WithoutTheLoadingScreenNothingIsShownOrHeld)
{
    bool collected = false;
    Bus.Subscribe<CCollectLoadingHoldsSignal>([&collected](const CCollectLoadingHoldsSignal&) { collected = true; });
    (void)Load(std::make_shared<CMainMenuGameMode>(), false);
    EXPECT_TRUE(Screen.Calls.empty());
    EXPECT_FALSE(collected);
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::MainMenu));
}

TEST_F(CModesTest, AHoldThatNeverEndsKeepsTheCurtainUpForThreeRealSecondsEvenWithTheClockStopped)
{
    Platform::CCompletionSource<> never;
    Bus.Subscribe<CCollectLoadingHoldsSignal>(
        [&never](const CCollectLoadingHoldsSignal& signal)
        {
            signal.AddHold([](Platform::CCompletionSource<> source) -> Platform::CTask<> { co_await source.Wait(); }(never));
        });
    Scheduler.SetTimeScale(0.0f);
    auto load = Loader.LoadGameModeAsync(std::make_shared<CMainMenuGameMode>(), true);
    Frames(10);
    EXPECT_EQ(std::count(Screen.Calls.begin(), Screen.Calls.end(), "hide"), 0);
    for (int i = 0; i < 60 * 3 && !load.IsDone(); ++i)
    {
        Frame();
    }
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Screen.Calls.back(), "hide");
    EXPECT_FALSE(never.IsDone());
    Scheduler.SetTimeScale(1.0f);
    // The hold is let go at last, so its task ends rather than waiting past the test.
    never.SetResult();
    Frames(2);
}

// A load that fails must not leave the player behind a full-screen lock, nor on a screen without a way out: the old
// mode is gone by then, so the failure ends on the missing-files screen, whose quit button works. A caller that
// awaits the load still learns that it failed.
TEST_F(CModesTest, AFailedLoadLetsGoOfTheLockAndEndsOnTheMissingFilesScreen)
{
    Platform::CLog::SetListener({});
    int failures = 0;
    Bus.Subscribe<CGameModeLoadFailedSignal>([&failures](const CGameModeLoadFailedSignal&) { ++failures; });
    auto load = Load(std::make_shared<CUnconfiguredMode>());
    ASSERT_TRUE(load.IsDone());
    EXPECT_THROW(load.Result(), Platform::CReportedFailure);
    EXPECT_FALSE(Events->IsInputLocked());
    ASSERT_FALSE(Screen.Calls.empty());
    EXPECT_EQ(Screen.Calls.back(), "fault LoadingScreen.Fault.Content");
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::None));
    // Announced once, so that what was spent on starting the mode comes back.
    EXPECT_EQ(failures, 1);
}

// The menus start a load and go on without it: of a failed one, the log keeps the fault screen's line alone.
TEST_F(CModesTest, AFailedLoadThatNobodyAwaitsLogsOnlyTheFaultScreensLine)
{
    TestSupport::CLogCapture lines(TestSupport::CLogCapture::EverySeverity);
    Loader.LoadGameModeAsync(std::make_shared<CUnconfiguredMode>(), true).Forget();
    Frames(10);
    EXPECT_EQ(lines.Count(Platform::ELogSeverity::Warning, "has no game-mode config"), 1);
    EXPECT_EQ(lines.Count(Platform::ELogSeverity::Error, ""), 0);
}

TEST_F(CModesTest, AResetDuringALoadEndsItQuietly)
{
    int failures = 0;
    Bus.Subscribe<CGameModeLoadFailedSignal>([&failures](const CGameModeLoadFailedSignal&) { ++failures; });
    Downloader.Failures = 1000;
    auto load = Loader.LoadGameModeAsync(std::make_shared<CMainMenuGameMode>(), true);
    Frames(3);
    GameCts.Reset();
    Frames(3);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "loaded"), 0);
    EXPECT_EQ(failures, 0);
}

// Two loads at once would each unload the scenes the other is starting; the newer one cancels the older instead.
TEST_F(CModesTest, ANewLoadCancelsTheOneUnderWay)
{
    Downloader.Failures = 1000;
    auto first = Loader.LoadGameModeAsync(std::make_shared<CMainMenuGameMode>(), true);
    Frames(3);
    ASSERT_FALSE(first.IsDone());
    Downloader.Failures = 0;
    Downloader.Attempts = 0;
    Bus.ProcessTask(CLoadGameModeTask(std::make_shared<CMainMenuGameMode>(), true));
    EXPECT_TRUE(first.IsCancelled());
    Frames(30);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "loaded"), 1);
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::MainMenu));
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(Screen.Calls.back(), "hide");
}

TEST_F(CModesTest, TheFourLoadTasksHaveHandlers)
{
    Bus.ProcessTask(CLoadGameModeTask(std::make_shared<CMainMenuGameMode>(), false));
    Frames(30);
    EXPECT_TRUE(Manager.IsGameModeActive(EGameMode::MainMenu));
    auto response = Bus.ProcessTask<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>();
    ASSERT_TRUE(response.has_value());
    EXPECT_NE(response->MainMenuMode(), nullptr);
    EXPECT_EQ(response->GamePlayMode(), nullptr);
    EXPECT_THROW((void)Manager.GetGameModeData<CGamePlayMode>(), Platform::CCastError);
}

} // namespace ModesTests
