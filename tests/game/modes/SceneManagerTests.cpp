/*
 * Runs the scene manager over the fixture's tagged scenes and checks which scenes stand afterwards
 * and in what order their signals came. The load tests start a batch or a single load, step frames
 * until the task has ended, and then look at Log, the scenes or the task's failure. Later tests
 * cover resets by call and by signal, the boot into the connecting scene, the queue that runs
 * loading jobs in turn, and the token tied to the current game mode.
 */
#include "platform/device/Device.h"
#include "engine/events/ChildEventBus.h"
#include "engine/reset/ResetGameSignal.h"
#include "game/input/InputLock.h"
#include "game/modes/GameModeCts.h"
#include "game/modes/scenes/SceneLoadingTasksBuffer.h"
#include "ModesFixture.h"

namespace ModesTests
{

TEST_F(CModesTest, AnUnneededSceneIsSwitchedOffOnceAndBackOnWithoutAReload)
{
    auto run = [this](std::vector<ESceneId> scenes)
    {
        auto task = SceneManager.LoadScenesAsync(std::move(scenes), ESceneLoadMode::Additive);
        Frames(10);
        EXPECT_TRUE(task.IsDone());
    };
    run({ESceneId::Base, ESceneId::Armory});
    Platform::CScene* armory = Engine.Scenes.Find("Armory");
    ASSERT_NE(armory, nullptr);
    run({ESceneId::Base});
    // Armory is already off when this second batch leaves it out, so Log below holds a single
    // unload entry for it.
    run({ESceneId::Base, ESceneId::MainMenu});
    EXPECT_EQ(Engine.Scenes.Find("Armory"), armory);
    EXPECT_FALSE(armory->Roots().front()->ActiveSelf());
    run({ESceneId::Base, ESceneId::Armory});
    EXPECT_EQ(Engine.Scenes.Find("Armory"), armory);
    EXPECT_TRUE(armory->Roots().front()->ActiveSelf());
    // Switching Armory back on is announced as a load although the scene object is the same one.
    // In a batch the new scene is announced before the dropped one: at the end Armory comes before
    // MainMenu.
    EXPECT_EQ(Log, (std::vector<std::string>{"scene loaded Base", "scene loaded Armory", "scene unloaded Armory", "scene loaded MainMenu",
                                             "scene loaded Armory", "scene unloaded MainMenu"}));
}

TEST_F(CModesTest, ASceneMarkedForReloadIsLoadedAfreshAndABatchOfLoadedScenesLoadsNothing)
{
    auto run = [this](std::vector<ESceneId> scenes)
    {
        auto task = SceneManager.LoadScenesAsync(std::move(scenes), ESceneLoadMode::Additive);
        Frames(10);
        EXPECT_TRUE(task.IsDone());
    };
    run({ESceneId::Base, ESceneId::PlayMode});
    Log.clear();
    run({ESceneId::Base});
    // All of this batch is loaded already, so the check below still finds just the one unload from
    // the run before.
    run({ESceneId::Base});
    EXPECT_EQ(Log, (std::vector<std::string>{"scene unloaded PlayMode"}));
    run({ESceneId::Base, ESceneId::PlayMode});
    Log.clear();
    run({ESceneId::Base, ESceneId::PlayMode});
    // The reload tag shows when the scene is asked for while it is loaded: the old one goes before
    // the new one is announced.
    EXPECT_EQ(Log, (std::vector<std::string>{"scene unloaded PlayMode", "scene loaded PlayMode"}));
}

TEST_F(CModesTest, WhatClosedBundlesLeftBehindIsUnloadedAfterEachLoadOnceTheDroppedScenesAreGone)
{
    // The bundle manager listens for this: the templates of a level's characters and vehicles would otherwise stay
    // for the rest of the session, one set for every level played.
    struct SListener final : Platform::CLifetimeOwner
    {
    } listener;
    std::vector<bool> playModeStandingAtUnload;
    Platform::CDevice::UnloadingUnusedAssets().Connect(listener, [&]
                                                       { playModeStandingAtUnload.push_back(Engine.Scenes.Find("PlayMode") != nullptr); });
    auto batch = SceneManager.LoadScenesAsync({ESceneId::Base, ESceneId::PlayMode}, ESceneLoadMode::Additive);
    Frames(10);
    ASSERT_TRUE(batch.IsDone());
    EXPECT_EQ(playModeStandingAtUnload, std::vector<bool>{true});

    auto single = SceneManager.LoadSceneAsync(ESceneId::MainMenu, ESceneLoadMode::Additive);
    Frames(10);
    ASSERT_TRUE(single.IsDone());
    // The single load adds the false: PlayMode had been dropped by the time the signal went out.
    // Two entries after two loads also show one signal for each.
    EXPECT_EQ(playModeStandingAtUnload, (std::vector<bool>{true, false}));
}

TEST_F(CModesTest, ALoadedSceneWithoutAConfigFailsTheDroppingStep)
{
    // Loaded past the scene manager, so Resources.Scenes has no entry for it when the next batch
    // decides what to drop.
    Builders.Load("Stray", ESceneLoadMode::Additive);
    auto task = SceneManager.LoadScenesAsync({ESceneId::Base}, ESceneLoadMode::Additive);
    Frames(5);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// A file that cannot be read part-way through a scene: neither that scene nor the others of its batch stay half
// there, while the scenes loaded before the batch do.
TEST_F(CModesTest, ABatchWhoseSceneFailsToBuildLeavesNoneOfItsScenesBehind)
{
    auto base = SceneManager.LoadScenesAsync({ESceneId::Base}, ESceneLoadMode::Additive);
    Frames(10);
    ASSERT_TRUE(base.IsDone());
    // Takes the place of the fixture's Armory builder and throws after the root exists, so the
    // failure leaves a partly built scene to clear up.
    Builders.Register("Armory",
                      [](Platform::CScene& built)
                      {
                          built.CreateObject("Root");
                          throw std::runtime_error("a mesh collider cannot read models/armory.gltf");
                      });
    Log.clear();
    auto batch = SceneManager.LoadScenesAsync({ESceneId::Base, ESceneId::MainMenu, ESceneId::Armory}, ESceneLoadMode::Additive);
    Frames(10);
    ASSERT_TRUE(batch.IsFaulted());
    EXPECT_THROW(batch.Result(), std::runtime_error);
    EXPECT_EQ(Engine.Scenes.Find("Armory"), nullptr);
    EXPECT_EQ(Engine.Scenes.Find("MainMenu"), nullptr);
    EXPECT_NE(Engine.Scenes.Find("Base"), nullptr);
    EXPECT_FALSE(SceneManager.IsSceneLoaded("MainMenu"));
    // MainMenu was announced before Armory failed, so its removal is announced too. Armory did not
    // get as far as a load signal, and Base was loaded before the batch.
    EXPECT_EQ(Log, (std::vector<std::string>{"scene loaded MainMenu", "scene unloaded MainMenu"}));
}

TEST_F(CModesTest, ASingleLoadAnnouncesItsSceneOnlyOnceTheOthersAreGone)
{
    auto first = SceneManager.LoadSceneAsync(ESceneId::MainMenu, ESceneLoadMode::Additive);
    Frames(10);
    Log.clear();
    auto second = SceneManager.LoadSceneAsync(ESceneId::Base, ESceneLoadMode::Additive);
    Frames(10);
    EXPECT_TRUE(second.IsDone());
    // The reverse of a batch's order: here the unload entry comes first.
    EXPECT_EQ(Log, (std::vector<std::string>{"scene unloaded MainMenu", "scene loaded Base"}));
}

TEST_F(CModesTest, AResetLeavesOnlyTheBlankSceneAndNoInputLock)
{
    (void)Load(std::make_shared<CMainMenuGameMode>());
    CInputLock lock("Menu", EInputLockLayer::Menu, false);
    Events->AddInputLocker(lock);
    SceneManager.ResetGame();
    Frame();
    EXPECT_FALSE(Events->IsInputLocked());
    // Even Base, which is tagged DoNotUnload, is gone after a reset.
    EXPECT_EQ(SceneManager.LoadedScenes(), std::vector<std::string>{CSceneManager::BlankSceneName});
}

TEST_F(CModesTest, TheResetSignalOfAnExitOrARestartResetsTheGame)
{
    (void)Load(std::make_shared<CMainMenuGameMode>());
    CInputLock lock("Menu", EInputLockLayer::Menu, false);
    Events->AddInputLocker(lock);
    Bus.Send(OrvaneEngine::CResetGameSignal());
    Frame();
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(SceneManager.LoadedScenes(), std::vector<std::string>{CSceneManager::BlankSceneName});
}

TEST_F(CModesTest, ARestartDropsTheGoneScenesBusesButKeepsTheBusOfABaseSceneTheNewBootLoadsAtOnce)
{
    struct SPing final : OrvaneEngine::IEventBusSignal
    {
    };
    int oldHeard = 0;
    // The test keeps this pointer to the end, so a silent handler means the bus was cut off, not
    // destroyed.
    auto oldBus = OrvaneEngine::CChildEventBus::Create(Bus);
    oldBus->Subscribe<SPing>([&oldHeard](const SPing&) { ++oldHeard; });
    // The connecting screen's boot gets as far as the base scene, and its bus, before the load is awaited.
    std::shared_ptr<OrvaneEngine::CChildEventBus> newBus;
    int newHeard = 0;
    CSceneConfig connecting;
    connecting.Id = ESceneId::Connecting;
    connecting.ScenePath = "scenes/Connecting.yaml";
    Resources.Scenes.Insert(ESceneId::Connecting, connecting);
    Builders.Register("Connecting",
                      [&](Platform::CScene& built)
                      {
                          built.CreateObject("ConnectingScreen");
                          // Created while the scene is being built, so a drop of all child buses
                          // after the build would silence this one too.
                          newBus = OrvaneEngine::CChildEventBus::Create(Bus);
                          newBus->Subscribe<SPing>([&newHeard](const SPing&) { ++newHeard; });
                      });
    SceneManager.LoadConnectingScene();
    Frames(10);
    ASSERT_NE(newBus, nullptr);
    EXPECT_TRUE(SceneManager.IsSceneLoaded("Connecting"));
    Bus.Send(SPing{});
    EXPECT_EQ(oldHeard, 0);
    EXPECT_EQ(newHeard, 1);
}

TEST(CSceneLoadingTasksBufferTest, JobsRunOneAfterAnotherAndAFailureDoesNotBlockTheQueue)
{
    Platform::CScheduler scheduler;
    CSceneLoadingTasksBuffer buffer;
    std::vector<std::string> log;
    // Takes in what the failing job logs. The listener is set through a static call and would
    // outlast the test, so it is cleared again below.
    Platform::CLog::SetListener([](Platform::ELogSeverity, std::string_view) {});
    buffer.Enqueue(
        [&log]() -> Platform::CTask<>
        {
            log.emplace_back("first starts");
            // The log goes in as a parameter because a coroutine keeps its parameters in its own
            // frame; a capture would live in this temporary lambda, which is gone when the
            // coroutine resumes.
            return [](std::vector<std::string>* out) -> Platform::CTask<>
            {
                co_await Platform::Frames(2);
                out->emplace_back("first ends");
            }(&log);
        });
    buffer.Enqueue(
        [&log]() -> Platform::CTask<>
        {
            log.emplace_back("second fails");
            // This job is not a coroutine, so the exception leaves the call itself before any task
            // exists, and the queue has to catch it there to reach the third job.
            throw std::runtime_error("broken job");
        });
    buffer.Enqueue(
        [&log]() -> Platform::CTask<>
        {
            log.emplace_back("third");
            return Platform::CompletedTask();
        });
    // The first job starts inside Enqueue, before any step, and the others wait for it to finish.
    EXPECT_EQ(log, std::vector<std::string>{"first starts"});
    for (int i = 0; i < 5; ++i)
    {
        scheduler.Step();
    }
    Platform::CLog::SetListener({});
    EXPECT_EQ(log, (std::vector<std::string>{"first starts", "first ends", "second fails", "third"}));
    EXPECT_FALSE(buffer.IsRunning());
}

TEST_F(CModesTest, TheModeTokenIsCancelledWhenItsModeIsLeftAndReplacedByALiveOne)
{
    CGameModeCts cts(&Manager, GameCts, Bus);
    cts.Initialize();
    (void)Load(std::make_shared<CMainMenuGameMode>());
    const auto mainMenuToken = cts.Token();
    auto linked = cts.GetNewLinkedCts();
    // A signal about a mode other than the current one leaves the token alone.
    Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CNullGameMode>(), EGameMode::MainMenu));
    EXPECT_FALSE(mainMenuToken.IsCancellationRequested());
    Bus.Send(CGameModeDeactivatedSignal(Manager.CurrentGameModeData(), EGameMode::None));
    EXPECT_TRUE(mainMenuToken.IsCancellationRequested());
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_FALSE(cts.Token().IsCancellationRequested());
    // Leaving a mode must not cancel the token of the whole game.
    EXPECT_FALSE(GameCts.Token().IsCancellationRequested());
}

} // namespace ModesTests
