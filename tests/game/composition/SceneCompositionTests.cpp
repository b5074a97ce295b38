/*
 * Composes small scenes the way the game does and checks what their containers share. The fixture
 * sets up a project context with a bus and a token provider and steps a frame; MakeScene then adds
 * scenes whose contexts name their parents. The tests follow signals between the root bus and the
 * scene buses, the lifetime of a game mode's token, and which container a scene descends from.
 */
#include "platform/scene/Scene.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "game/composition/GameModesInstallerExtension.h"
#include "game/composition/InstallerScene.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeCts.h"
#include "game/modes/GameModeManager.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HostedLoop.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

/// The project's bus and token.
class CTestProjectInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override
    {
        // One object answers to both types, so whatever resolves the interface shares the root bus
        // that the test sends on.
        Container().Bind<OrvaneEngine::CRootEventBus, OrvaneEngine::IEventBus>().FromInstance(*Bus);
        Container().Bind<OrvaneEngine::ICtsProvider>().FromInstance(*Cts);
    }

    // Both pointers are dereferenced when the bindings are installed, so they must be set before
    // the project composes its container.
    OrvaneEngine::CRootEventBus* Bus = nullptr;
    TestSupport::CFakeCts* Cts = nullptr;
};

/// The base scene's part that game-mode scenes rely on: its bus and the game-mode manager.
class CTestBaseInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override
    {
        // The game modes are bound ahead of the inherited scene bindings.
        CGameModesInstallerExtension::InstallGameModes(Container());
        CInstallerScene::InstallBindings();
    }
};

class CSceneCompositionTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CSceneCompositionTest() : CFrameSteps(Engine.Loop)
    {
        auto& project = Engine.Scenes.Persistent().CreateObject("ProjectContext");
        project.AddComponent<OrvaneEngine::CProjectContext>();
        auto& installer = project.AddComponent<CTestProjectInstaller>();
        installer.Bus = &Bus;
        installer.Cts = &Cts;
        OrvaneEngine::OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
        // The installer received its bus and token provider above, before this first frame runs.
        Frame();
    }

    // Parents are listed nearest first and are made before their children. With base set, the
    // gameMode argument is ignored. The context has its parents and its installer by the time the
    // scene is marked loaded, and its container can be used straight after the return.
    Platform::CScene& MakeScene(const std::string& name, bool gameMode, std::vector<std::string> parents, bool base = false)
    {
        auto& scene = Engine.Scenes.Create(name);
        auto& object = scene.CreateObject("SceneContext");
        object.AddComponent<OrvaneEngine::CSceneContext>().SetParentScenes(std::move(parents));
        if (base)
        {
            object.AddComponent<CTestBaseInstaller>();
        }
        else
        {
            object.AddComponent<CInstallerScene>().SetGameModeScene(gameMode);
        }
        Engine.Scenes.MarkLoaded(scene);
        return scene;
    }

    static Platform::CContainer& ContainerOf(Platform::CScene& scene)
    {
        // Relies on the context's object being the first root, which holds because MakeScene
        // creates it before anything else.
        return scene.Roots().front()->RequireComponent<OrvaneEngine::CSceneContext>().Container();
    }

    // Declared before the loop, which is built on it.
    Platform::CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
};

TEST_F(CSceneCompositionTest, ASceneSignalReachesTheRootThenTheBaseAndAGoneSceneHearsNothing)
{
    auto& base = MakeScene("Base", false, {}, true);
    auto& menu = MakeScene("MainMenu", true, {"Base"});
    std::vector<std::string> log;
    Bus.Subscribe<CGameModeBundlesLoaded>([&log](const CGameModeBundlesLoaded&) { log.emplace_back("root"); });
    ContainerOf(base).Resolve<OrvaneEngine::IEventBus>().Subscribe<CGameModeBundlesLoaded>([&log](const CGameModeBundlesLoaded&)
                                                                                           { log.emplace_back("base"); });
    auto& menuBus = ContainerOf(menu).Resolve<OrvaneEngine::IEventBus>();
    menuBus.Subscribe<CGameModeBundlesLoaded>([&log](const CGameModeBundlesLoaded&) { log.emplace_back("menu"); });
    // Sent on the menu's bus, yet heard from the top down: root, base and the sender's own scene
    // last.
    menuBus.Send(CGameModeBundlesLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"root", "base", "menu"}));
    // Both scene buses count on the root, the menu's too, although its scene names Base as its
    // parent.
    EXPECT_EQ(Bus.ChildCount(), 2u);

    // From here on the references to the menu scene and its bus must not be used.
    Engine.Scenes.Unload(menu);
    Frame();
    Frame();
    log.clear();
    Bus.Send(CGameModeBundlesLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"root", "base"}));
    // The gone scene's bus is forgotten, so scenes that come and go leave nothing behind.
    EXPECT_EQ(Bus.ChildCount(), 1u);
}

TEST_F(CSceneCompositionTest, OnlyAGameModeSceneGetsAModeTokenAndItEndsWithItsMode)
{
    auto& base = MakeScene("Base", false, {}, true);
    auto& menu = MakeScene("MainMenu", true, {"Base"});
    auto& plain = MakeScene("Plain", false, {"Base"});
    // A scene without a mode has no provider of its own and resolves the project's through its
    // parents.
    EXPECT_EQ(&ContainerOf(plain).Resolve<OrvaneEngine::ICtsProvider>(), &Cts);
    auto& menuCts = ContainerOf(menu).Resolve<OrvaneEngine::ICtsProvider>();
    ASSERT_NE(dynamic_cast<CGameModeCts*>(&menuCts), nullptr);
    Frame();
    auto mode = std::make_shared<CMainMenuGameMode>();
    Bus.Send(CGameModeLoadedSignal(mode));
    // Taken while the mode is loaded and kept across its end: this copy is cancelled, while asking
    // the provider again gives a live token. The project's token is not touched by either.
    const auto token = menuCts.Token();
    Bus.Send(CGameModeDeactivatedSignal(mode, EGameMode::GamePlay));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(menuCts.Token().IsCancellationRequested());
    EXPECT_FALSE(Cts.Token().IsCancellationRequested());
    // The manager lives in the base scene and learned of the mode from the signal sent on the root
    // bus. The deactivation signal by itself does not make it forget the mode.
    EXPECT_TRUE(ContainerOf(base).Resolve<IGameModeManager>().IsGameModeActive(EGameMode::MainMenu));
}

TEST_F(CSceneCompositionTest, AMissionSceneDescendsFromThePlayModeScene)
{
    MakeScene("Base", false, {}, true);
    auto& playMode = MakeScene("PlayMode", true, {"Base"});
    auto& mission = MakeScene("Mission", true, {"PlayMode", "Base"});
    // Of the two parents named, the first becomes the container's parent.
    EXPECT_EQ(ContainerOf(mission).Parent(), &ContainerOf(playMode));
}

} // namespace
