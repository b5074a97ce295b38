#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/reset/AppTeardown.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/reset/ResetGameSignal.h"
#include "engine/reset/RestartGameHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

struct CDailyRestart final : IRestartGameContext
{
};

class CRestartHandler final : public CBaseRestartGameHandler
{
public:
    CRestartHandler(IEventBus& eventBus, std::vector<std::string>& log) : CBaseRestartGameHandler(eventBus), _log(log) {}

protected:
    void LoadBaseScene() override { _log.push_back("load base scene"); }

private:
    std::vector<std::string>& _log;
};

CTask<> AwaitLoad(CCompletionSource<> loaded)
{
    co_await loaded.Wait();
}

/// Records each step with the frame it ran in.
class CRecordingTeardown final : public IAppTeardown
{
public:
    void KeepAcrossSceneLoads(CObject& root) override { Log.push_back("keep " + root.Name() + (root.Parent() ? " (a child)" : "")); }
    void KillAllTweens() override { Record("kill tweens"); }
    CTask<> LoadBlankScene() override
    {
        Record("load _Blank");
        return AwaitLoad(BlankLoaded);
    }
    void DestroyAllSceneObjects(const CObject& kept) override { Record("destroy scene objects but " + kept.Name()); }
    void DestroyPersistentScene(const CObject& kept) override { Record("destroy persistent scene but " + kept.Name()); }
    void UnloadAllBundles() override { Record("unload bundles"); }
    void DestroyProjectContext() override { Record("destroy project context"); }
    CTask<> UnloadUnusedAssets() override
    {
        Record("unload assets");
        return CompletedTask();
    }
    void Quit() override { Record("quit"); }

    void Record(const std::string& step) { Log.push_back(std::to_string(CScheduler::Current().Frame()) + " " + step); }

    std::vector<std::string> Log;
    CCompletionSource<> BlankLoaded;
};

} // namespace

TEST(CRestartGameHandlerTest, EveryResetListenerSeesTheContextBeforeTheBaseSceneLoads)
{
    CRootEventBus bus;
    std::vector<std::string> log;
    auto context = std::make_shared<CDailyRestart>();
    bus.Subscribe<CResetGameSignal>([&](const CResetGameSignal& signal)
                                    { log.push_back(signal.Context == context ? "context" : "other"); });
    CRestartHandler handler(bus, log);
    handler.RestartGame(context);
    EXPECT_EQ(log, (std::vector<std::string>{"context", "load base scene"}));

    bus.Subscribe<CResetGameSignal>([](const CResetGameSignal&) { throw std::runtime_error("listener failed"); });
    log.clear();
    EXPECT_THROW(handler.RestartGame(nullptr), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

namespace
{

/// An exit handler on a child object of the project's scene, and a count of the resets it sent.
class CExitAppHandlerTest : public testing::Test
{
protected:
    CExitAppHandlerTest()
    {
        Bus.Subscribe<CResetGameSignal>(
            [this](const CResetGameSignal& signal)
            {
                ++Resets;
                EXPECT_EQ(signal.Context, nullptr);
            });
        Handler.Inject(Bus, Teardown);
        Handler.Construct();
    }

    CScheduler Scheduler;
    CRootEventBus Bus;
    CRecordingTeardown Teardown;
    CScene Scene{"project"};
    CExitAppHandler& Handler = Scene.CreateObject("Project").CreateChild("ExitApp").AddComponent<CExitAppHandler>();
    int Resets = 0;
};

} // namespace

TEST_F(CExitAppHandlerTest, ShutsDownOnceInFrameSeparatedStepsAndKeepsItsOwnObject)
{
    EXPECT_EQ(Handler.Object().Parent(), nullptr);
    Handler.ExitApp();
    Handler.ExitApp();
    EXPECT_TRUE(Handler.IsExiting());
    EXPECT_EQ(Resets, 1);
    Scheduler.Step();
    Scheduler.Step(); // nothing until the empty scene has loaded
    Teardown.BlankLoaded.SetResult();
    for (int i = 0; i < 10; ++i)
    {
        Scheduler.Step();
    }
    EXPECT_EQ(Teardown.Log, (std::vector<std::string>{"keep ExitApp", "0 kill tweens", "0 load _Blank", "3 kill tweens",
                                                      "4 destroy scene objects but ExitApp", "5 destroy persistent scene but ExitApp",
                                                      "6 unload bundles", "7 destroy project context", "8 unload assets", "9 quit"}));
}

TEST_F(CExitAppHandlerTest, AfterTheApplicationQuitsOrTheHandlerEndsExitDoesNothing)
{
    Scene.BroadcastQuit();
    EXPECT_TRUE(Handler.IsExiting());
    Handler.ExitApp();
    EXPECT_EQ(Resets, 0);
    EXPECT_EQ(Teardown.Log.size(), 1u);
}

TEST_F(CExitAppHandlerTest, AHandlerThatHasEndedCountsAsExiting)
{
    Handler.Object().Destroy();
    EXPECT_TRUE(Handler.IsExiting());
    EXPECT_EQ(Resets, 0);
}

TEST_F(CExitAppHandlerTest, AFailingResetListenerStopsTheShutdownBeforeItStarts)
{
    Bus.Subscribe<CResetGameSignal>([](const CResetGameSignal&) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(Handler.ExitApp(), std::runtime_error);
    EXPECT_TRUE(Handler.IsExiting());
    Handler.ExitApp();
    EXPECT_EQ(Resets, 1);
    EXPECT_EQ(Teardown.Log, (std::vector<std::string>{"keep ExitApp"}));
}
