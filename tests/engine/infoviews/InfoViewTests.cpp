/*
 * Tests floating texts and the frame rate counter in a level built by the pooled view fixture.
 * Views come from YAML, and the fixture binds the bus in the scene's container before any view is
 * built. The tests act through bus tasks or direct calls, step frames of 1/60 s and read labels,
 * active states and pool counts.
 */
#include "platform/device/Device.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/RootEventBus.h"
#include "engine/infoviews/FpsCounter.h"
#include "engine/infoviews/UiFloatingTextsManager.h"
#include "engine/pooledview/PooledViewFixture.h"
#include "support/FrameSteps.h"

namespace InfoViewTests
{

using namespace PooledViewTests;

/// A level with a bus and an instantiator in its container, and the tween runner on its loop.
class CInfoViewTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CInfoViewTest() : CFrameSteps(Loop)
    {
        auto& container = World.Level->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
        container.Bind<IEventBus>().FromInstance(static_cast<IEventBus&>(Bus));
    }
    // The target frame rate is global to the device, so each test gives back the value that
    // _targetFrameRate took when the fixture was built.
    ~CInfoViewTest() override { CDevice::SetTargetFrameRate(_targetFrameRate); }

    CObject& Build(const std::string& yaml) { return World.Build(ParseYaml(yaml, "view.yaml")); }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CRootEventBus Bus;
    CPooledViewWorld World{Loop, Scenes};

private:
    int _targetFrameRate = CDevice::TargetFrameRate();
};

TEST_F(CInfoViewTest, FloatingTextsRiseFadeAndGoBackToThePoolEachAfterItsOwnDuration)
{
    CObject& manager =
        Build("name: Texts\ncomponents:\n  - {type: CRectTransform}\n"
              "  - {type: CUiFloatingTextsManager, fields: {floatingTextTemplate: \"Template#CUiFloatingText\"}}\n"
              "children:\n  - name: Template\n    active: false\n    components:\n      - {type: CRectTransform}\n"
              "      - {type: CPooledObject}\n      - {type: CUiFloatingText, fields: {text: \"Template/Label#CUiComponentText\"}}\n"
              "    children:\n      - {name: Label, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n");
    auto& texts = manager.RequireComponent<CUiFloatingTextsManager>();
    // One text comes through the bus and one by a direct call, with 0.5 s and 1 s to live; both
    // end up in the same manager.
    Bus.ProcessTask(CShowFloatingTextSignal(vec2(300, 400), "+50", SColor(1, 0.5f, 0, 1), 0.5f));
    texts.ShowFloatingText(vec2(10, 20), "+10", SColor(0, 1, 0, 1), 1.0f);
    ASSERT_EQ(texts.ActiveCount(), 2u);
    auto copies = manager.GetComponentsInChildren<CUiFloatingText>(false);
    ASSERT_EQ(copies.size(), 2u);
    // copies[0] is taken to be the text shown first, which the position check confirms.
    CObject& first = copies[0]->Object();
    EXPECT_EQ(first.Transform().Position(), vec3(300, 400, 0));
    auto& label = first.FindChild("Label")->RequireComponent<CUiText>();
    EXPECT_EQ(label.Text(), "+50");

    Frames(15); // a quarter of a second: rising and fading
    EXPECT_GT(first.FindChild("Label")->Transform().LocalPosition().y, 10);
    EXPECT_LT(label.Color().a, 1);
    EXPECT_GT(label.Color().a, 0);

    Frames(20); // the first has ended and goes back; the second still runs
    // 35 frames are about 0.58 s: past 0.5 s, short of 1 s.
    EXPECT_EQ(texts.ActiveCount(), 1u);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(label.Text(), "");
    // 66 frames in all, 1.1 s, so the second text has ended too.
    Frames(31);
    EXPECT_EQ(texts.ActiveCount(), 0u);

    // A text taken again starts from the bottom at full colour.
    texts.ShowFloatingText(vec2(0, 0), "+1", SColor(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(manager.GetComponentsInChildren<CUiFloatingText>(false).size(), 1u);
    // A third copy would make this 4, so 3 proves that the text just shown reuses a pooled one.
    EXPECT_EQ(manager.GetComponentsInChildren<CUiFloatingText>(true).size(), 3u); // the template and two copies
}

TEST_F(CInfoViewTest, TheFpsCounterShowsTheSmoothedRateAgainstTheTargetAndRewritesOnlyOnChange)
{
    CObject& counter =
        Build("name: Fps\ncomponents:\n  - {type: CRectTransform}\n  - {type: CFpsCounter}\n"
              "children:\n  - {name: Label, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n");
    EXPECT_FALSE(counter.ActiveSelf()); // a release build starts without it
    Bus.ProcessTask(CSetActiveFpsCounterTask(true));
    EXPECT_TRUE(counter.ActiveSelf());

    CDevice::SetTargetFrameRate(60);
    // About 3.3 s of steady frames, for the smoothed rate to settle at 60.
    Frames(200);
    auto& label = counter.FindChild("Label")->RequireComponent<CUiComponentText>();
    EXPECT_EQ(label.Text(), "60/60 fps");

    // Writes a marker behind the counter's back: any rewrite in the next 20 frames would wipe it
    // out.
    label.SetValue("kept"); // a steady rate writes nothing more
    Frames(20);
    EXPECT_EQ(label.Text(), "kept");
    CDevice::SetTargetFrameRate(30); // a new target alone does
    Frames(10);
    EXPECT_EQ(label.Text(), "60/30 fps");

    Bus.ProcessTask(CSetActiveFpsCounterTask(false));
    EXPECT_FALSE(counter.ActiveSelf());
}

} // namespace InfoViewTests
