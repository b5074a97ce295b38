/*
 * Tests small interface widgets and tween strategies on a scene written as YAML in this file
 * instead of a shipped layout. Most tests load the whole widget list and pick out the objects they
 * need by path or by type. They then set values, send messages or run frames, and read back sizes,
 * anchors, flags and scales. The screen size is set through a static call, so the test that
 * changes it also puts it back.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ui/common/ScreenResolutionChanger.h"
#include "game/ui/common/SingleFrameImage.h"
#include "game/ui/common/UiIcon.h"
#include "game/ui/tweens/RotatePulseTweenStrategy.h"
#include "game/ui/tweens/SimplePulseFromStartTweenStrategy.h"
#include "game/ui/tweens/SimplePulseTweenStrategy.h"
#include "game/ui/widgets/ProgressBar.h"
#include "TopBarTestSupport.h"

namespace TopBarTests
{

namespace
{

// The items are indented by six spaces to fit under the canvas LoadScene writes. A reference such
// as "Canvas/Bar/Fill#CRectTransform" gives the object's path from the canvas and, after the sign,
// the component wanted on it. All three icons start at 77 by 55, so any other size comes from
// CUiIcon.
const char* const Widgets = R"(
      - name: Icons
        components: [{type: CRectTransform, fields: {sizeDelta: [300, 300]}}]
        children:
          - {name: Kept, components: [{type: CRectTransform, fields: {sizeDelta: [77, 55]}}, {type: CUiIcon}]}
          - {name: Medium, components: [{type: CRectTransform, fields: {sizeDelta: [77, 55]}}, {type: CUiIcon, fields: {size: M}}]}
          - {name: Huge, components: [{type: CRectTransform, fields: {sizeDelta: [77, 55]}}, {type: CUiIcon, fields: {size: XXXl}}]}
      - name: Frame
        components: [{type: CRectTransform}, {type: CUiImage}, {type: CSingleFrameImage}]
      - name: Bar
        components: [{type: CRectTransform, fields: {sizeDelta: [400, 40]}}, {type: CProgressBar, fields: {progressBar: "Canvas/Bar/Fill#CRectTransform"}}]
        children:
          - {name: Fill, components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [0.5, 1], sizeDelta: [0, 0]}}]}
      - name: Badges
        components:
          - {type: CRectTransform}
          - {type: CSimplePulseTweenStrategy, fields: {size: [1.5, 1.5, 1], duration: 0.5, ease: Linear}}
          - {type: CSimplePulseFromStartTweenStrategy, fields: {size: [1.5, 1.5, 1], duration: 0.5, ease: Linear}}
          - {type: CRotatePulseTweenStrategy, fields: {startScale: [0.8, 0.8, 1], size: [1.2, 1.2, 1], pulseDuration: 0.5, rotationDuration: 2}}
        children:
          - {name: A, components: [{type: CRectTransform}]}
          - {name: B, components: [{type: CRectTransform}]}
          - {name: C, components: [{type: CRectTransform}]}
)";

} // namespace

TEST_F(CTopBarTest, IconsTakeTheirStandardSizesAndNoneKeepsItsOwn)
{
    LoadScene({}, Widgets);
    EXPECT_EQ(CRectTransform::Of(Object("Icons/Kept")).Size(), vec2(77, 55));
    EXPECT_EQ(CRectTransform::Of(Object("Icons/Medium")).Size(), vec2(80, 80));
    EXPECT_EQ(CRectTransform::Of(Object("Icons/Huge")).Size(), vec2(192, 192));
    // Medium already has its standard size by now, so asking again reports that nothing was
    // resized.
    EXPECT_FALSE(Object("Icons/Medium").RequireComponent<CUiIcon>().Resize());
}

TEST_F(CTopBarTest, ANarrowScreenFollowsTheReferenceWidth)
{
    LoadScene({}, Widgets);
    // Width divided by height gives 0.45, 0.5625 and 0.5. Only the first case follows the width,
    // so the switch lies somewhere between 0.45 and 0.5.
    const std::pair<vec2, ECanvasMatch> cases[] = {
        {{1080, 2400}, ECanvasMatch::Width}, {{1080, 1920}, ECanvasMatch::Height}, {{1000, 2000}, ECanvasMatch::Height}};
    for (auto [screen, match] : cases)
    {
        // Set before the scaler and the changer exist, so that each case starts with new
        // components on the screen under test.
        CCanvas::SetScreen(screen);
        auto& object = Scene->CreateObject("Scaled");
        auto& scaler = object.AddComponent<CCanvasScaler>();
        object.AddComponent<CScreenResolutionChanger>();
        Frame();
        EXPECT_EQ(scaler.Match(), match) << screen.x << "x" << screen.y;
        object.Destroy();
    }
    // The screen size does not belong to this scene and would otherwise carry over into later
    // tests.
    CCanvas::SetScreen({1080, 1920});
}

TEST_F(CTopBarTest, TheStillFrameShowsOnlyWhileAFrameIsHandedOver)
{
    LoadScene({}, Widgets);
    auto& frame = Find<CSingleFrameImage>();
    EXPECT_FALSE(frame.IsShowing());
    // Handing over a null texture counts as having no frame, so the image stays disabled.
    Player.Bus.ProcessTask(CSetRenderTextureTask(nullptr));
    EXPECT_FALSE(frame.IsShowing());
    EXPECT_FALSE(Object("Frame").RequireComponent<CUiImage>().IsEnabled());
    // Leaving a mode drops its frame.
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::MainMenu));
    EXPECT_FALSE(frame.IsShowing());
}

TEST_F(CTopBarTest, AProgressBarClampsItsValueAndKeepsASliverWhenEmpty)
{
    LoadScene({}, Widgets);
    auto& bar = Find<CProgressBar>();
    auto& fill = CRectTransform::Of(Object("Bar/Fill"));
    bar.SetValue(1.7f);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(fill.AnchorMax().x, 1);
    bar.SetValue(-0.2f);
    EXPECT_EQ(bar.Value(), 0);
    // The value is a true 0, but the fill's right anchor stops at 0.001. With the left anchor at 0
    // and a bar 400 wide, that leaves a sliver of 0.4.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.001f);
    bar.DoValue(0.5f, 0.2f);
    // The move takes 0.2 s, so it has ended by the time the value is read.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

TEST_F(CTopBarTest, PulsesOfOneStrategyStayInStepWhenStartedApart)
{
    LoadScene({}, Widgets);
    auto& a = Object("Badges/A");
    auto& b = Object("Badges/B");
    auto& badges = Object("Badges");
    // Builds the tween for one object and starts it. The sequence is returned so that the caller
    // can kill it later.
    auto pulse = [&](CTweenStrategy& strategy, CObject& object)
    {
        auto sequence = strategy.GetTween(STweenTarget{CRef<CObject>(object), {}});
        EXPECT_TRUE(sequence.has_value());
        sequence->Play();
        return *sequence;
    };
    auto& inStep = badges.RequireComponent<CSimplePulseTweenStrategy>();
    auto first = pulse(inStep, a);
    // The gap is not a multiple of the 0.5 s duration, so two pulses each running from their own
    // start would be visibly apart.
    Seconds(1.3f);
    auto second = pulse(inStep, b);
    Seconds(0.2f);
    EXPECT_NEAR(a.Transform().LocalScale().x, b.Transform().LocalScale().x, 0.02f);
    // Both are stopped before the scales are reset, or they would go on writing to the same
    // objects as the next pair.
    first.Kill(false);
    second.Kill(false);

    // Each pulse of the other strategy begins at its own start.
    a.Transform().SetLocalScale(vec3(1));
    b.Transform().SetLocalScale(vec3(1));
    auto& fromStart = badges.RequireComponent<CSimplePulseFromStartTweenStrategy>();
    first = pulse(fromStart, a);
    Seconds(0.3f);
    second = pulse(fromStart, b);
    Seconds(0.1f);
    // A has run for 0.4 s and B for 0.1 s. Rising evenly from 1 to 1.5 over 0.5 s, they would
    // stand near 1.4 and 1.1, well over the 0.1 asked for.
    EXPECT_GT(std::abs(a.Transform().LocalScale().x - b.Transform().LocalScale().x), 0.1f);

    // The spinning pulse pulses from its start scale, whatever the scale was before.
    auto& spin = badges.RequireComponent<CRotatePulseTweenStrategy>();
    auto& c = Object("Badges/C");
    c.Transform().SetLocalScale(vec3(3));
    auto built = spin.GetTween(STweenTarget{CRef<CObject>(c), {}});
    ASSERT_TRUE(built.has_value());
    // The tween is built but not played, so building it is enough to bring the scale from 3 into
    // the range of 0.8 to 1.2.
    EXPECT_GE(c.Transform().LocalScale().x, 0.8f);
    EXPECT_LE(c.Transform().LocalScale().x, 1.2f);
}

} // namespace TopBarTests
