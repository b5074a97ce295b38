/*
 * Runs a full restart and a bare reset and checks what is left of the scenes, the buses and the
 * framework. RestartGame on the handler leads both to its reset listener, which clears the scenes
 * through CSceneReset, and to LoadBaseScene, which boots the connecting scene again from the same
 * builder. Probes write their events to the fixture's Journal, so the counts there show which copy
 * of a scene was alive in which frame.
 */
#include "LifecycleFixture.h"

#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/SceneReset.h"
#include "engine/reset/ResetGameSignal.h"
#include "engine/reset/RestartGameHandler.h"

namespace LifecycleTests
{

/// The game's side of a restart: its reset listener tears the scenes down, and its base scene is the connecting one.
class CTestRestartHandler final : public CBaseRestartGameHandler, public CLifetimeOwner
{
public:
    CTestRestartHandler(IEventBus& eventBus, CSceneReset& reset, CSceneReset::CSceneBuilder buildConnecting)
        : CBaseRestartGameHandler(eventBus), _reset(reset), _buildConnecting(std::move(buildConnecting))
    {
        // OnResetGame runs through this subscription; without it nothing in this class would call
        // ResetScenes during a restart.
        eventBus.Subscribe(this, &CTestRestartHandler::OnResetGame);
    }

protected:
    void LoadBaseScene() override { _reset.LoadBaseSceneAgain("Connecting", _buildConnecting); }

private:
    void OnResetGame(const CResetGameSignal&) { _reset.ResetScenes(); }

    // Held by reference, so the reset object must outlive the handler; the test below declares it
    // first.
    CSceneReset& _reset;
    CSceneReset::CSceneBuilder _buildConnecting;
};

TEST_F(CLifecycleTest, ARestartTearsTheScenesDownThroughBlankAndBootsTheConnectingSceneAgainWithoutItsOldBuses)
{
    CRootEventBus rootBus;
    MakeProjectContext();
    int built = 0;
    // The handler runs this builder again during the restart, so rootBus and built, captured by
    // reference, must live as long as it does.
    auto buildConnecting = [&](CScene& scene)
    {
        auto& context = scene.CreateObject("SceneContext");
        context.AddComponent<CSceneContext>();
        context.AddComponent<CJournalInstaller>().Journal = &Journal;
        // The counter numbers the builds: the first scene journals as screen1, the rebuilt one as
        // screen2.
        AddProbe(scene.CreateObject("Screen"), "screen" + std::to_string(++built));
        CChildEventBus::Create(rootBus);
    };
    auto& framework = StartFramework();
    CSceneReset reset(framework, rootBus);
    reset.LoadScene("Connecting", buildConnecting);
    CScene* first = Scenes.Find("Connecting");
    CTestRestartHandler handler(rootBus, reset, buildConnecting);
    ASSERT_EQ(rootBus.ChildCount(), 1u);
    Frame();
    handler.RestartGame(nullptr);
    EXPECT_EQ(Journal.Count("screen1:destroy"), 1);
    EXPECT_EQ(Journal.Count("screen2:initialize"), 1);
    // The new scene's own bus is the only one left.
    EXPECT_EQ(rootBus.ChildCount(), 1u);
    EXPECT_NE(Scenes.Find("Connecting"), first);
    EXPECT_EQ(Scenes.Find("_Blank"), nullptr);
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Connecting"), 1u);
    Frame();
    Frame();
    // One frame ran before the restart and two after it, so the old probe stays at 1 tick and the
    // new one reaches 2.
    EXPECT_EQ(Journal.Count("screen1:tick"), 1);
    EXPECT_EQ(Journal.Count("screen2:tick"), 2);
    EXPECT_EQ(Scenes.Persistent().FindRoot("ProjectOrvaneFramework"), &framework.Object());
}

TEST_F(CLifecycleTest, AResetLeavesOnlyTheBlankSceneAndTheObjectsKeptAcrossLoads)
{
    CRootEventBus rootBus;
    MakeProjectContext();
    auto& framework = StartFramework();
    CSceneReset reset(framework, rootBus);
    reset.LoadScene("Mission", [&](CScene& scene) { AddProbe(scene.CreateObject("Enemy"), "enemy"); });
    reset.ResetScenes();
    auto scenes = Scenes.Scenes();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]->Name(), "_Blank");
    EXPECT_EQ(scenes[1]->RootCount(), 0u);
    EXPECT_EQ(Scenes.ActiveScene(), scenes[1]);
    Frame();
    // No frame ran before the reset, so a count of 0 shows that the enemy's probe did not outlive
    // its scene.
    EXPECT_EQ(Journal.Count("enemy:tick"), 0);
    EXPECT_TRUE(framework.IsAlive());
}

} // namespace LifecycleTests
