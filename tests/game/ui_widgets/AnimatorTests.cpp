/*
 * Plays the widget animators on objects built from inline YAML and checks what they do to
 * position, alpha, rotation and tween state. Seconds and Frames move time on, so the checks depend
 * on the durations written in each YAML text. Most tests look once during the animation and once
 * after its end or stop, since both the path and the resting state matter.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/ui/widgets/animators/ElementsWaveAnimator.h"
#include "game/ui/widgets/animators/JumpBounceAnimator.h"
#include "game/ui/widgets/animators/RectTransformRotator.h"
#include "game/ui/widgets/animators/TutorialTweenEnabler.h"
#include "game/ui/widgets/animators/UiTextWaveReveal.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

class CAnimatorTest : public CWidgetTest
{
};

TEST_F(CAnimatorTest, ABounceTakesElevenTenthsOfItsDurationAndStopPutsTheIconBack)
{
    // The rest position (10, 20) is the reference for the whole test: a higher y means airborne,
    // and both the natural end and Stop must return to it exactly.
    auto& object = Make("name: Icon\ncomponents:\n  - {type: CRectTransform, fields: {anchoredPosition: [10, 20]}}\n"
                        "  - {type: CJumpBounceAnimator, fields: {bounceCount: 3, bounceDuration: 0.3}}\n");
    auto& bounce = object.RequireComponent<CJumpBounceAnimator>();
    auto& rect = CRectTransform::Of(object);
    bounce.Play();
    // One bounce lasts 0.3 x 1.1 = 0.33 s, so three take 0.99 s. The checks fall at 0.15 s, 0.95 s
    // and 1.05 s.
    Seconds(0.15f);
    EXPECT_GT(rect.AnchoredPosition().y, 20.0f); // in the air
    Seconds(0.8f);                               // 0.95 s: the third landing
    EXPECT_TRUE(bounce.IsPlaying());
    Seconds(0.1f); // past 3 x 0.33 s
    EXPECT_FALSE(bounce.IsPlaying());
    EXPECT_EQ(rect.AnchoredPosition(), vec2(10, 20));

    bounce.Play();
    // 0.2 s is inside the first 0.33 s bounce, so Stop has an unfinished movement to undo, in
    // scale as well as position.
    Seconds(0.2f);
    bounce.Stop();
    EXPECT_EQ(rect.AnchoredPosition(), vec2(10, 20));
    EXPECT_EQ(object.Transform().LocalScale(), vec3(1));
}

TEST_F(CAnimatorTest, AWaveStartsEachElementAnIntervalAfterTheOneBefore)
{
    // With these values the rows start at 0.1, 0.2 and 0.3 s and end at 0.3, 0.4 and 0.5 s,
    // counted from the call.
    std::string yaml = "name: List\ncomponents:\n  - {type: CRectTransform}\n  - type: CElementsWaveAnimator\n    fields:\n"
                       "      startAnimationPosY: -50\n      endAnimationPosY: 0\n      animateDelay: 0.1\n      animateDuration: 0.2\n"
                       "      intervalBetweenElements: 0.1\n      elements:\n";
    for (int i = 0; i < 3; ++i)
    {
        // Each element points to a child by name and component type, so these names must match the
        // children written below.
        yaml += "        - {canvasGroup: \"Row" + std::to_string(i) + "#CCanvasGroup\", rectTransform: \"Row" + std::to_string(i) +
                "#CRectTransform\"}\n";
    }
    yaml += "children:\n";
    for (int i = 0; i < 3; ++i)
    {
        yaml += "  - {name: Row" + std::to_string(i) +
                ", components: [{type: CRectTransform, fields: {anchoredPosition: [5, 40]}}, "
                "{type: CCanvasGroup}]}\n";
    }
    auto& object = Make(yaml);
    auto& wave = object.RequireComponent<CElementsWaveAnimator>();
    const auto alpha = [&object](int i) { return object.FindChild("Row" + std::to_string(i))->RequireComponent<CCanvasGroup>().Alpha(); };
    auto task = wave.PlayAnimation(Cts.Token());
    // No time has passed since the call, so the hidden start pose is set at once, before the
    // delay. Only y is replaced, 40 by -50; x keeps the 5 from the layout.
    EXPECT_EQ(alpha(2), 0);
    EXPECT_EQ(CRectTransform::Of(*object.FindChild("Row2")).AnchoredPosition(), vec2(5, -50));
    Seconds(0.25f); // 0.15 s into the wave: the first is moving, the third not yet
    EXPECT_GT(alpha(0), 0);
    EXPECT_EQ(alpha(2), 0);
    // 0.65 s in total, past the third row's end at 0.5 s.
    Seconds(0.4f);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(alpha(2), 1);
    EXPECT_EQ(CRectTransform::Of(*object.FindChild("Row2")).AnchoredPosition(), vec2(5, 0));

    // Cancelled during the delay: nothing moves.
    auto cancelled = wave.PlayAnimation(Cts.Token());
    // Cts belongs to the fixture, so anything started with its token after this would begin
    // cancelled. That is why this case comes last.
    Cts.Cancel();
    Seconds(0.5f);
    EXPECT_TRUE(cancelled.IsDone());
    // The first run left this row at alpha 1. The second call hid it again, and cancelling leaves
    // it hidden instead of restoring it.
    EXPECT_EQ(alpha(0), 0);
}

TEST_F(CAnimatorTest, ARotatorTurnsOncePerItsTimeUntilStopped)
{
    auto& object = Make("name: Ring\ncomponents:\n  - {type: CRectTransform}\n  - {type: CRectTransformRotator, fields: {duration: 2}}\n");
    auto& rotator = object.RequireComponent<CRectTransformRotator>();
    rotator.StartRotate(0);
    Seconds(0.5f);
    // A quarter of the 2 s turn is 90 degrees. The rotation goes towards negative z, which reads
    // as 270; the tolerance allows for frame steps.
    EXPECT_NEAR(object.Transform().LocalEulerAngles().z, 270.0f, 2.0f);
    rotator.StopRotate();
    const float stopped = object.Transform().LocalEulerAngles().z;
    Seconds(0.5f);
    // Compared exactly: even one more frame of turning after StopRotate would change the angle.
    EXPECT_EQ(object.Transform().LocalEulerAngles().z, stopped);
}

TEST_F(CAnimatorTest, ATextRevealsCharacterByCharacterAndSurvivesANewText)
{
    auto& object = Make("name: Title\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [600, 100]}}\n"
                        "  - {type: CUiText, fields: {text: ABCDEF, fontSize: 40}}\n  - {type: CUiComponentText}\n"
                        "  - {type: CUiTextWaveReveal, fields: {text: \".#CUiComponentText\", duration: 0.5}}\n");
    auto& reveal = object.RequireComponent<CUiTextWaveReveal>();
    auto& text = object.RequireComponent<CUiText>();
    const auto alphas = [&text]
    {
        // Reads the alpha that is really in the mesh, from one vertex per glyph. A glyph without a
        // vertex gives -1, which fails both the all-hidden and the all-shown check.
        std::vector<float> result;
        const auto& mesh = text.EditMesh();
        for (const auto& glyph : text.Glyphs())
        {
            result.push_back(glyph.Vertex >= 0 ? mesh.Vertices[static_cast<std::size_t>(glyph.Vertex)].Color.a : -1);
        }
        return result;
    };
    reveal.PrepareHidden();
    Frames(1);
    for (float a : alphas())
    {
        EXPECT_EQ(a, 0);
    }
    reveal.Play();
    Seconds(0.25f);
    auto half = alphas();
    ASSERT_EQ(half.size(), 6u);
    EXPECT_GT(half.front(), half.back()); // the first characters lead
    // The new text arrives halfway through the 0.5 s reveal and grows from six glyphs to eight. If
    // the reveal did not apply to the new glyphs, the last one would show at full alpha.
    object.RequireComponent<CUiComponentText>().SetValue("ABCDEFGH");
    Frames(1);
    EXPECT_LT(alphas().back(), 1.0f); // still partly hidden after the new text
    // Takes the reveal past 0.75 s in all, so it must have ended even though the text changed on
    // the way.
    Seconds(0.5f);
    EXPECT_FALSE(reveal.IsWaveActive());
    for (float a : alphas())
    {
        EXPECT_EQ(a, 1);
    }
}

TEST_F(CAnimatorTest, ATutorialPausesTheAttentionTween)
{
    auto& object = Make("name: Marker\ncomponents:\n  - {type: CRectTransform}\n"
                        "  - {type: CPulseTweenStrategy, fields: {size: [2, 2, 2], duration: 1, ease: Linear}}\n"
                        "  - {type: CTweener, fields: {strategy: \".#CPulseTweenStrategy\"}}\n"
                        "  - {type: CTutorialTweenEnabler}\n");
    auto& tweener = object.RequireComponent<CTweener>();
    tweener.Enable();
    Frames(1);
    Player.Bus.Send(CTutorialStartedSignal(ServerData::ETutorialType{}));
    // No frame runs between the signal and this check, so the tween has to pause inside Send; the
    // same holds for resuming below.
    EXPECT_FALSE(tweener.CurrentSequence().IsPlaying());
    Player.Bus.Send(CTutorialCompletedSignal(ServerData::ETutorialType{}));
    EXPECT_TRUE(tweener.CurrentSequence().IsPlaying());
}

} // namespace
} // namespace WidgetsTests
