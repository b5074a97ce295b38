/*
 * Checks how a button turns pointer events into clicks, pressed states for its parts and tints on
 * its image, and how a separate effect scales an object while it is held. Pointer handlers are
 * called directly, without an input system, so a click here needs no press before it. Buttons made
 * from the YAML template have their image wrapper and graphic group constructed first, and tints
 * are read back from the image at the far end of that chain. Frames are run where a change needs
 * time to show.
 */
#include "engine/widgets/UiButton.h"

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiOnClickScaleEffect.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace UiButtonTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// Records the pressed states a button hands its parts.
class CPressProbe final : public CComponent, public IButtonPressTransitionHandler
{
public:
    // The second argument is ignored; the tests look at the order of pressed states alone.
    void DoStateTransition(bool pressed, bool) override { Pressed.push_back(pressed); }
    std::vector<bool> Pressed;
};

// Adds nothing to its base; it gives the tests an owner to pass when connecting to a signal.
class CListenerScope final : public CLifetimeOwner
{
};

class CUiButtonTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CUiButtonTest() : CFrameSteps(Loop) {}
    // Declared ahead of the scene members and so destroyed after them. The connected lambdas
    // capture locals of the test body, which are gone by then, so no click may be raised during
    // teardown.
    CListenerScope Listeners;
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CObject& Root = Scene.CreateObject("Root");

    /// A button whose image is tinted through a graphic group, as the game's layouts build one.
    CUiButton& MakeButton(const std::string& buttonFields, CObject* parent = nullptr)
    {
        std::string yaml = "name: Play\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage}\n"
                           "  - {type: CUiComponentImage}\n  - {type: CUiComponentGraphicGroup}\n"
                           "  - {type: CUiButton, fields: " +
                           buttonFields + "}\n";
        CObject& object = Loader.Instantiate(ParseYaml(yaml, "button.yaml"), Scene, parent ? parent : &Root);
        // Construction is done by hand and from the inside out: image wrapper, group, then button,
        // which may already change state, and so tint, while it is constructed.
        object.RequireComponent<CUiComponentImage>().Construct();
        auto& group = object.RequireComponent<CUiComponentGraphicGroup>();
        group.Construct();
        group.Initialize();
        auto& button = object.RequireComponent<CUiButton>();
        button.Construct();
        return button;
    }
    // Reads the image itself, not its wrapper, so a tint lost anywhere between button and image
    // shows up.
    static const SColor& TintOf(const CUiButton& button) { return button.GetComponent<CUiImage>()->Tint(); }
    static void Press(CUiButton& button)
    {
        // Enter comes before down, as with a real pointer. To undo it a test sends both up and
        // exit.
        SPointerEventData data;
        button.OnPointerEnter(data);
        button.OnPointerDown(data);
    }
    static void Click(CUiButton& button, bool dragging = false)
    {
        SPointerEventData data;
        data.Dragging = dragging;
        button.OnPointerClick(data);
    }
};

TEST_F(CUiButtonTest, ClickRunsTheActionThenTheAuthoredSignalThenTheEvent)
{
    CUiButton& button = MakeButton("{}");
    std::vector<std::string> calls;
    button.SetAction([&] { calls.push_back("a"); });
    // There is a single action slot, whereas the signal and the event take listeners beside it.
    button.SetAction([&] { calls.push_back("b"); }); // replaces a
    button.AuthoredOnClick().Connect(Listeners, [&] { calls.push_back("authored"); });
    button.OnClick().Subscribe([&] { calls.push_back("event"); });
    EXPECT_EQ(button.OnClick().EventName(), "OnButtonClick");

    Click(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "authored", "event"}));

    calls.clear();
    Click(button, true); // the release that ends a drag
    button.SetInteractable(false);
    Click(button);
    EXPECT_TRUE(calls.empty());

    button.SetInteractable(true);
    // Clear empties the action slot; the authored and event listeners stay connected, as the next
    // click shows.
    button.Clear();
    Click(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "event"}));

    calls.clear();
    // The button's own flag is still true here; a group on its parent is enough to block the
    // click.
    Root.AddComponent<CCanvasGroup>().SetInteractable(false);
    Click(button);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CUiButtonTest, AThrowingActionEndsTheClickAndNoEventExistsBeforeConstruct)
{
    CUiButton& button = MakeButton("{}");
    int later = 0;
    button.SetAction([] { throw std::runtime_error("broken"); });
    button.AuthoredOnClick().Connect(Listeners, [&] { ++later; });
    button.OnClick().Subscribe([&] { ++later; });
    // The exception leaves through OnPointerClick, and as the action runs first, neither listener
    // is reached.
    EXPECT_THROW(Click(button), std::runtime_error);
    EXPECT_EQ(later, 0);

    CObject& bare = Root.CreateChild("Bare");
    // Added directly and not through MakeButton, so Construct has not run. The authored signal
    // exists from the start, the event does not.
    auto& unconstructed = bare.AddComponent<CUiButton>();
    EXPECT_FALSE(unconstructed.IsConstructed());
    EXPECT_THROW(unconstructed.OnClick(), std::logic_error);
    int authored = 0;
    unconstructed.AuthoredOnClick().Connect(Listeners, [&] { ++authored; });
    Click(unconstructed); // still clicks, but has no event to raise
    EXPECT_EQ(authored, 1);
}

