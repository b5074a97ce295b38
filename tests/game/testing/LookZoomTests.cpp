/*
 * Feeds mouse events to a look-and-zoom component on a small rig and reads back its yaw, pitch and
 * field of view. Events only queue up in the input system; a call to Frame() processes them, steps
 * the scheduler and runs the scene's updates, in which the rig reacts. Every check of a reaction
 * therefore comes after a frame.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "game/testing/StaticShooterLookZoom_LegacyInput.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <string>

using namespace Morvik;
using namespace Platform;

namespace
{

/// A shooter's rig (a yaw object with a tilted head holding the camera) driven by fed mouse events, a frame at a time.
class CLookZoomTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CLookZoomTest()
        : CFrameSteps(
              [this](float seconds)
              {
                  // Input goes first so that the updates of the same frame already see the fed
                  // events. The lambda captures only this, because the members it uses are built
                  // after the base class that stores it.
                  Input.Process();
                  Scheduler.Step(seconds);
                  Scene.RunStarts();
                  Scene.RunUpdates();
              })
    {
    }
    ~CLookZoomTest() override { Scene.DestroyAll(); }

    // The component is given its input before the first frame, which runs its start, and the rig
    // comes back ready to be fed.
    StaticShooterLookZoom_LegacyInput& Rig(bool requireRightButton, float headPitch = 0)
    {
        const std::string yaml = "name: Rig\ncomponents:\n  - type: StaticShooterLookZoom_LegacyInput\n    fields: {yawTransform: \".\", "
                                 "pitchTransform: Head, targetCamera: \"Head#CCamera\", lockCursor: false, requireRightMouseButton: " +
                                 std::string(requireRightButton ? "true" : "false") + "}\nchildren:\n  - name: Head\n    rotation: [" +
                                 std::to_string(headPitch) + ", 0, 0]\n    components: [{type: CCamera, fields: {fieldOfView: 50}}]\n";
        auto& look = Loader.Instantiate(ParseYaml(yaml, "rig.yaml"), Scene).RequireComponent<StaticShooterLookZoom_LegacyInput>();
        look.Inject(&Input);
        Frame();
        return look;
    }
    void Move(float dx, float dy)
    {
        SWindowEvent move{SWindowEvent::EKind::PointerMove};
        move.DeltaX = dx;
        move.DeltaY = dy;
        Input.Feed(move);
    }
    void Button(bool down) { Input.Feed(SWindowEvent{down ? SWindowEvent::EKind::SecondaryDown : SWindowEvent::EKind::SecondaryUp}); }
    void Wheel(float notches)
    {
        SWindowEvent wheel{SWindowEvent::EKind::Wheel};
        wheel.Wheel = notches;
        Input.Feed(wheel);
    }
    // Relies on the rig being the scene's first root and the head its first child.
    CCamera& Camera() { return Scene.Roots().front()->Children().front()->RequireComponent<CCamera>(); }

    CScheduler Scheduler;
    CInputSystem Input;
    CScene Scene{"Look"};
    CTemplateLoader Loader;
};

TEST_F(CLookZoomTest, TheMouseTurnsTheViewOnlyWhileTheRightButtonIsHeldAndThePitchStopsAtItsLimit)
{
    auto& look = Rig(true, 350);
    // A head tilted to 350 degrees starts at -10.
    EXPECT_NEAR(look.Pitch(), -10, 1e-3f);
    // The button is up, so these 20 pixels must be lost and not saved for when it goes down.
    Move(20, 0);
    Frame();
    EXPECT_NEAR(look.Yaw(), 0, 1e-3f);
    Button(true);
    // 20 pixels right are two units of the axis, six degrees; 10 pixels down tilt the view down by three.
    Move(20, 10);
    Frame();
    EXPECT_NEAR(look.Yaw(), 6, 1e-3f);
    EXPECT_NEAR(look.Pitch(), -7, 1e-3f);
    EXPECT_NEAR(Scene.Roots().front()->Transform().EulerAngles().y, 6, 1e-2f);
    // 1000 pixels would tilt the view by 300 degrees at the same rate, so the pitch must stop at
    // 75.
    Move(0, 1000);
    Frame();
    EXPECT_NEAR(look.Pitch(), 75, 1e-3f);
    Button(false);
    Move(50, 0);
    Frame();
    EXPECT_NEAR(look.Yaw(), 6, 1e-3f);
}

TEST_F(CLookZoomTest, WithoutTheButtonRequiredTheViewFollowsTheMouseAndTheWheelZoomsSmoothlyWithinItsLimits)
{
    auto& look = Rig(false);
    EXPECT_FLOAT_EQ(look.TargetFov(), 50);
    // The same 0.3 degrees a pixel, now to the left: 10 pixels turn the view by -3.
    Move(-10, 0);
    Frame();
    EXPECT_NEAR(look.Yaw(), -3, 1e-3f);
    // A notch is a tenth of the axis: 20 degrees of field of view.
    Wheel(1);
    Frame();
    EXPECT_FLOAT_EQ(look.TargetFov(), 30);
    // The target moves at once, while the camera is still on its way from 50 to 30 after one
    // frame.
    EXPECT_LT(Camera().FieldOfView(), 50);
    EXPECT_GT(Camera().FieldOfView(), 30);
    Frames(60);
    EXPECT_NEAR(Camera().FieldOfView(), 30, 0.05f);
    // Five notches would take 100 degrees from 30, so the target stops at its lower limit of 15.
    // Nine back would add 180, and it stops at 60.
    Wheel(5);
    Frame();
    EXPECT_FLOAT_EQ(look.TargetFov(), 15);
    Wheel(-9);
    Frame();
    EXPECT_FLOAT_EQ(look.TargetFov(), 60);
}

} // namespace
