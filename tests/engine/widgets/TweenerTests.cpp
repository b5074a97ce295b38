/*
 * Drives tweeners through a real frame loop and compares the scale reached with one worked out by
 * hand from elapsed time and duration. Tests that need a tweener build a badge from a YAML
 * template, give it orders and run frames of 0.05 s, or of 1/60 s for the markers. The last test
 * leaves tweeners out and runs fade and colour tweens on two fake components, checking through the
 * fixture's runner that they can be found and killed.
 */
#include "engine/widgets/Tweener.h"

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/widgets/DoublePulseTweenStrategy.h"
#include "engine/widgets/MarkerPulseTweenStrategy.h"
#include "engine/widgets/PulseTweenStrategy.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace OrvaneEngine;

namespace
{

class CTweenerTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // Bases are built before members, so CFrameSteps receives a reference to a Loop that does not
    // exist yet; its constructor may keep the reference but must not use it.
    CTweenerTest() : CFrameSteps(Loop, 0.05f) {}
    // Declaration order matters from here on: Loop takes Scheduler and Scenes, Runner takes Loop,
    // and destruction runs in reverse, so Runner is gone before the loop it was given.
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;

    /// A badge with a strategy and a tweener that plays it, as a layout would describe it.
    CTweener& MakeBadge(const std::string& strategy, const std::string& fields, CObject* parent = nullptr)
    {
        std::string yaml = "name: Badge\ncomponents:\n  - {type: " + strategy + ", fields: " + fields +
                           "}\n  - {type: CTweener, fields: {strategy: \".#" + strategy + "\"}}\n";
        CObject& badge = Loader.Instantiate(ParseYaml(yaml, "badge.yaml"), Scene, parent);
        auto& tweener = badge.RequireComponent<CTweener>();
        tweener.Construct();
        return tweener;
    }
    static float ScaleOf(const CTweener& tweener) { return tweener.Object().Transform().LocalScale().x; }
};

TEST_F(CTweenerTest, PulseRunsWhileWantedAndShownAndRewindsWhenStopped)
{
    CTweener& tweener = MakeBadge("CPulseTweenStrategy", "{size: [2, 2, 2], duration: 1, ease: Linear}");
    ASSERT_EQ(tweener.GetChildFrameworkComponents().size(), 1u);
    Frames(4);
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 1); // idle until enabled
    tweener.Enable();
    Frames(10);
    // 10 frames of 0.05 s are half of the 1 s rise from 1 to 2, hence 1.5. After 20 more, 1.5 s
    // have passed and the scale is halfway down again.
    EXPECT_NEAR(ScaleOf(tweener), 1.5f, 1e-4f);
    Frames(20);
    EXPECT_NEAR(ScaleOf(tweener), 1.5f, 1e-4f); // on its way back
    tweener.Disable();
    // The rewind happens inside Disable, with no frame in between.
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 1);
    EXPECT_FALSE(tweener.IsRunning());
    tweener.Disable(); // a second time: nothing
    // Unpause must not start a tweener whose wish has been withdrawn.
    tweener.Unpause();
    Frames(4);
    EXPECT_FALSE(tweener.IsRunning());
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 1);
}

TEST_F(CTweenerTest, WishRecordedOnAHiddenObjectStartsWhenItIsShownAndEachStartIsFresh)
{
    CObject& panel = Scene.CreateObject("Panel");
    panel.SetActive(false);
    CTweener& tweener = MakeBadge("CPulseTweenStrategy", "{size: [3, 3, 3], duration: 1, ease: Linear}", &panel);
    tweener.Enable();
    Frames(4);
    EXPECT_FALSE(tweener.IsRunning());
    panel.SetActive(true);
    EXPECT_TRUE(tweener.IsRunning());
    Frames(10);
    // Half of the 1 s rise from 1 to 3.
    EXPECT_NEAR(ScaleOf(tweener), 2, 1e-4f);
    // Disabling the component rewinds and drops the animation but keeps the wish.
    tweener.SetEnabled(false);
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 1);
    EXPECT_FALSE(tweener.IsRunning());
    tweener.SetEnabled(true);
    EXPECT_TRUE(tweener.IsRunning());
    Frames(2);
    // 0.1 s into a new rise gives 1 + 2 * 0.1 = 1.2. Had the old animation resumed at 0.5 s, the
    // scale would be 2.2.
    EXPECT_NEAR(ScaleOf(tweener), 1.2f, 1e-4f);
    // Destroying the object ends it.
    CSequence sequence = tweener.CurrentSequence();
    // The badge is a child of the panel and goes with it, so the sequence handle is taken
    // beforehand and the tweener reference must not be used from here on.
    panel.Destroy();
    EXPECT_FALSE(sequence.IsActive());
    Frames(2);
}

// InitPooling leaves the tweener parked: Enable still starts the animation, but Pause has no
// effect until OnPoolUse. Parking and Pause hold the animation independently, and neither rewinds
// it.
TEST_F(CTweenerTest, PauseAndPoolParking)
{
    CTweener& tweener = MakeBadge("CPulseTweenStrategy", "{size: [2, 2, 2], duration: 1, ease: Linear}");
    tweener.InitPooling();
    tweener.Enable();
    tweener.Pause(); // parked: ignored
    Frames(2);
    EXPECT_NEAR(ScaleOf(tweener), 1.1f, 1e-4f);
    int completed = 0;
    tweener.OnPoolRecycle([&] { ++completed; });
    // The callback runs within OnPoolRecycle itself, before another frame passes.
    EXPECT_EQ(completed, 1);
    Frames(4);
    EXPECT_NEAR(ScaleOf(tweener), 1.1f, 1e-4f); // paused while parked
    tweener.OnPoolUse();
    Frames(2);
    // Goes on from 1.1 where parking stopped it: two more frames add 0.1.
    EXPECT_NEAR(ScaleOf(tweener), 1.2f, 1e-4f);
    tweener.Pause();
    Frames(4);
    EXPECT_NEAR(ScaleOf(tweener), 1.2f, 1e-4f);
    // An empty callback is accepted.
    tweener.OnPoolRecycle(nullptr);
    tweener.OnPoolUse(); // still paused by Pause
    Frames(2);
    EXPECT_NEAR(ScaleOf(tweener), 1.2f, 1e-4f);
    tweener.Unpause();
    Frames(2);
    EXPECT_NEAR(ScaleOf(tweener), 1.3f, 1e-4f);
}

