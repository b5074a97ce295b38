/*
 * Tests the smaller widgets on objects built from short YAML texts, the way authored content would
 * describe them. Make instantiates the text and constructs the components in a fixed order, after
 * which a test drives the widget directly or through Frame. Countdowns read a clock that the test
 * advances by hand, so their results depend on that clock and not on the length of a frame. The
 * layout, resizer and swapper tests run no frames, because those widgets act as soon as they are
 * called or their text changes.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiButtonSpriteSwapper.h"
#include "engine/widgets/UiColorSwapper.h"
#include "engine/widgets/UiCountdown.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "engine/widgets/UiVerticalLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace SmallWidgetTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// A clock the test sets by hand.
class CTestClock final : public ICurrentTimeProvider
{
public:
    std::int64_t GetTimestampInMs() const override { return Now; }
    std::int64_t Now = 1'000'000;
};

/// "N left", for the countdown's own texts.
class CLeftText final : public CUiCountdown::ICountdownTextProvider
{
public:
    std::string CountdownText(std::int64_t secondsLeft) override { return Format("{0} left", secondsLeft); }
};

class CSmallWidgetTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CUiSystem Ui;
    CTestClock Clock;

    CObject& Make(const std::string& yaml)
    {
        CObject& object = Loader.Instantiate(ParseYaml(yaml, "widget.yaml"), Scene, nullptr);
        // What the framework would do: construct everything, wrappers first.
        for (auto* wrapper : object.GetComponentsInChildren<CUiComponentText>(true))
        {
            wrapper->Construct();
        }
        for (auto* wrapper : object.GetComponentsInChildren<CUiComponentImage>(true))
        {
            wrapper->Construct();
        }
        for (auto* constructable : object.GetComponentsInChildren<OrvaneFramework::IConstructable>(true))
        {
            // The wrappers are constructables too and were handled in the two loops above, so they
            // are left out here to avoid a second Construct.
            if (!dynamic_cast<CUiComponentText*>(constructable) && !dynamic_cast<CUiComponentImage*>(constructable))
            {
                constructable->Construct();
            }
        }
        return object;
    }
    CUiCountdown& MakeCountdown()
    {
        return Make("name: Timer\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText}\n  - {type: CUiComponentText}\n"
                    "  - {type: CUiCountdown}\n")
            .RequireComponent<CUiCountdown>();
    }
    static std::string Shown(CUiCountdown& countdown) { return countdown.GetComponent<CUiText>()->Text(); }
    // Countdown texts carry a fixed digit width, so the expected text goes through the same
    // helper: "3s" becomes "<mspace=22>3</mspace>s".
    static std::string Mono(const std::string& text) { return CUiComponentText::WrapNumbersWithMSpace(text, 22); }
    // The clock moves by advanceMs while the loop gets 1/60 s whatever the advance, so one frame
    // can stand for several seconds of countdown.
    void Frame(std::int64_t advanceMs = 0)
    {
        Clock.Now += advanceMs;
        Loop.RunFrame(1.0f / 60.0f);
    }
};

TEST_F(CSmallWidgetTest, ACountdownShowsTheCeilingOfTheSecondsLeftThenZeroForASecondThenStops)
{
    CUiCountdown& countdown = MakeCountdown();
    countdown.SetTargetTime(Clock.Now + 2500, nullptr, &Clock);
    EXPECT_EQ(Shown(countdown), Mono("3s")); // written at once
    countdown.Enable();
    // 1500 ms are left, which rounds up to 2 s. The first text follows the same rule, with 2500 ms
    // shown as "3s".
    Frame(1000);
    EXPECT_EQ(Shown(countdown), Mono("2s"));
    Frame(1600); // 0.1 s past the target
    EXPECT_EQ(Shown(countdown), Mono("0s"));
    Frame(900); // 1 s past: stops updating, keeps its text
    // A marker: if the countdown were still updating, the next frame would overwrite it. The
    // component itself stays enabled after it has stopped writing.
    countdown.SetText("done");
    Frame(5000);
    EXPECT_EQ(Shown(countdown), "done");
    EXPECT_TRUE(countdown.IsEnabled());

    // A text provider stays in force when a later target brings no format of its own.
    CLeftText left;
    countdown.SetTargetTime(Clock.Now + 61'000, &left, &Clock);
    EXPECT_EQ(Shown(countdown), Mono("61 left"));
    // The casts choose between the two overloads. An empty format pointer keeps the text provider,
    // while a null text provider in the next call removes it and brings back the standard "4s".
    countdown.SetTargetTime(Clock.Now + 4000, std::shared_ptr<const IOrvaneTimeSpanProvider>(), &Clock);
    EXPECT_EQ(Shown(countdown), Mono("4 left"));
    countdown.SetTargetTime(Clock.Now + 4000, static_cast<CUiCountdown::ICountdownTextProvider*>(nullptr), &Clock);
    EXPECT_EQ(Shown(countdown), Mono("4s"));
    // SetTime takes the milliseconds left rather than a moment on the clock, so 90,000 gives one
    // minute and thirty seconds.
    countdown.SetTime(90'000, std::make_shared<COrvaneTimeSpanProviderDHMS>(2, 2), &Clock);
    EXPECT_EQ(Shown(countdown), Mono("01:30"));
}

TEST_F(CSmallWidgetTest, DueCallbacksRunOnceInTheOrderAdded)
{
    CUiCountdown& countdown = MakeCountdown();
    std::vector<std::string> calls;
    countdown.SetTargetTime(0, nullptr, &Clock); // from now on by the test's clock
    countdown.SetTime(4000, nullptr, &Clock);
    // A callback is due once the seconds left are no more than its number. With 4 s left, 10 and 5
    // are due on the first frame and run in the order added, not by size, while 2 and 3 wait.
    countdown.AddCallback(10, [&] { calls.push_back("ten"); });
    countdown.AddCallback(2, [&] { calls.push_back("two"); });
    countdown.AddCallback(5, [&] { calls.push_back("five"); });
    countdown.AddCallback(3, {}); // nothing to call, still dropped when due
    countdown.Enable();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"ten", "five"}));
    Frame(1000); // 3 s left: the empty one is due and dropped
    Frame(1000); // 2 s left
    // With 1 s left all the numbers have been passed, yet nothing runs again, because a callback
    // is dropped once it has run.
    Frame(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"ten", "five", "two"}));

    countdown.AddCallback(0, [&] { calls.push_back("zero"); });
    // Removed while 1 s is still left. The next frame reaches zero, where "zero" would have been
    // due.
    countdown.ClearCallbacks();
    Frame(1000);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CSmallWidgetTest, ACountdownRunsOnlyWhenEnabledAndStaysOffWhileItsListItemIsParked)
{
    CUiCountdown& countdown = MakeCountdown();
    countdown.SetTargetTime(Clock.Now + 9000, nullptr, &Clock);
    Frame(); // never enabled: it switches itself off
    EXPECT_FALSE(countdown.IsEnabled());

    // From here the countdown counts as parked. Enable only records that it should run, and
    // OnPoolUse turns that wish into the enabled state.
    countdown.InitPooling();
    countdown.Enable();
    EXPECT_FALSE(countdown.IsEnabled()); // parked
    countdown.OnPoolUse();
    EXPECT_TRUE(countdown.IsEnabled());
    Frame(2000);
    EXPECT_EQ(Shown(countdown), Mono("7s"));

    bool completed = false;
    // Recycling calls the completion callback before it returns and switches the countdown off.
    countdown.OnPoolRecycle([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(countdown.IsEnabled());
    // Withdraws the wish to run while the item is parked, so the next use leaves the countdown
    // off.
    countdown.Disable();
    countdown.OnPoolUse();
    EXPECT_FALSE(countdown.IsEnabled()); // nobody wants it running
}

TEST_F(CSmallWidgetTest, ABackgroundFollowsItsTextWithinBoundsAndIgnoresSmallChanges)
{
    // The text is held between 100 and 300 wide and the padding of 20 is added afterwards, so the
    // background can be 120 to 320 wide.
    CObject& label = Make("name: Label\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [400, 60]}}\n"
                          "  - {type: CUiText, fields: {text: A, fontSize: 40, wrap: false}}\n  - {type: CUiComponentText}\n"
                          "  - {type: CUiTextBgResizer, fields: {targetTransform: \"Bg#CRectTransform\", padding: [20, 10], "
                          "useMinSize: true, minSize: [100, 30], useMaxSize: true, maxSize: [300, 200], sizeChangeToIgnore: [2, 2]}}\n"
                          "children:\n  - {name: Bg, components: [{type: CRectTransform, fields: {sizeDelta: [0, 0]}}]}\n");
    auto& text = label.RequireComponent<CUiComponentText>();
    auto& resizer = label.RequireComponent<CUiTextBgResizer>();
    auto& background = label.FindChild("Bg")->RequireComponent<CRectTransform>();

    text.SetValue("AB"); // narrower than the minimum
    EXPECT_FLOAT_EQ(background.SizeDelta().x, 120);
    EXPECT_EQ(resizer.CurrentSize(), background.SizeDelta());

    text.SetValue("A MUCH LONGER LINE OF TEXT THAN FITS");
    EXPECT_FLOAT_EQ(background.SizeDelta().x, 320); // the maximum plus padding

    // Within the ignored distance (2.83 units) nothing changes; beyond it the size is applied.
    background.SetSizeDelta(background.SizeDelta() + vec2(2, 1.9f));
    vec2 nudged = background.SizeDelta();
    // The padding is unchanged, but setting it makes the resizer work out its size again. It still
    // wants 320, finds 322, and leaves the difference alone.
    resizer.SetPadding(vec2(20, 10));
    EXPECT_EQ(background.SizeDelta(), nudged);
    // The wanted width is now 300 + 30 = 330, which is 8 away from the current 322 and so is
    // applied.
    resizer.SetPadding(vec2(30, 10));
    EXPECT_FLOAT_EQ(background.SizeDelta().x, 330);

    // An inactive label does not resize as its text changes.
    label.SetActive(false);
    text.SetValue("AB");
    // A resize for "AB" would have given 100 + 30 = 130.
    EXPECT_FLOAT_EQ(background.SizeDelta().x, 330);
}

TEST_F(CSmallWidgetTest, AVerticalLayoutStacksItsActiveChildrenFromTheTopInSiblingOrder)
{
    CObject& column = Make("name: Column\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [100, 200]}}\n"
                           "  - {type: CUiVerticalLayout, fields: {spacing: 10}}\n"
                           "children:\n"
                           "  - {name: A, components: [{type: CRectTransform, fields: {sizeDelta: [100, 50]}}]}\n"
                           "  - {name: Hidden, active: false, components: [{type: CRectTransform, fields: {sizeDelta: [100, 500]}}]}\n"
                           "  - {name: B, components: [{type: CRectTransform, fields: {sizeDelta: [100, 30], pivot: [0.5, 0]}}]}\n");
    auto& layout = column.RequireComponent<CUiVerticalLayout>();
    // Distance from the column's top edge, which is 100 above its centre, down to the child's top
    // edge. Adding the upper end of the child's rect to its position makes the result independent
    // of the pivot, which matters for B, whose pivot is at its bottom.
    auto top = [&](const char* name)
    {
        auto& rect = column.FindChild(name)->RequireComponent<CRectTransform>();
        return 100 - (rect.Object().Transform().LocalPosition().y + rect.Rect().Max().y);
    };
    // Starts far out of place: the layout must replace the height and keep the 7.
    column.FindChild("A")->Transform().SetLocalPosition(vec3(7, -300, 0));
    layout.RefreshLayout();
    EXPECT_FLOAT_EQ(top("A"), 0);
    // A's 50 plus the spacing of 10. The hidden child adds neither its 500 nor a second gap.
    EXPECT_FLOAT_EQ(top("B"), 60);
    EXPECT_FLOAT_EQ(column.FindChild("A")->Transform().LocalPosition().x, 7); // across is left alone

    column.FindChild("B")->SetSiblingIndex(0);
    layout.RefreshLayout();
    EXPECT_FLOAT_EQ(top("B"), 0);
    // With B first, A follows after 30 + 10.
    EXPECT_FLOAT_EQ(top("A"), 40);
}

TEST_F(CSmallWidgetTest, SwappersPickBySpriteSetAndColourIndexAndRefuseOthers)
{
    // Four bytes for each of the 16 x 8 pixels. The sprites are added before Make because the
    // content refers to them by name.
    std::vector<std::uint8_t> pixels(16 * 8 * 4, 255);
    for (const char* name : {"amber", "amber_pressed", "red", "red_pressed", "badge"})
    {
        Ui.Sprites().Add(name, 16, 8, pixels);
    }
    CObject& button = Make("name: Buy\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage, fields: {sprite: amber}}\n"
                           "  - {type: CUiComponentImage}\n  - {type: CUiButton, fields: {transition: SpriteSwap}}\n"
                           "  - {type: CUiButtonSpriteSwapper, fields: {sprites: [{default: amber, state: {pressed: amber_pressed}}, "
                           "{default: red, state: {pressed: red_pressed}}]}}\n"
                           "  - {type: CUiSpriteSwapper, fields: {sprites: [badge], setNativeSize: true}}\n"
                           "  - {type: CUiColorSwapper, fields: {colors: [\"#FF0000\", \"#00FF0080\"]}}\n");
    auto& image = button.RequireComponent<CUiImage>();
    auto& swapper = button.RequireComponent<CUiButtonSpriteSwapper>();
    // Index 1 picks the second set as a whole: its default sprite goes to the image and its
    // pressed sprite to the button's states.
    swapper.SetSprites(1);
    EXPECT_EQ(image.Sprite()->Name(), "red");
    EXPECT_EQ(button.RequireComponent<CUiButton>().SpriteStates()._pressed, "red_pressed");
    EXPECT_THROW(swapper.SetSprites(2), std::out_of_range);

    button.RequireComponent<CUiSpriteSwapper>().SetSprite(0);
    EXPECT_EQ(image.Sprite()->Name(), "badge");
    // setNativeSize gives the rect the sprite's own 16 x 8.
    EXPECT_EQ(button.RequireComponent<CRectTransform>().SizeDelta(), vec2(16, 8));
    EXPECT_THROW(button.RequireComponent<CUiSpriteSwapper>().SetSprite(-1), std::out_of_range);

    auto& colors = button.RequireComponent<CUiColorSwapper>();
    colors.SetColor(1);
    // The colour's own alpha is applied as well: 80 in hexadecimal is 128, so 128 / 255.
    EXPECT_EQ(image.Color(), SColor(0, 1, 0, 128 / 255.0f));
    EXPECT_THROW(colors.SetColor(2), std::out_of_range);
}

} // namespace SmallWidgetTests
