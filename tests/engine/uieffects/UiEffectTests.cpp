/*
 * Checks the geometry that the image type and two mesh modifiers produce, and the timing of a wave
 * that grows characters one after another. The image tests build an object from YAML and compare
 * vertices with numbers worked out from the rect and the sprite's borders. The wave tests step the
 * loop by fixed amounts and read the scale of single characters. Two sprites of equal size but
 * different borders are shared by the image tests.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiMesh.h"
#include "engine/uieffects/Image.h"
#include "engine/uieffects/UiCustomTangent.h"
#include "engine/uieffects/UiSecondUv.h"
#include "engine/widgets/TextWaveAnim.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace UiEffectTests
{

using namespace OrvaneEngine;
using namespace Platform;

class CUiEffectTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is constructed before the members, so at this point it may keep the reference to
    // Loop but must not use it yet.
    CUiEffectTest() : CFrameSteps(Loop)
    {
        std::vector<std::uint8_t> pixels(100 * 20 * 4, 255);
        // The borders are left 40, bottom 5, right 30 and top 5. Left and right differ so that
        // swapped caps would show up. "alt" has caps of 10, which makes it easy to tell apart
        // after an override.
        Ui.Sprites().Add("bar", 100, 20, pixels, vec4(40, 5, 30, 5));
        Ui.Sprites().Add("alt", 100, 20, pixels, vec4(10, 5, 10, 5));
    }

    CObject& Make(const std::string& yaml) { return Loader.Instantiate(ParseYaml(yaml, "effect.yaml"), Scene, nullptr); }
    CImage& MakeBar(const std::string& fields)
    {
        return Make("name: Bar\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [300, 80]}}\n  - {type: CImage, fields: " +
                    fields + "}\n")
            .RequireComponent<CImage>();
    }
    /// The x of each vertex, in order.
    static std::vector<float> Xs(CUiGraphic& graphic)
    {
        std::vector<float> xs;
        for (const auto& vertex : graphic.EditMesh().Vertices)
        {
            // Position is relative to the pivot, so a centred rect 300 wide runs from -150 to 150.
            xs.push_back(vertex.Position.x);
        }
        return xs;
    }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CUiSystem Ui;
};

TEST_F(CUiEffectTest, AHorizontallySlicedImageKeepsItsCapsAndStretchesOnlyItsMiddleOverTheFullHeight)
{
    // Three quads side by side make 12 vertices and 18 indices. The caps keep their sprite width:
    // -150 + 40 = -110 on the left and 150 - 30 = 120 on the right.
    CImage& bar = MakeBar("{sprite: bar, type: Sliced, slicingType: HorizontalSlice}");
    const auto& mesh = bar.EditMesh();
    ASSERT_EQ(mesh.Vertices.size(), 12u);
    ASSERT_EQ(mesh.Indices.size(), 18u);
    // Pivot-centred: x from -150, y from -40 to 40.
    EXPECT_EQ(Xs(bar), (std::vector<float>{-150, -110, -110, -150, -110, 120, 120, -110, 120, 150, 150, 120}));
    for (std::size_t v = 0; v < 12; ++v)
    {
        // Within each quad the first two vertices are the bottom edge and the last two the top,
        // running left, right, right, left.
        EXPECT_EQ(mesh.Vertices[v].Position.y, v % 4 < 2 ? -40 : 40);
    }
    EXPECT_EQ((std::vector<std::uint32_t>(mesh.Indices.begin(), mesh.Indices.begin() + 6)), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    // The middle takes the inner part of the texture across, the whole of it up.
    const auto& sprite = *bar.Sprite();
    // The inner part starts at 40 / 100 = 0.4 and ends at (100 - 30) / 100 = 0.7 of the texture's
    // width.
    EXPECT_EQ(mesh.Vertices[4].Uv, sprite.UvAt({0.4f, 0}));
    EXPECT_EQ(mesh.Vertices[6].Uv, sprite.UvAt({0.7f, 1}));

    // Narrower than its caps: both shrink by 50 / 70 and the middle is empty.
    bar.RectTransform().SetSizeDelta(vec2(50, 80));
    bar.SetVerticesDirty();
    std::vector<float> narrow = Xs(bar);
    // The caps want 40 + 30 = 70 but have 50. They come out at about 28.6 and 21.4, which fills
    // the width exactly and keeps their proportion.
    EXPECT_NEAR(narrow[1] - narrow[0], 40 * 50 / 70.0f, 1e-4f);
    EXPECT_NEAR(narrow[9] - narrow[8], 30 * 50 / 70.0f, 1e-4f);
    EXPECT_NEAR(narrow[5], narrow[4], 1e-4f);

    // An override sprite is the one sliced.
    bar.SetOverrideSprite(Ui.Sprites().Find("alt"));
    bar.RectTransform().SetSizeDelta(vec2(300, 80));
    // The override's left cap is 10 wide: -150 + 10 = -140.
    EXPECT_EQ(Xs(bar)[1], -140);
}

TEST_F(CUiEffectTest, OtherwiseTheImageDrawsAsThePlainOne)
{
    CImage& nine = MakeBar("{sprite: bar, type: Sliced}");
    // With no slicingType given, slicing works in both directions and yields a grid of 4 by 4
    // vertices.
    EXPECT_EQ(nine.EditMesh().Vertices.size(), 16u);
    // The slicing type has no effect unless the image type is Sliced; a simple image stays one
    // quad.
    CImage& simple = MakeBar("{sprite: bar, type: Simple, slicingType: HorizontalSlice}");
    EXPECT_EQ(simple.EditMesh().Vertices.size(), 4u);
}

TEST_F(CUiEffectTest, ModifiersWriteTheTangentAndASecondUvSpanningTheImage)
{
    CObject& filled = Make("name: Fill\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [200, 40]}}\n"
                           "  - {type: CUiImage, fields: {sprite: bar, type: Simple, fillAmount: 0.5}}\n"
                           "  - {type: CUiSecondUv, fields: {image: \".#CUiImage\"}}\n"
                           "  - {type: CUiCustomTangent, fields: {tangent: [1, 2, 3]}}\n");
    const auto& simple = filled.RequireComponent<CUiImage>().EditMesh().Vertices;
    ASSERT_EQ(simple.size(), 4u);
    // The image is half filled, so its right edge lies at 0.5 of the rect. The second UV is
    // measured over the full rect, not stretched over the part that is drawn.
    EXPECT_EQ(simple[2].Uv1, vec2(0.5f, 1));
    EXPECT_EQ(simple[3].Uv1, vec2(0.5f, 0));
    // Three numbers are given in the YAML and the fourth component comes out as 0.
    EXPECT_EQ(simple[1].Tangent, vec4(1, 2, 3, 0));

    CObject& sliced =
        Make("name: Panel\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [200, 40]}}\n"
             "  - {type: CUiImage, fields: {sprite: bar, type: Sliced}}\n  - {type: CUiSecondUv, fields: {image: \".#CUiImage\"}}\n");
    const auto& nine = sliced.RequireComponent<CUiImage>().EditMesh().Vertices;
    EXPECT_EQ(nine.front().Uv1, vec2(0));
    EXPECT_EQ(nine.back().Uv1, vec2(1));
    // Vertex 5 is the lower left inner corner, so its second UV is the border over the size of the
    // rect: 40 of 200 across and 5 of 40 up.
    EXPECT_EQ(nine[5].Uv1, vec2(40 / 200.0f, 5 / 40.0f));
}

TEST_F(CUiEffectTest, TheWaveGrowsEachCharacterInTurnAndARestartBeginsFromNothing)
{
    CObject& title =
        Make("name: Title\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [600, 100]}}\n"
             "  - {type: CUiText, fields: {text: ABCDEFGHIJ}}\n"
             "  - {type: CTextWaveAnim, fields: {richText: \".#CUiText\", scaleCurve: {ease: Linear}, ignoreTimeScale: true}}\n");
    auto& wave = title.RequireComponent<CTextWaveAnim>();
    // With scaled time stopped, the wave can move only if it really runs on unscaled time.
    Scheduler.SetTimeScale(0); // on real time as asked
    auto first = wave.PlayAnim();
    Frames(1, 0.1f); // from the end of the frame it starts in: 0.1 s in, character 0 is half grown, 1 starts at 0.16 s
    EXPECT_NEAR(wave.ScaleOf(0), 0.5f, 1e-4f);
    EXPECT_EQ(wave.ScaleOf(1), 0);
    Frames(1, 0.1f); // 0.2 s
    EXPECT_EQ(wave.ScaleOf(0), 1);
    // Each character grows for 0.2 s and starts 0.16 s after the one before. At 0.2 s character 1
    // has run for 0.04 s, which is 0.2 of its growth.
    EXPECT_NEAR(wave.ScaleOf(1), 0.2f, 1e-4f);

    auto second = wave.PlayAnim();
    // Starting again ends the earlier task at once, so whoever awaits it is released before the
    // new wave has moved.
    EXPECT_TRUE(first.IsDone());
    EXPECT_NEAR(wave.ScaleOf(1), 0.2f, 1e-4f); // kept until the new wave starts at the end of the frame
    Frames(1, 0.05f);
    // 0.05 s of 0.2 s gives 0.25. A wave that went on from the old sizes would show character 0 at
    // full size.
    EXPECT_NEAR(wave.ScaleOf(0), 0.25f, 1e-4f); // from nothing again
    EXPECT_EQ(wave.ScaleOf(1), 0);
    EXPECT_FALSE(second.IsDone());
    // Character 9 starts at 9 * 0.16 = 1.44 s and is full at 1.64 s. 45 more frames add 2.25 s,
    // which is also past the 2 s duration.
    Frames(45, 0.05f); // past the last character's end at 1.64 s and the 2 s duration
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(wave.IsPlaying());
    for (std::size_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(wave.ScaleOf(i), 1);
    }
}

TEST_F(CUiEffectTest, AnEmptyTextWavesForTheWholeDurationAndACancelledWaveKeepsItsSizes)
{
    CObject& title = Make("name: Title\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText}\n"
                          "  - {type: CTextWaveAnim, fields: {richText: \".#CUiText\", animationDuration: 1}}\n");
    auto& wave = title.RequireComponent<CTextWaveAnim>();
    auto empty = wave.PlayAnim();
    // 10 frames make 0.5 s of the 1 s duration, and the 12 after them bring it to 1.1 s. The task
    // follows the duration and does not end early for want of characters.
    Frames(10, 0.05f);
    EXPECT_TRUE(wave.IsPlaying());
    Frames(12, 0.05f);
    EXPECT_TRUE(empty.IsDone());

    title.RequireComponent<CUiText>().SetText("GO");
    CCancellationSource source;
    auto cancelled = wave.PlayAnim(source.Token());
    // 0.15 s is long enough for the first character to have begun growing when the cancel comes.
    Frames(3, 0.05f);
    float kept = wave.ScaleOf(0);
    EXPECT_GT(kept, 0);
    source.Cancel();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(wave.IsPlaying());
    Frames(5, 0.05f);
    // Compared exactly, because after a cancel nothing may write the scale again, not even to
    // bring it to full size.
    EXPECT_EQ(wave.ScaleOf(0), kept);
}

} // namespace UiEffectTests