TEST_F(CUiButtonTest, PartsStopAtInnerButtonsAndIncludeInactiveObjectsInHierarchyOrder)
{
    CObject& outer = Root.CreateChild("Outer");
    auto& own = outer.AddComponent<CPressProbe>();
    CObject& label = outer.CreateChild("Label");
    label.SetActive(false);
    auto& hidden = label.AddComponent<CPressProbe>();
    CObject& inner = outer.CreateChild("Inner");
    auto& innerOwn = inner.AddComponent<CPressProbe>();
    auto& innerChild = inner.CreateChild("Icon").AddComponent<CPressProbe>();
    // Both buttons are in the tree before either is constructed, so the outer one can find where
    // the inner one's territory begins.
    auto& innerButton = inner.AddComponent<CUiButton>();
    auto& outerButton = outer.AddComponent<CUiButton>();
    outerButton.Construct();
    innerButton.Construct();

    // Comparing the vectors checks order as well as content: the own object first, then its
    // children. The probe on the inner button's own object belongs to the inner button.
    EXPECT_EQ(outerButton.Parts(), (std::vector<IButtonPressTransitionHandler*>{&own, &hidden}));
    EXPECT_EQ(innerButton.Parts(), (std::vector<IButtonPressTransitionHandler*>{&innerOwn, &innerChild}));

    Press(outerButton);
    // Calling back() on an empty vector is undefined, hence the assertion. Just the last state is
    // compared, since entering and pressing may each report one.
    ASSERT_FALSE(own.Pressed.empty());
    EXPECT_EQ(own.Pressed.back(), true);
    EXPECT_TRUE(innerOwn.Pressed.empty());
    SPointerEventData data;
    outerButton.OnPointerUp(data);
    EXPECT_EQ(own.Pressed.back(), false);
}

TEST_F(CUiButtonTest, TintGoesToTheGroupWithoutAlphaAndOnlyAParentGroupShowsDisabled)
{
    // A fadeDuration of 0 lets the tint be read right after an event, with no frame run. Normal is
    // deliberately not white, so that using it would be noticed.
    CUiButton& button = MakeButton(
        "{transition: ColorTint, multiTint: \".#CUiComponentGraphicGroup\", colors: {normal: [0.1, 0.1, 0.1, 1], pressed: [0.5, 0.25, "
        "0.125, 0.5], disabled: [0.25, 0.125, 0.375, 0.5], colorMultiplier: 2, fadeDuration: 0}}");
    Press(button);
    // Pressed (0.5, 0.25, 0.125) times 2 gives (1, 0.5, 0.25). The authored alpha of 0.5 does not
    // reach the image, which stays at 1.
    EXPECT_EQ(TintOf(button), SColor(1, 0.5f, 0.25f, 1)); // times the multiplier, alpha left alone
    SPointerEventData data;
    button.OnPointerUp(data);
    button.OnPointerExit(data);
    EXPECT_EQ(TintOf(button), SColor(1, 1, 1, 1)); // normal is plain white, not the normal colour

    Press(button);
    button.SetInteractable(false); // keeps the pressed look
    // Frames are run so that a late switch to the disabled tint would be caught.
    Frames(2, 0.05f);
    EXPECT_EQ(TintOf(button), SColor(1, 0.5f, 0.25f, 1));

    button.SetInteractable(true);
    button.OnPointerUp(data);
    button.OnPointerExit(data);
    EXPECT_EQ(TintOf(button), SColor(1, 1, 1, 1));
    Root.AddComponent<CCanvasGroup>().SetInteractable(false);
    Frames(2, 0.05f);
    // Disabled (0.25, 0.125, 0.375) times 2, alpha again untouched. The button's own flag is true,
    // so this look comes from the parent group.
    EXPECT_EQ(TintOf(button), SColor(0.5f, 0.25f, 0.75f, 1));
}

TEST_F(CUiButtonTest, AnimationTransitionFailsOnTheFirstStateChange)
{
    CUiButton& button = MakeButton("{transition: None}");
    ASSERT_NO_THROW(Press(button));
    try
    {
        // No press is needed: the first state change already happens while the button is being
        // made. The exception is caught by hand because EXPECT_THROW would check its type but not
        // its message.
        MakeButton("{transition: Animation}");
        FAIL() << "no failure";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Animation transition not implemented");
    }
}

TEST_F(CUiButtonTest, ScaleEffectShrinksWhileHeldAndTheGameTokenKillsIt)
{
    CObject& object = Root.CreateChild("Icon");
    auto& effect = object.AddComponent<CUiOnClickScaleEffect>();
    TestSupport::CFakeCts provider;
    effect.Inject(provider);
    SPointerEventData data;

    effect.OnPointerDown(data);
    Frames(1, 0.05f);
    // The shrink to 0.9 is complete after 0.05 s, and so is the way back.
    EXPECT_NEAR(object.Transform().LocalScale().x, 0.9f, 1e-5f);
    effect.OnPointerUp(data);
    Frames(1, 0.025f);
    // Midway the scale is checked against bounds, so the test does not depend on the easing curve.
    EXPECT_GT(object.Transform().LocalScale().x, 0.9f);
    EXPECT_LT(object.Transform().LocalScale().x, 1.0f);
    Frames(1, 0.025f);
    EXPECT_NEAR(object.Transform().LocalScale().x, 1.0f, 1e-5f);

    effect.OnPointerDown(data);
    Frames(1, 0.025f);
    const float halfway = object.Transform().LocalScale().x;
    provider.Cancel();
    Frames(2, 0.05f);
    // Cancelling kills the tween where it stands: the scale neither goes on to 0.9 nor returns to
    // 1, though the frames run would have been enough for either.
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, halfway);
}

} // namespace UiButtonTests
