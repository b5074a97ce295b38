/*
 * Exercises the UI wrappers, which sit on the same object as an engine component and keep a cached
 * copy of what they last wrote. Each fixture test builds its own scene, constructs the wrappers by
 * hand, writes through them, and compares the engine component with the wrapper's answer. A write
 * that would not change the cached value is expected to leave the component untouched, which the
 * tests see through version numbers, change events or recorded texts. Tweens run only as the
 * fixture's frame loop is stepped. The last test needs no scene and checks the time formats on
 * their own.
 */
#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/formatting/INumberFormatter.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/uiwrappers/IUiTextChangeListener.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentSlider.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiComponentTweenExtensions.h"

#include <gtest/gtest.h>

namespace UiWrapperTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// Counts the texts its object's wrapper writes.
class CTextProbe final : public CComponent, public IUiTextChangeListener
{
public:
    void OnTextChanged(const std::string& text) override { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

// Members are initialised in the order declared, and the later ones are built from the earlier:
// Loop takes Scheduler and Scenes, Runner takes Loop, and Scene comes from Scenes. Reordering them
// would hand out objects that do not exist yet.
class CUiWrapperTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Menu");

    // Adds the engine component before its wrapper and leaves Construct to the caller, so a test
    // can still change the component's starting state first, as the graphic group test does.
    template <class TEngine, class TWrapper>
    TWrapper& Make(const std::string& name, CObject* parent = nullptr)
    {
        CObject& object = parent ? parent->CreateChild(name) : Scene.CreateObject(name);
        object.AddComponent<CRectTransform>();
        object.AddComponent<TEngine>();
        auto& wrapper = object.AddComponent<TWrapper>();
        return wrapper;
    }
    // Unlike Make, this returns a wrapper that is already constructed. The probe is added before
    // that happens, and Probe points at the most recently made label only.
    CUiComponentText& MakeText(const std::string& text = "")
    {
        CObject& object = Scene.CreateObject("Label");
        object.AddComponent<CRectTransform>();
        object.AddComponent<CUiText>().SetText(text);
        Probe = &object.AddComponent<CTextProbe>();
        auto& wrapper = object.AddComponent<CUiComponentText>();
        wrapper.Construct();
        return wrapper;
    }
    CTextProbe* Probe = nullptr;
};

TEST_F(CUiWrapperTest, GraphicColourAndAlphaSkipUnchangedWrites)
{
    auto& image = Make<CUiImage, CUiComponentImage>("Icon");
    image.Construct();
    auto& graphic = image.Component();
    image.SetColor(SColor(1, 0, 0, 0.2f), false);
    EXPECT_EQ(graphic.Color(), SColor(1, 0, 0, 1)); // alpha kept
    auto version = graphic.Version();
    // Neither call may count as a change: the first differs only in alpha, which false tells the
    // wrapper to ignore, and the second differs from the cached red by about 0.000001.
    image.SetColor(SColor(1, 0, 0, 0.5f), false);
    image.SetColor(SColor(1.000001f, 0, 0, 1), true);
    EXPECT_EQ(graphic.Version(), version);

    // The cut-off lies between the two alphas used here: 0.00004 is stored as exactly 0, while
    // 0.00006 further down is written as it is. Repeating 0.00004 compares as zero against a
    // cached zero, so the version stays put.
    image.SetAlpha(0.00004f); // near zero is zero
    EXPECT_EQ(graphic.Color().a, 0.0f);
    version = graphic.Version();
    image.SetAlpha(0.00004f);
    EXPECT_EQ(graphic.Version(), version);
    image.SetAlpha(0.00006f);
    EXPECT_FLOAT_EQ(graphic.Color().a, 0.00006f);

    image.SetColor(SColor(1, 0, 0, 1), true);
    // The comparison uses the wrapper's cache, not the component. After this direct write the
    // component is blue but the cache is red, so asking for red does nothing until
    // RefreshCachedValues rereads the component.
    graphic.SetColor(SColor(0, 0, 1, 1)); // behind the wrapper's back
    image.SetColor(SColor(1, 0, 0, 1), true);
    EXPECT_EQ(graphic.Color(), SColor(0, 0, 1, 1)); // the cache still says red
    image.RefreshCachedValues();
    image.SetColor(SColor(1, 0, 0, 1), true);
    EXPECT_EQ(graphic.Color(), SColor(1, 0, 0, 1));
    image.ResetColor();
    EXPECT_EQ(graphic.Color(), SColor::White());

    // Fill snaps to zero near the bottom as alpha does.
    image.SetFill(0.0000005f);
    EXPECT_EQ(graphic.FillAmount(), 0.0f);
    image.SetFill(0.5f);
    EXPECT_FLOAT_EQ(graphic.FillAmount(), 0.5f);
}

TEST_F(CUiWrapperTest, TextSettersShareOneCacheAndNotifyListeners)
{
    auto& text = MakeText();
    EXPECT_FALSE(text.SetValue(std::optional<std::string>())); // nothing cached, nothing to write
    EXPECT_TRUE(text.SetTime(5, IOrvaneTimeSpanProvider::ProviderMSTwoDecimals()));
    EXPECT_EQ(text.Component().Text(), "0:05");
    // SetTime has cached the number 5, so the same number given as a plain int is no change and
    // the label keeps "0:05". A new prefix or time format with the same 5 does not force a write
    // either; 65 does.
    EXPECT_FALSE(text.SetValue(5)); // the int test compares whatever cached it
    EXPECT_FALSE(text.SetTime("Ends in", 5, IOrvaneTimeSpanProvider::ProviderDefaultTwoParts()));
    EXPECT_TRUE(text.SetTime("Ends in", 65, IOrvaneTimeSpanProvider::ProviderDefaultTwoParts()));
    EXPECT_EQ(text.Component().Text(), "Ends in 1m 5s");
    // The wrapper's own text leaves out the prefix that the component shows.
    EXPECT_EQ(text.Text(), "1m 5s");

    CPlusSignNumberFormatter plus;
    CAmountNumberFormatter amount;
    text.SetValue(1.0f, &plus);
    text.SetValue(1.000001f, &plus);
    // The three are "0:05", "Ends in 1m 5s" and "+1"; the second write with the plus formatter
    // adds none.
    EXPECT_EQ(Probe->Texts.size(), 3u);
    EXPECT_EQ(text.Component().Text(), "+1");
    // The same number is written again once the formatter differs, so the formatter takes part in
    // the comparison.
    text.SetValue(1.000001f, &amount);
    EXPECT_EQ(text.Component().Text(), "x1.000001");

    // An empty optional returned false at the start of the test, when there was nothing to remove.
    // Here there is a text to remove, so it counts as a write.
    EXPECT_TRUE(text.SetValue(std::optional<std::string>())); // a shown text is emptied
    EXPECT_EQ(text.Component().Text(), "");
    EXPECT_TRUE(text.SetValue("Play"));
    // Hiding blanks the component and showing brings "Play" back from the wrapper, but neither is
    // a new text, so the listener count taken here must not grow.
    std::size_t notified = Probe->Texts.size();
    text.SetActive(false);
    EXPECT_EQ(text.Component().Text(), "");
    text.SetActive(true);
    EXPECT_EQ(text.Component().Text(), "Play");
    EXPECT_EQ(Probe->Texts.size(), notified);
    text.Clear();
    EXPECT_EQ(text.Component().Text(), "");
    EXPECT_FALSE(text.SetValue(""));
}

TEST_F(CUiWrapperTest, MonospaceWidthFollowsTheFontSize)
{
    // Each run of digits gets its own tag and the colon stays outside, so "05" is wrapped once and
    // not digit by digit.
    EXPECT_EQ(CUiComponentText::WrapNumbersWithMSpace("1:05", 22), "<mspace=22>1</mspace>:<mspace=22>05</mspace>");
    auto& text = MakeText();
    // The width grows with the font size but is a whole number: 22/36 is about 0.61, while 16/25
    // is 0.64.
    for (auto [size, width] : {std::pair{36.0f, 22}, {25.0f, 16}, {75.0f, 46}})
    {
        text.Component().SetFontSize(size);
        // The same 7 seconds are shown in each round. Clearing first empties the cache, so the
        // text is written again with the width for the new font size.
        text.Clear();
        text.SetTimeWithMonoSpace(7, IOrvaneTimeSpanProvider::ProviderHMSZeroDecimal());
        EXPECT_EQ(text.Component().Text(), "<mspace=" + std::to_string(width) + ">07</mspace>") << size;
    }
}

TEST_F(CUiWrapperTest, CanvasGroupAndSliderCacheTheirValues)
{
    auto& group = Make<CCanvasGroup, CUiComponentCanvasGroup>("Panel");
    group.Construct();
    group.SetAlpha(0.00001f);
    EXPECT_EQ(group.Component().Alpha(), 0.0f);
    // One call switches both flags: a group that cannot be used also stops blocking raycasts.
    group.SetInteractable(false);
    EXPECT_FALSE(group.Component().Interactable());
    EXPECT_FALSE(group.Component().BlocksRaycasts());

    auto& slider = Make<CSlider, CUiComponentSlider>("Volume");
    slider.Construct();
    int changes = 0;
    slider.Component().ValueChanged.Connect(slider, [&](float) { ++changes; });
    slider.SetValue(0.5f);
    // Too close to 0.5 to count as a change, so the component raises no second event.
    slider.SetValue(0.500001f);
    EXPECT_EQ(changes, 1);
    slider.Component().SetValue(0.8f); // a drag: the cache follows
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    // The component holds 1 after clamping, and the wrapper reports that 1 rather than the 2 it
    // was asked for.
    slider.SetValue(2); // clamped by the slider, and the cache follows that too
    EXPECT_FLOAT_EQ(slider.Value(), 1);
}

TEST_F(CUiWrapperTest, GraphicGroupTintsRelativeToEachChildAndKeepsNonTargetsOff)
{
    CObject& root = Scene.CreateObject("Button");
    auto& group = root.AddComponent<CUiComponentGraphicGroup>();
    auto& icon = Make<CUiImage, CUiComponentImage>("Icon", &root);
    auto& label = Make<CUiImage, CUiComponentImage>("Label", &root);
    // Set before Construct and Initialize, since these are the starting states the group works
    // from: a half-red icon and a label that takes no raycasts.
    icon.GetComponent<CUiImage>()->SetColor(SColor(0.5f, 1, 1, 1));
    label.GetComponent<CUiImage>()->SetRaycastTarget(false);
    icon.Construct();
    label.Construct();
    group.Construct();
    group.Initialize();
    ASSERT_EQ(group.ChildGraphics().size(), 2u);

    // The tint is multiplied with each child's starting colour, alpha included. The icon's red is
    // 0.5 * 1 = 0.5, its green and blue 1 * 0 = 0, and its alpha 1 * 0.5 = 0.5; the white label
    // simply takes the tint.
    group.SetColor(SColor(1, 0, 0, 0.5f), true);
    EXPECT_EQ(icon.Component().Color(), SColor(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(label.Component().Color(), SColor(1, 0, 0, 0.5f));
    group.Disable();
    EXPECT_EQ(icon.Component().Color(), SColor::Clear());
    EXPECT_FALSE(icon.Component().RaycastTarget());
    // Enabling brings back the tint set before Disable, not the starting colours. Raycasts return
    // only for the icon, because the label had them off from the start.
    group.Enable();
    EXPECT_EQ(icon.Component().Color(), SColor(0.5f, 0, 0, 0.5f));
    EXPECT_TRUE(icon.Component().RaycastTarget());
    EXPECT_FALSE(label.Component().RaycastTarget());
}

TEST_F(CUiWrapperTest, TweensWriteThroughTheWrappers)
{
    auto& group = Make<CCanvasGroup, CUiComponentCanvasGroup>("Panel");
    auto& image = Make<CUiImage, CUiComponentImage>("Bar");
    auto& slider = Make<CSlider, CUiComponentSlider>("Volume");
    group.Construct();
    image.Construct();
    slider.Construct();
    // Linear easing keeps the halfway values predictable. Five frames of 0.05 s make 0.25 s of the
    // 0.5 s, so fade, fill and green have gone from 1 to 0.5 and the slider from 0 to 0.5; six
    // more frames reach 0.55 s and finish all four.
    CUiComponentTweenExtensions::DOFade(group, 0, 0.5f).SetEase(EEase::Linear);
    CUiComponentTweenExtensions::DOColor(image, SColor(1, 0, 0, 0.2f), 0.5f, false).SetEase(EEase::Linear);
    CUiComponentTweenExtensions::DOFill(image, 0, 0.5f).SetEase(EEase::Linear);
    CUiComponentTweenExtensions::DOValue(slider, 1, 0.5f).SetEase(EEase::Linear);
    for (int i = 0; i < 5; ++i)
    {
        Loop.RunFrame(0.05f);
    }
    EXPECT_NEAR(group.Component().Alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(image.Component().FillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(slider.Component().Value(), 0.5f, 0.02f);
    EXPECT_NEAR(image.Component().Color().g, 0.5f, 0.02f);
    for (int i = 0; i < 6; ++i)
    {
        Loop.RunFrame(0.05f);
    }
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.Component().Color(), SColor(1, 0, 0, 1)); // alpha left alone
    EXPECT_EQ(image.FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // Nothing is left to kill under the group's key once its fade has finished.
    EXPECT_EQ(Runner.KillTweensOf(CUiComponentTweenExtensions::TargetKey(&group)), 0);
}

TEST(CTimeSpanTest, PresetsWriteTheDocumentedTexts)
{
    using P = IOrvaneTimeSpanProvider;
    // The position in this array is the column in the rows below, so a preset must be added or
    // moved in both places.
    const P* presets[] = {&P::ProviderMSTwoDecimals(),   &P::ProviderHMSZeroDecimal(),       &P::ProviderHMSTwoDecimals(),
                          &P::ProviderDHMSTwoDecimals(), &P::ProviderDHMSTwoPartsExactly(),  &P::ProviderDefaultTwoParts(),
                          &P::ProviderAlwaysTwoParts(),  &P::ProviderZeroDecimalsMax3Parts()};
    struct SRow
    {
        std::int64_t Seconds;
        std::vector<std::string> Texts;
    };
    // The rows show what each preset drops. 3725 s is 1h 2m 5s: the first preset leaves out the
    // hour ("2:05"), while the HMS ones keep the two largest parts unpadded ("1:2"). 93784 s is 1d
    // 2h 3m 4s, where the HMS presets ignore the day. The last preset writes no seconds, so 4 s
    // gives an empty text, and an exact day is "1d" while 259207 s, three days and 7 s, is "3d
    // 0h".
    const SRow rows[] = {
        {0, {"0:00", "00", "0:00", "00:00", "00:00", "0m 0s", "0m 00s", ""}},
        {4, {"0:04", "04", "0:04", "00:04", "00:04", "0m 4s", "0m 04s", ""}},
        {65, {"1:05", "1:05", "1:05", "01:05", "01:05", "1m 5s", "1m 05s", "1m"}},
        {3600, {"0:00", "1:0", "1:0", "01:00:00", "01:00", "1h 0m", "1h 00m", "1h"}},
        {3725, {"2:05", "1:2", "1:2", "01:02:05", "01:02", "1h 2m", "1h 02m", "1h 2m"}},
        {86400, {"0:00", "00", "0:00", "01:00:00", "01:00", "1d 0h", "1d 00h", "1d"}},
        {93784, {"3:04", "2:3", "2:3", "01:02:03", "01:02", "1d 2h", "1d 02h", "1d 2h"}},
        {259207, {"0:07", "07", "0:07", "03:00:00", "03:00", "3d 0h", "3d 00h", "3d 0h"}},
    };
    for (const auto& row : rows)
    {
        for (std::size_t i = 0; i < std::size(presets); ++i)
        {
            EXPECT_EQ(SOrvaneTimeSpan::GetTime(row.Seconds, *presets[i]), row.Texts[i]) << row.Seconds << " preset " << i;
        }
        // This preset has no column of its own because its texts match those of
        // ProviderHMSZeroDecimal.
        EXPECT_EQ(SOrvaneTimeSpan::GetTime(row.Seconds, P::ProviderHMSOneDecimal()), row.Texts[1]);
    }
}

} // namespace UiWrapperTests