TEST_F(CTweenerTest, MarkersStartedApartPulseInStep)
{
    const std::string fields = "{size: [1.5, 1.5, 1.5], duration: 0.5, ease: InOutSine}";
    CTweener& first = MakeBadge("CMarkerPulseTweenStrategy", fields);
    first.Enable();
    // The first marker gets a lead of 7 frames, about 0.12 s. Pulses timed from each marker's own
    // start would stay that far apart and fail the comparison below.
    Frames(7, 1.0f / 60.0f);
    CTweener& second = MakeBadge("CMarkerPulseTweenStrategy", fields);
    second.Enable();
    bool moved = false;
    for (int i = 0; i < 120; ++i)
    {
        Frames(1, 1.0f / 60.0f);
        EXPECT_NEAR(ScaleOf(first), ScaleOf(second), 1e-4f) << "frame " << i;
        // Guards against an empty success: two markers stuck at scale 1 would also agree in every
        // frame. 1.25 is the middle of the way from 1 to 1.5.
        moved = moved || ScaleOf(first) > 1.25f;
    }
    EXPECT_TRUE(moved);
}

TEST_F(CTweenerTest, DoublePulseWaitsThenPulsesTwiceBackToItsRestScale)
{
    CTweener& tweener =
        MakeBadge("CDoublePulseTweenStrategy", "{targetScale: [3, 3, 3], scaleDuration: 0.1, delayBetweenScales: 0.2, easeType: Linear}");
    // Set after the tweener was constructed, yet the pulses start from 2 and return to it, so the
    // rest scale must not be fixed at construction.
    tweener.Object().Transform().SetLocalScale(vec3(2));
    tweener.Enable();
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i)
    {
        Frames(1);
        // Rounding to two decimals removes float error, so that the whole series can be compared
        // exactly.
        seen.push_back(std::round(ScaleOf(tweener) * 100) / 100);
    }
    // 0.2 s of rest, then two pulses of 0.1 s up and 0.1 s down.
    EXPECT_EQ(seen, (std::vector<float>{2, 2, 2, 2, 2.5f, 3, 2.5f, 2, 2.5f, 3, 2.5f, 2}));
    Frames(4);
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 2); // the next round begins with its rest
    Frames(2);
    // The second round repeats the first: 0.2 s of rest, then 0.1 s up to the target. Disabling at
    // this peak must restore 2, not 1.
    EXPECT_NEAR(ScaleOf(tweener), 3, 1e-4f);
    tweener.Disable();
    EXPECT_FLOAT_EQ(ScaleOf(tweener), 2);
}

/// A stand-in for a UI wrapper: it caches its value and skips writes that change nothing.
class CFakeCanvasGroup final : public CComponent
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float value)
    {
        // A write within 1e-5 of the current value is dropped and not counted, so Writes counts
        // real changes.
        if (std::abs(value - _alpha) < 1e-5f)
        {
            return;
        }
        _alpha = value;
        ++Writes;
    }
    int Writes = 0;

private:
    float _alpha = 1;
};

class CFakeGraphic final : public CComponent
{
public:
    vec4 Color() const { return _color; }
    void SetColor(vec4 color, bool setAlpha)
    {
        // Without setAlpha the incoming alpha is discarded and the present one kept.
        _color = setAlpha ? color : vec4(vec3(color), _color.a);
        LastSetAlpha = setAlpha;
    }
    bool LastSetAlpha = true;

private:
    vec4 _color{1, 1, 1, 1};
};

TEST_F(CTweenerTest, ExtensionsTweenWrappersThroughTheirSettersWithIdsAndTargets)
{
    CObject& card = Scene.CreateObject("Card");
    auto& group = card.AddComponent<CFakeCanvasGroup>();
    auto& graphic = card.AddComponent<CFakeGraphic>();
    CTween fade = CUiComponentTweenExtensions::DOFade(group, 0, 0.5f).SetEase(EEase::Linear);
    CTween tint = CUiComponentTweenExtensions::DOColor(graphic, vec4(1, 0, 0, 0.2f), 0.5f, false).SetEase(EEase::Linear);
    Frames(5);
    // 5 frames are 0.25 s of 0.5 s, so alpha has gone from 1 to 0.5, as has green on its way to 0.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(graphic.Color().g, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(graphic.Color().a, 1); // alpha left alone
    EXPECT_FALSE(graphic.LastSetAlpha);
    EXPECT_TRUE(Runner.HasTweensOf(CUiComponentTweenExtensions::TargetKey(&group)));
    // Returns the number of tweens killed. The tint on the same object has to survive.
    EXPECT_EQ(Runner.KillTweensWithId("CUiComponentCanvasGroup Fade"), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(tint.IsActive());
    int writes = group.Writes;
    // A fade to the value it has writes nothing, frame after frame.
    CUiComponentTweenExtensions::DOFade(group, group.Alpha(), 0.5f);
    Frames(5);
    EXPECT_EQ(group.Writes, writes);
    card.Destroy();
    EXPECT_FALSE(tint.IsActive());
}

} // namespace
