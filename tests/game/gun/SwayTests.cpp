/*
 * Checks the drift of the aimed view: it starts some time after zooming in, stays within a radius,
 * and ends on a large drag, on zooming out or when the game is cancelled. Each test calls
 * SetupSway first, then ZoomInAndWait, which sends the zoom signal and steps frames until the
 * drift is under way. The sway turns a separate holder object, not the rifle it sits on.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/gun/GunSway.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/mission/GameplayConfig.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/GunFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

class CGunSwayTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is built before Scheduler and Scene, so the step function only captures this and
    // must not run until the members exist.
    CGunSwayTest()
        : CFrameSteps(
              [this](float seconds)
              {
                  Scheduler.Step(seconds);
                  Scene.RunUpdates();
              })
    {
        Holder = &Scene.CreateObject("SwayHolder");
        Sway = &Scene.CreateObject("Rifle").AddComponent<CGunSway>();
        Sway->Inject(Bus, Cts);
    }
    ~CGunSwayTest() override { Scene.DestroyAll(); }

    void SetupSway(float stability) { Sway->Setup(Holder->Transform(), Config, stability); }
    void ZoomInAndWait()
    {
        Bus.Send(CZoomSwitchSignal(true));
        // Waits out the delay at 60 frames a second plus 30 frames of drift; a delay of 2 s would
        // give 150 frames. The cast drops a part of a frame, which the extra frames cover.
        Frames(static_cast<int>(Config.TimeToStartShake() * 60) + 30);
    }

    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CGameplayConfig Config;
    CScene Scene{"Rifle"};
    CObject* Holder = nullptr;
    CGunSway* Sway = nullptr;
};

TEST_F(CGunSwayTest, HeldStillTheViewDriftsWithinTheShakeRadiusUntilALargeDrag)
{
    SetupSway(50);
    ZoomInAndWait();
    ASSERT_TRUE(Sway->IsShaking());
    EXPECT_GT(glm::length(Sway->Offset()), 0.0f);
    EXPECT_LE(glm::length(Sway->Offset()), Sway->ShakeRange() + 1e-5f);

    // The drag of 0.1 leaves the drift running and the following one of 0.2 ends it, with no frame
    // needed in between.
    Bus.Send(CDragUpdateSignal(vec2(0.1f, 0), vec2(0)));
    EXPECT_TRUE(Sway->IsShaking());
    Bus.Send(CDragUpdateSignal(vec2(0.2f, 0), vec2(0)));
    EXPECT_FALSE(Sway->IsShaking());
}

TEST_F(CGunSwayTest, UnzoomingStopsTheDriftAtOnceAndLeavesTheHolderWhereItIs)
{
    SetupSway(50);
    ZoomInAndWait();
    // A copy, compared exactly after 30 frames: the holder neither drifts on nor eases back to its
    // rest.
    const quat turned = Holder->Transform().LocalRotation();
    Bus.Send(CZoomSwitchSignal(false));
    EXPECT_FALSE(Sway->IsShaking());
    Frames(30);
    EXPECT_EQ(Holder->Transform().LocalRotation(), turned);
}

TEST_F(CGunSwayTest, TheDriftLoopLeavesWhenTheGameEnds)
{
    SetupSway(50);
    ZoomInAndWait();
    ASSERT_TRUE(Sway->IsShaking());
    // Cancelled from outside while the sway still counts as shaking: the loop must end, not spin on waits that throw.
    Cts.Cancel();
    const vec3 offset = Sway->Offset();
    Frames(10);
    EXPECT_EQ(Sway->Offset(), offset);
}

TEST_F(CGunSwayTest, FullStabilityHoldsTheViewStill)
{
    SetupSway(100);
    ZoomInAndWait();
    // Full stability does not keep the shake from starting; it shrinks its reach to exactly zero.
    EXPECT_TRUE(Sway->IsShaking());
    EXPECT_EQ(glm::length(Sway->Offset()), 0.0f);
}

} // namespace
