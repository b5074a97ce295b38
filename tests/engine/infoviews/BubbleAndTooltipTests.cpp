/*
 * Tests the bubble window and the tooltip on scenes built from YAML, stepping a frame loop by a
 * fixed 0.05 s so that tween values can be worked out by hand. The shared fixture instantiates a
 * view and constructs only its UI wrappers; the bubble and tooltip fixtures then construct and
 * initialize the component under test. The bubble is driven by direct calls and checked by
 * position, alpha and enabled state. The tooltip is driven by signals on the bus and checked by
 * its text, its holder's position and whether it is active.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/RootEventBus.h"
#include "engine/infoviews/BubbleWindow.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

namespace BubbleTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// Knows one key, "greeting", which takes one argument.
class CGreetingTranslation final : public ITranslation
{
public:
    ELanguageCode SystemLanguage() const override { return ELanguageCode::En; }
    ELanguageCode CurrentLanguage() const override { return ELanguageCode::En; }
    CEvent<ITranslation>& OnLanguageChanged() override { return _changed; }
    std::optional<std::string> GetText(std::string_view key) const override { return GetText(key, {}); }
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const override
    {
        if (key == "greeting")
        {
            return "Hello " + (args.empty() ? std::string() : args[0]);
        }
        return std::nullopt;
    }
    void SetLanguage(ELanguageCode) override {}

private:
    CEvent<ITranslation> _changed{"OnLanguageChanged"};
};

/// A 1080 x 1920 screen with one root canvas.
class CInfoViewUiTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CInfoViewUiTest() : CFrameSteps(Loop, 0.05f) { CCanvas::SetScreen(vec2(1080, 1920)); }

    CObject& Make(const std::string& yaml)
    {
        CObject& object = Loader.Instantiate(ParseYaml(yaml, "view.yaml"), Scene, &Canvas);
        for (auto* wrapper : object.GetComponentsInChildren<OrvaneFramework::IConstructable>(true))
        {
            // Picks out the UI wrappers: the canvas group wrapper that its own object's lookup
            // returns, and the text and graphic group ones. Anything else is left alone, because
            // the derived fixtures construct the view themselves, the tooltip only after Inject.
            if (dynamic_cast<CComponent*>(wrapper)->Object().GetComponent<CUiBaseComponent<CCanvasGroup>>() == wrapper ||
                dynamic_cast<CUiComponentText*>(wrapper) || dynamic_cast<CUiComponentGraphicGroup*>(wrapper))
            {
                wrapper->Construct();
            }
        }
        return object;
    }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Hud");
    CTemplateLoader Loader;
    CObject& Canvas = Scene.CreateObject("Canvas");
};

class CBubbleTest : public CInfoViewUiTest
{
protected:
    CBubbleTest()
    {
        Canvas.AddComponent<CRectTransform>();
        Canvas.AddComponent<CCanvas>();
        Frames(1);
        // The root stretches over the whole canvas. The Body is 400 x 200 and the Arrow 40 x 20;
        // the half sizes of the Body, 200 and 100, come back in the expected positions.
        CObject& bubble = Make(
            "name: Bubble\ncomponents:\n  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}\n"
            "  - {type: CCanvasGroup}\n  - {type: CUiComponentCanvasGroup}\n"
            "  - {type: CBubbleWindow, fields: {childContentHolder: \"Body#CRectTransform\", pinArrow: \"Arrow#CRectTransform\"}}\n"
            "children:\n  - {name: Body, components: [{type: CRectTransform, fields: {sizeDelta: [400, 200]}}]}\n"
            "  - {name: Arrow, components: [{type: CRectTransform, fields: {sizeDelta: [40, 20]}}]}\n");
        Window = &bubble.RequireComponent<CBubbleWindow>();
        Window->Construct();
        Window->Initialize();
    }
    float Alpha() const { return Window->Object().RequireComponent<CCanvasGroup>().Alpha(); }
    vec3 Body() const { return Window->Object().FindChild("Body")->Transform().Position(); }
    vec3 Arrow() const { return Window->Object().FindChild("Arrow")->Transform().Position(); }

    CBubbleWindow* Window = nullptr;
};

TEST_F(CBubbleTest, OpensAboveALowPointAndBelowAHighOneWithTheArrowAtThePointAndStaysOnScreen)
{
    EXPECT_FALSE(Window->IsEnabled());
    EXPECT_EQ(Alpha(), 0);
    Window->ShowAt(vec3(540, 400, 0), 30);
    EXPECT_TRUE(Window->IsEnabled());
    // The body's centre sits half its height plus the gap above the point: 400 + 100 + 30 = 530.
    // No frame has run since ShowAt, so it places the body at once.
    EXPECT_EQ(Body(), vec3(540, 400 + 100 + 30, 0));
    EXPECT_EQ(Arrow(), vec3(540, 430, 0));
    EXPECT_TRUE(Window->Object().RequireComponent<CCanvasGroup>().Interactable());
    // 0.25 s, more than the 0.2 s a fade takes.
    Frames(5);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // Near the top-left corner: below the point, the arrow flipped and kept 70 units in, the body on screen.
    Window->KillTween();
    Window->Disable();
    Window->Object().RequireComponent<CUiComponentCanvasGroup>().SetAlpha(0);
    Window->ShowAt(vec3(20, 1900, 0), 30);
    EXPECT_EQ(Arrow(), vec3(70, 1870, 0));
    EXPECT_EQ(Window->Object().FindChild("Arrow")->Transform().LocalScale(), vec3(1, -1, 1));
    // Centred on x = 20 the 400-wide body would start at -180, so its centre moves to 200. In
    // height it hangs half its size plus the gap below the point: 1900 - 100 - 30 = 1770.
    EXPECT_EQ(Body(), vec3(200, 1900 - 130, 0));
}

TEST_F(CBubbleTest, ShowingAVisibleBubbleFadesItOutFirstAndHideTakesTimeByTheAlphaLeft)
{
    Window->ShowAt(vec3(540, 400, 0), 0);
    Frames(5);
    Window->ShowAt(vec3(540, 1000, 0), 0);
    Frames(2); // 0.1 s of the 0.2 s fade-out, eased out
    // Half the time is gone, and a quadratic ease-out leaves 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    EXPECT_EQ(Body().y, 500); // still at the old point
    Frames(2);
    // The fade-out has ended and only now has the bubble moved. 1000 counts as a high point on the
    // 1920 screen, so the body hangs below it.
    EXPECT_EQ(Body().y, 1000 - 100);
    Frames(2); // fading in again
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);

    Window->Hide(); // from three quarters: 0.15 s
    // Three frames make up the 0.15 s (0.75 of 0.2 s): after two the bubble is still enabled, and
    // the third ends the fade and disables it.
    Frames(2);
    EXPECT_GT(Alpha(), 0);
    EXPECT_TRUE(Window->IsEnabled());
    Frames(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Window->IsEnabled());
    EXPECT_FALSE(Window->Object().RequireComponent<CCanvasGroup>().Interactable());
    Window->Hide(); // a hidden bubble stays as it is
    EXPECT_FALSE(Window->IsEnabled());
}

class CTooltipTest : public CInfoViewUiTest
{
protected:
    CTooltipTest()
    {
        CObject& tooltip = Make(
            "name: Tooltip\ncomponents:\n  - {type: CRectTransform}\n"
            "  - {type: CSimpleTooltip, fields: {text: \"Holder/Label#CUiComponentText\", holder: \"Holder#CUiComponentGraphicGroup\"}}\n"
            "children:\n  - name: Holder\n    components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentGraphicGroup}]\n"
            "    children:\n      - {name: Label, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n");
        Holder().RequireComponent<CUiComponentGraphicGroup>().Initialize();
        Tip = &tooltip.RequireComponent<CSimpleTooltip>();
        Tip->Inject(Bus, Translation);
        Tip->Construct();
        Tip->Initialize();
    }
    CObject& Holder() { return *Canvas.FindPath("Tooltip/Holder"); }
    std::string Text() { return Holder().FindChild("Label")->RequireComponent<CUiText>().Text(); }

    CRootEventBus Bus;
    CGreetingTranslation Translation;
    CSimpleTooltip* Tip = nullptr;
};

TEST_F(CTooltipTest, ASignalShowsTheTooltipWhichDriftsUpFadesAndHidesAndANewOneRestartsIt)
{
    EXPECT_FALSE(Tip->Object().ActiveSelf());
    // The flag says whether the text is a translation key: false shows it as it stands, true looks
    // it up with the arguments.
    Bus.Send(CSignalTooltip("Not enough cash", false));
    EXPECT_TRUE(Tip->Object().ActiveSelf());
    EXPECT_EQ(Text(), "Not enough cash");
    Frames(10); // 0.5 s: opaque and rising
    EXPECT_EQ(Holder().RequireComponent<CUiComponentGraphicGroup>().Color(), SColor(1, 1, 1, 1));
    EXPECT_GT(Holder().Transform().LocalPosition().y, 5);

    // Sent while the first tooltip is still up, so text and drift must both start over.
    Bus.Send(CSignalTooltip("greeting", true, {"Ana"}));
    EXPECT_EQ(Text(), "Hello Ana");
    EXPECT_TRUE(Tip->Object().ActiveSelf());
    EXPECT_LT(Holder().Transform().LocalPosition().y, 1); // from the origin again
    Frames(55);                                           // 2.75 s
    // Still up at 2.75 s after the second signal and gone at 2.85 s, so the two checks bracket the
    // end of the tooltip's time.
    EXPECT_TRUE(Tip->Object().ActiveSelf());
    Frames(2);
    EXPECT_FALSE(Tip->Object().ActiveSelf());
    EXPECT_EQ(Text(), "");
    // Hiding also resets text and position, so nothing of this tooltip is left for the next.
    EXPECT_EQ(Holder().Transform().LocalPosition(), vec3(0));

    Bus.Send(CSignalTooltip("unknown.key", true));
    EXPECT_EQ(Text(), ""); // what the translation gives for it: nothing
}

} // namespace BubbleTests
