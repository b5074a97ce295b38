/*
 * Checks how an armory panel slides and fades in and out, on a real frame loop whose time the
 * tests move on by hand. A small subclass counts the completion hooks, and the fixture builds it
 * from a YAML template, injects a cancellation source the tests can trigger and initializes it
 * into the hidden state. The tests then look at position, opacity and input in the middle of an
 * animation, at its end, when a show interrupts a hide and when a reset interrupts a show.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/ui/armory/BaseArmoryPanel.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

namespace ArmoryPanelTests
{

using namespace Platform;
using namespace Morvik;

/// A panel that counts its completions.
class CCountingArmoryPanel final : public CBaseArmoryPanel
{
public:
    EArmoryPanelType Type() const override { return EArmoryPanelType::Weapons; }
    int Shown = 0;
    int Hidden = 0;

protected:
    void OnShowAsyncCompleted() override { ++Shown; }
    void OnHideAsyncCompleted() override { ++Hidden; }
};
// Lets the template below create the panel by its type name.
REGISTER_COMPONENT(CCountingArmoryPanel);

class CArmoryPanelTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is constructed before the loop member exists, so here it can only take the
    // reference and not use the loop yet.
    CArmoryPanelTest() : CFrameSteps(Loop)
    {
        CObject& object = CTemplateLoader().Instantiate(ParseYaml(R"(
name: Panel
components:
  - {type: CRectTransform, fields: {sizeDelta: [1080, 800]}}
  - {type: CCanvasGroup}
  - type: CCountingArmoryPanel
    fields: {panelCanvasGroup: ".#CCanvasGroup", panelTransform: ".#CRectTransform", hideAnimationPositionY: -300,
             fadeAnimateDuration: 0.3, fadeAnimateDelay: 0.1, showMoveAnimateEase: Linear, hideMoveAnimateEase: Linear}
)",
                                                                  "panel.yaml"),
                                                        Scene);
        Panel = &object.RequireComponent<CCountingArmoryPanel>();
        // The panel needs its cancellation source before it is initialized. Initializing then
        // leaves it transparent and closed to input, which is where the first test starts.
        Panel->Inject(Cts);
        Panel->Initialize();
    }
    float Y() const { return Panel->Object().RequireComponent<CRectTransform>().AnchoredPosition().y; }
    CCanvasGroup& Group() const { return Panel->Object().RequireComponent<CCanvasGroup>(); }

    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    // The order of these members matters: the loop refers to the scheduler and the scenes, and the
    // runner to the loop, so each has to be constructed after what it uses and destroyed before
    // it.
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Armory");
    TestSupport::CFakeCts Cts;
    CCountingArmoryPanel* Panel = nullptr;
};

TEST_F(CArmoryPanelTest, ShowRisesAfterItsDelayAndHideSinks)
{
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().Interactable());
    // A delay of 0.2 and an animation of 0.3 seconds end at about 0.5. The checks fall at 0.15,
    // still in the delay, at 0.35, on the way up, and at 0.65, when it is over. Input is open from
    // the start, before the panel moves.
    auto show = Panel->ShowAsync(0.2f);
    EXPECT_TRUE(Group().Interactable());
    EXPECT_FLOAT_EQ(Y(), -300);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Y(), -300); // still waiting out the delay
    Seconds(0.2f);
    EXPECT_GT(Y(), -300);
    EXPECT_LT(Y(), 0);
    Seconds(0.3f);
    ASSERT_TRUE(show.IsDone());
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    EXPECT_EQ(Panel->Shown, 1);

    // Hiding closes the panel to input at once, while the fade waits 0.1 and then takes 0.3
    // seconds: at 0.05 the panel is still opaque, at 0.45 it is gone.
    auto hide = Panel->HideAsync();
    EXPECT_FALSE(Group().Interactable());
    EXPECT_FALSE(Group().BlocksRaycasts());
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1); // the fade waits for its delay
    Seconds(0.4f);
    ASSERT_TRUE(hide.IsDone());
    EXPECT_FLOAT_EQ(Y(), -300);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    EXPECT_EQ(Panel->Hidden, 1);
}

TEST_F(CArmoryPanelTest, ShowDuringAHideTakesOverFromTheHiddenPosition)
{
    Panel->ShowAsync(0).Forget();
    Seconds(0.5f);
    auto hide = Panel->HideAsync();
    // Past the 0.1 second delay but short of the end at 0.4, so the show below cuts into a hide
    // that is already moving.
    Seconds(0.15f);
    auto show = Panel->ShowAsync(0);
    // The hide ended quietly and told so; the show starts from the bottom, transparent.
    EXPECT_TRUE(hide.IsDone());
    EXPECT_FALSE(hide.IsFaulted());
    EXPECT_EQ(Panel->Hidden, 1);
    EXPECT_FLOAT_EQ(Y(), -300);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0);
    Seconds(0.5f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1);
    // One for the show at the top and one for this one; the interrupted hide has been counted as
    // hidden.
    EXPECT_EQ(Panel->Shown, 2);
}

TEST_F(CArmoryPanelTest, AGameResetMidShowLeavesThePanelUsableAtItsPlace)
{
    auto show = Panel->ShowAsync(0);
    Seconds(0.2f);
    // Kept from the middle of the fade. The reset moves the panel straight to its final place but
    // leaves the opacity as it was, and the show still counts as completed.
    const float alpha = Group().Alpha();
    Cts.Cancel();
    Seconds(0.1f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_FALSE(show.IsFaulted());
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(Group().Alpha(), alpha);
    EXPECT_TRUE(Group().Interactable());
    EXPECT_EQ(Panel->Shown, 1);
}

} // namespace ArmoryPanelTests
