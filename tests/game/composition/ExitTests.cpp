#include "platform/app/Application.h"
#include "platform/core/DeviceClock.h"
#include "platform/di/Container.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/reset/ExitAppHandler.h"
#include "game/composition/GameComposition.h"
#include "game/messages/account/AccountSignals.h"
#include "support/HeadlessWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace
{

Platform::SApplicationSettings HeadlessSettings()
{
    auto settings = TestSupport::HeadlessWindow(270, 480);
    settings.Window.VSync = false;
    settings.Audio.UseDevice = false;
    return settings;
}

/// The game as it composes itself, with no server to reach.
Morvik::SProjectSettings OfflineProject(const std::filesystem::path& folder)
{
    return {folder, Platform::CRenderAssets::DefaultContentFolder(), "127.0.0.1:1", "http://127.0.0.1:1"};
}

/// The project's context, stepped for the few frames the composed game takes to make its container.
OrvaneEngine::CProjectContext& ProjectOnceComposed(Platform::CApplication& app)
{
    auto& project = OrvaneEngine::CProjectContext::Ensure(OrvaneEngine::CEngineHost::Current());
    for (int frame = 0; frame < 5 && !project.HasContainer(); ++frame)
    {
        app.Step(1.0f / 60.0f);
    }
    return project;
}

} // namespace

// The whole game is composed, then asked to exit: it takes itself apart step by step and ends the application,
// with the exit handler's own object the last one standing.
TEST(ExitTests, AnExitTakesTheComposedGameApartAndEndsTheApplication)
{
    const TestSupport::CTempFolder folder("exit");
    Platform::CApplication app(HeadlessSettings());
    app.Loop().SetDrawing(false);
    {
        Morvik::CGameComposition game(app, OfflineProject(folder));
        game.Start();
        auto& project = ProjectOnceComposed(app);
        ASSERT_TRUE(project.HasContainer());
        auto& exit = project.Container().Resolve<OrvaneEngine::IExitAppHandler>();
        exit.ExitApp();
        EXPECT_TRUE(exit.IsExiting());
        for (int frame = 0; frame < 30 && !app.IsQuitRequested(); ++frame)
        {
            app.Step(1.0f / 60.0f);
        }
        EXPECT_TRUE(app.IsQuitRequested());
        std::vector<std::string> standing;
        for (Platform::CScene* scene : OrvaneEngine::CEngineHost::Current().Scenes().Scenes())
        {
            for (Platform::CObject* root : scene->Roots())
            {
                if (!root->IsDestroyed())
                {
                    standing.push_back(root->Name());
                }
            }
        }
        EXPECT_EQ(standing, std::vector<std::string>{"ExitAppHandler"});
    }
}

// Closing the window is the last chance to keep the player: the quit reaches the game before it is taken apart,
// and the save file is written then.
TEST(ExitTests, QuittingWritesTheSaveBeforeTheGameIsTakenApart)
{
    const TestSupport::CTempFolder folder("quit");
    bool userSet = false;
    {
        Platform::CApplication app(HeadlessSettings());
        app.Loop().SetDrawing(false);
        Morvik::CGameComposition game(app, OfflineProject(folder));
        game.Start();
        auto& project = ProjectOnceComposed(app);
        ASSERT_TRUE(project.HasContainer());
        // Saving starts once the player is set up; before that a quit has nothing to keep. Offline, the boot gets
        // there after its reachability waits, which the device clock times, and after the failed requests behind
        // them, which take what real time they take: so the wait is bounded in real time, not in frames.
        project.Container().Resolve<OrvaneEngine::IEventBus>().Subscribe<Morvik::CUserSetSignal>([&userSet](const Morvik::CUserSetSignal&)
                                                                                                 { userSet = true; });
        Platform::CDeviceClock::UseSteppedTime(Platform::CDeviceClock::UnixMs());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!userSet && std::chrono::steady_clock::now() < deadline)
        {
            Platform::CDeviceClock::Advance(std::chrono::microseconds(16'667));
            app.Step(1.0f / 60.0f);
        }
        Platform::CDeviceClock::UseRealTime();
        ASSERT_TRUE(userSet);
        ASSERT_FALSE(std::filesystem::exists(folder / "save.json"));
        app.RequestQuit();
        app.NotifyQuit();
        EXPECT_TRUE(std::filesystem::exists(folder / "save.json"));
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
}
