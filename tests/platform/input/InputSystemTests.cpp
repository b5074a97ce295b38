/*
 * Feeds window events to an input system and checks the signals it sends. Feed only queues an
 * event, and Process later hands the results to the connected handlers, which store them in the
 * fixture's lists. Positions come in counted from the top of the window and go out counted from
 * the bottom of the 960 high screen.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/tasks/Scheduler.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

/// An input system on a 540 x 960 screen that writes down what it hands out.
class CInputTest : public testing::Test
{
protected:
    CInputTest()
    {
        Input.SetScreenSize({540, 960});
        Input.Pointer.Connect(Owner, [this](const SPointerInput& pointer) { Pointers.push_back(pointer); });
        Input.Zoom.Connect(Owner, [this](float notches) { Zooms.push_back(notches); });
        Input.Back.Connect(Owner, [this] { ++Backs; });
        Input.Text.Connect(Owner, [this](const std::string& text) { Texts.push_back(text); });
    }

    void Feed(SWindowEvent::EKind kind, float x = 0, float y = 0) { Input.Feed({kind, x, y}); }

    struct SOwner : CLifetimeOwner
    {
    };
    // Members are destroyed in reverse order, so Owner, to which the handlers are tied, goes
    // before Input, and Input before Scheduler.
    CScheduler Scheduler;
    CInputSystem Input;
    SOwner Owner;
    std::vector<SPointerInput> Pointers;
    std::vector<float> Zooms;
    std::vector<std::string> Texts;
    int Backs = 0;
};

} // namespace

TEST_F(CInputTest, TheMouseIsAFingerOnlyWhileHeldAndCountsFromTheBottom)
{
    Feed(SWindowEvent::EKind::PointerMove, 10, 10);
    Feed(SWindowEvent::EKind::PointerDown, 100, 900);
    Feed(SWindowEvent::EKind::PointerMove, 110, 880);
    Feed(SWindowEvent::EKind::PointerUp, 120, 870);
    Feed(SWindowEvent::EKind::PointerMove, 300, 300);
    // Nothing is handed out before the input phase.
    EXPECT_TRUE(Pointers.empty());
    Input.Process();
    // Five events give four inputs: the first hover and the last give none, while the release
    // gives both a Move and an Up.
    ASSERT_EQ(Pointers.size(), 4u);
    EXPECT_EQ(Pointers[0].Phase, EPointerPhase::Down);
    // 960 - 900 = 60 from the bottom. The next move goes from 900 to 880 in the window, which is
    // 20 upwards, hence the positive delta.
    EXPECT_EQ(Pointers[0].Position, vec2(100, 60));
    EXPECT_EQ(Pointers[1].Phase, EPointerPhase::Move);
    EXPECT_EQ(Pointers[1].Delta, vec2(10, 20));
    // A release away from the last move moves there first.
    EXPECT_EQ(Pointers[2].Phase, EPointerPhase::Move);
    EXPECT_EQ(Pointers[3].Phase, EPointerPhase::Up);
    EXPECT_EQ(Pointers[3].Position, vec2(120, 90));
    EXPECT_FALSE(Input.IsPointerDown());
    // The hover after release aims the wheel but is no touch.
    EXPECT_EQ(Input.PointerPosition(), vec2(300, 660));
}

TEST_F(CInputTest, TheWheelIsAPinchEscapeIsBackAndLostFocusEndsATouch)
{
    SWindowEvent wheel{SWindowEvent::EKind::Wheel};
    wheel.Wheel = 1.5f;
    Input.Feed(wheel);
    wheel.Wheel = -0.5f;
    Input.Feed(wheel);
    Feed(SWindowEvent::EKind::Back);
    Feed(SWindowEvent::EKind::PointerDown, 50, 50);
    Feed(SWindowEvent::EKind::FocusLost);
    // A release that comes after the touch was cancelled is no second release.
    Feed(SWindowEvent::EKind::PointerUp, 50, 50);
    Input.Process();
    EXPECT_EQ(Zooms, (std::vector<float>{1.5f, -0.5f}));
    // Each notch was sent on its own, while ZoomDelta holds the sum for the frame: 1.5 - 0.5 = 1.
    EXPECT_FLOAT_EQ(Input.ZoomDelta(), 1.0f);
    EXPECT_EQ(Backs, 1);
    // Down and Cancel only. Losing focus had already ended the touch, so the late release adds no
    // third input.
    ASSERT_EQ(Pointers.size(), 2u);
    EXPECT_EQ(Pointers[1].Phase, EPointerPhase::Cancel);
    Input.Process();
    EXPECT_FLOAT_EQ(Input.ZoomDelta(), 0.0f) << "the pinch is per frame";
}

TEST_F(CInputTest, TypedTextFlowsOnlyWhileAFieldAsksForIt)
{
    SWindowEvent text{SWindowEvent::EKind::TextInput};
    text.Text = "a";
    Input.Feed(text);
    Input.Process();
    EXPECT_TRUE(Texts.empty());
    Input.SetTextInputActive(true);
    text.Text = "ж";
    Input.Feed(text);
    Input.Process();
    // The "a" fed while text input was off is dropped, not kept for later. The two-byte letter
    // arrives whole, as one string.
    EXPECT_EQ(Texts, std::vector<std::string>{"ж"});
}
