/*
 * Runs menu opening and closing animations frame by frame and reads back what they leave on the
 * objects: canvas group alpha, local scale and anchored position. The fixture loads four menus
 * whose animation components come from YAML; its tests drive them through the menu manager and
 * then advance the frames. A frame is 1/60 s, so an animation of 0.25 s takes 15 of them:
 * Frames(20) is past its end, Frames(3) is in its middle. The last test evaluates curves alone,
 * without a scene.
 */
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/strategies/BlendMenuStrategy.h"
#include "engine/menus/strategies/MenuCurve.h"
#include "engine/menus/strategies/MenuStrategySlideIn.h"
#include "engine/menus/strategies/ScaleBlendMenuStrategy.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// Fade (1), Pop (2, scale and fade), Slide (3, on real time) and GameSlide (4, on game time), each 0.25 s.
class CStrategyTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        World.AddTemplate("menus/fade",
                          MenuYaml(1, "Fade", ", strategies: ['.#CBlendMenuStrategy']",
                                   "  - {type: CBlendMenuStrategy, fields: {openAnim: {alphaAnimCurve: {ease: Linear}, duration: 0.25},"
                                   " closeAnim: {alphaAnimCurve: {from: 1, to: 0}, duration: 0.25}}}\n"));
        // The root override points at the child Panel, so a test can tell the scaled panel from
        // the menu's own object, which has to keep its scale.
        World.AddTemplate("menus/pop",
                          MenuYaml(2, "Pop", ", strategies: ['.#CScaleBlendMenuStrategy'], overrideRootTransform: 'Panel#CRectTransform'",
                                   "  - {type: CScaleBlendMenuStrategy, fields: {openAnim: {scaleAnimCurve: {keys: [[0, 0.5], [1, 1]]},"
                                   " alphaAnimCurve: {}, duration: 0.25}}}\n",
                                   "  - {name: Panel, components: [{type: CRectTransform}]}\n"));
        // The curve stops at 0.9 instead of 1, so the resting position shows whether the curve's
        // last value is really used.
        World.AddTemplate("menus/slide", MenuYaml(3, "Slide", ", strategies: ['.#CMenuStrategySlideIn']",
                                                  "  - {type: CMenuStrategySlideIn, fields: {ignoreTimeScale: true,"
                                                  " openAnim: {duration: 0.25, positionYMotionCurve: {keys: [[0, 0], [1, 0.9]]}}}}\n"));
        // Without ignoreTimeScale the slide follows the scheduler's time scale, which is the
        // contrast to menu 3.
        World.AddTemplate("menus/gameslide", MenuYaml(4, "GameSlide", ", strategies: ['.#CMenuStrategySlideIn']",
                                                      "  - {type: CMenuStrategySlideIn, fields: {openAnim: {duration: 0.25}}}\n"));
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/fade}}, {id: 2, bundleLink: {assetPath: menus/pop}},"
                      " {id: 3, bundleLink: {assetPath: menus/slide}}, {id: 4, bundleLink: {assetPath: menus/gameslide}}]");
    }

    float Alpha(std::int32_t id) { return Menu(id).Object().RequireComponent<CCanvasGroup>().Alpha(); }
    CRectTransform& Rect(std::int32_t id) { return Menu(id).Object().RequireComponent<CRectTransform>(); }
};

} // namespace

TEST_F(CStrategyTest, AtTimeScaleZeroFadesAndRealTimeSlidesFinishButAGameTimeSlideWaits)
{
    // Set before any menu opens, so that no step runs at normal speed. The fade and the pop do not
    // ask for real time in their fields, yet both must finish.
    Scheduler.SetTimeScale(0);
    for (std::int32_t id : {1, 2, 3})
    {
        Manager().OpenMenu(id);
    }
    Frames(60);
    EXPECT_EQ(Menu(3).State(), EMenuState::Opened);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FLOAT_EQ(Alpha(2), 1);
    EXPECT_FLOAT_EQ(Menu(2).Object().FindChild("Panel")->Transform().LocalScale().x, 1);
    // The menu's own object is not the pop's root, so only the panel scales.
    EXPECT_FLOAT_EQ(Menu(2).Object().Transform().LocalScale().x, 1);

    Manager().OpenMenu(4);
    Frames(30);
    EXPECT_EQ(Menu(4).State(), EMenuState::Opening);
    // Still at the start of the slide, 1920 below its place: at time scale 0 the frames add no
    // progress. The input lock lasts as long as the menu is opening.
    EXPECT_FLOAT_EQ(Rect(4).AnchoredPosition().y, -1920);
    EXPECT_TRUE(Events().IsInputLocked());
    Scheduler.SetTimeScale(1);
    Frames(20);
    EXPECT_EQ(Menu(4).State(), EMenuState::Opened);
    EXPECT_FLOAT_EQ(Rect(4).AnchoredPosition().y, 0);
}

TEST_F(CStrategyTest, TheFirstStepIsOneFrameInAndTheLastReachesTheCurvesEnd)
{
    Manager().OpenMenu(1);
    // No frame has been run since the call, so opening takes the first step itself: 1/60 s out of
    // 0.25 s is about 0.067 of the linear curve.
    EXPECT_NEAR(Alpha(1), (1.0f / 60.0f) / 0.25f, 1e-5f);
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    Manager().CloseMenu(1);
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(1), 0);
}

TEST_F(CStrategyTest, ASlideWhoseCurveEndsShortLeavesTheMenuThatFarBelowItsPlace)
{
    Manager().OpenMenu(3);
    Frames(20);
    // The offset is the curve's value less 1, times 1920: a value of 0 gives -1920, 1 gives 0, and
    // the final 0.9 gives -192.
    EXPECT_NEAR(Rect(3).AnchoredPosition().y, -0.1f * 1920, 0.01f);
}

TEST_F(CStrategyTest, AFadeWithoutDurationEndsWithinTheCallAtTheCurvesEnd)
{
    auto& strategy = Menu(1).Object().RequireComponent<CBlendMenuStrategy>();
    // The opening curve ends at 0.8 so that the check can tell the curve's end from a plain alpha
    // of 1.
    strategy.SetAnimations({SMenuCurve(EEase::Linear, 0, 0.8f), 0}, {SMenuCurve(EEase::Linear, 1, 0), 0});
    Manager().OpenMenu(1);
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
    EXPECT_FLOAT_EQ(Alpha(1), 0.8f);
}

TEST_F(CStrategyTest, AKillStopsTheAnimationWhereItStands)
{
    Manager().OpenMenu(1);
    Frames(3);
    // The step in OpenMenu and three frames make 4 of 15, about 0.27. The bounds below prove that
    // the kill came in mid-fade; on a finished fade the alpha would stand still anyway.
    float reached = Alpha(1);
    Manager().KillMenu(1);
    Frames(20);
    EXPECT_GT(reached, 0.1f);
    EXPECT_LT(reached, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(1), reached);
}

TEST_F(CStrategyTest, AFadeWithoutACanvasGroupIsLoggedAndTheMenuStillOpens)
{
    Menu(1).Object().DestroyComponent(Menu(1).Object().RequireComponent<CCanvasGroup>());
    Manager().OpenMenu(1);
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(World.Errors.Lines().size(), 1u);
    EXPECT_TRUE(World.Errors.Lines()[0].starts_with("menu Fade: ")) << World.Errors.Lines()[0];
    World.Errors.Clear();
}

TEST(MenuCurve, EasesRunBetweenTheirValuesAndKeysAreJoinedByStraightLines)
{
    struct SCase
    {
        const char* Yaml;
        float Progress;
        float Value;
    };
    // OutQuad at 0.5 has covered 0.75 of the way, so from 2 to 4 it gives 3.5. Between keys the
    // value is interpolated: 0.25 is halfway from 0.8 to 1.2, hence 1.0. Before the first key and
    // after the last one the nearest key's value holds.
    for (const auto& test : {SCase{"{}", 0.5f, 0.5f}, SCase{"{ease: OutQuad, from: 2, to: 4}", 0.5f, 3.5f},
                             SCase{"{keys: [[0, 0.8], [0.5, 1.2], [1, 1]]}", 0.25f, 1.0f},
                             SCase{"{keys: [[0.2, 0.8], [1, 1]]}", 0.1f, 0.8f}, SCase{"{keys: [[0, 0], [0.8, 1]]}", 0.9f, 1.0f}})
    {
        SMenuCurve curve;
        ReadRecord(curve, ParseYaml(test.Yaml, "curve"));
        EXPECT_NEAR(curve.Evaluate(test.Progress), test.Value, 1e-5f) << test.Yaml;
    }
    SMenuCurve pop(EEase::OutBack, 0, 1);
    EXPECT_GT(pop.Evaluate(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1), 1.0f);
}

} // namespace MenuTests
