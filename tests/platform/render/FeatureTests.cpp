/*
 * Draws small scenes, reads the pixels back and checks batching, outlines, decals, shadows,
 * overlays and post passes. A test typically sets the quality, builds a scene through the fixture,
 * draws it, changes one thing and draws again, so that the earlier picture is the yardstick for
 * the later one. Samples come from world points projected with PixelOf or from fixed window
 * positions, and LastFrameStats describes the latest draw only, so it has to be read before the
 * next one. Overlays and post passes are registered with an owner and must stop once that owner's
 * lifetime ends.
 */
#include "platform/content/Template.h"
#include "platform/render/OverlayDrawer.h"
#include "platform/render/postprocess/PostProcess.h"
#include "platform/render/renderers/Decal.h"
#include "platform/render/renderers/StaticBatch.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "RenderFixture.h"

namespace RenderTests
{

namespace
{

// Starts from a full preset and turns off shadows and post-processing, so that draw counts and
// exact colours in a test come from the feature it looks at.
SGraphicsSettings WithoutExtras(EGraphicsQuality level)
{
    SGraphicsSettings settings = CGraphicsQuality::Preset(level);
    settings.Shadows = false;
    settings.PostProcessing = false;
    return settings;
}

/// An owner for passes that a test ends on purpose.
class COwner final : public CLifetimeOwner
{
public:
    // Ends the lifetime while the object still exists, so a test can draw once more and see that
    // whatever was registered with it is gone.
    void End() { Lifetime().End(); }
};

/// Turns the picture into its negative.
class CInvertPass final : public IPostPass
{
public:
    void Render(const CPostPassContext& context) override
    {
        // One triangle covers the screen without a vertex buffer. Vertex ids 0, 1 and 2 give c =
        // (0,0), (2,0) and (0,2), hence the corners (-1,-1), (3,-1) and (-1,3); v_uv runs from 0
        // to 1 over the visible part.
        static const char* vertex = "#version 300 es\nout vec2 v_uv;\nvoid main() { vec2 c = vec2(float((gl_VertexID << 1) & 2), "
                                    "float(gl_VertexID & 2)); v_uv = c; gl_Position = vec4(c * 2.0 - 1.0, 1.0, 1.0); }\n";
        static const char* fragment = "#version 300 es\nprecision mediump float;\nin vec2 v_uv;\nuniform sampler2D u_source;\nout vec4 "
                                      "o_color;\nvoid main() { o_color = vec4(1.0 - texture(u_source, v_uv).rgb, 1.0); }\n";
        // The program is built on the first run and kept, so later frames don't compile it again
        // and a pass that is never run compiles nothing.
        if (!_program)
        {
            _program = std::make_unique<CShaderProgram>(vertex, fragment, "", "invert");
        }
        // Nothing here sets u_source or binds a texture; the pass relies on the context to supply
        // the source picture.
        context.DrawFullScreen(*_program);
        ++Runs;
    }
    // Counts the calls of Render, so a test can tell a skipped pass from one that ran without a
    // visible effect.
    int Runs = 0;

private:
    std::unique_ptr<CShaderProgram> _program;
};

} // namespace

TEST_F(CRenderTest, AStaticBatchMergesPropsThatShareAMaterialIntoOneDraw)
{
    Quality.SetSettings(WithoutExtras(EGraphicsQuality::High));
    CCamera& camera = AddCamera(vec3(6, 4, -20), vec3(10, 0, 0));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    CObject& level = Level.CreateObject("Props");
    // The material and the mesh are created once and shared by the eight crates; a material for
    // each crate would take away what the batch merges by.
    auto material = MakeMaterial();
    auto box = MakeBox(vec3(1), vec4(1));
    std::vector<CMeshRenderer*> props;
    for (int i = 0; i < 8; ++i)
    {
        CObject& prop = level.CreateChild("Crate");
        // The crates stand at x = 1, 2.5, 4 and so on up to 11.5. They are one unit wide, so half
        // a unit stays free between neighbours.
        prop.Transform().SetLocalPosition(vec3(static_cast<float>(i) * 1.5f + 1.0f, 0.5f, 0));
        auto& renderer = prop.AddComponent<CMeshRenderer>();
        renderer.SetMeshAsset(SMeshAsset{{}, box, material});
        // The tint belongs to the renderer and not to the shared material, so a merge has to carry
        // it over: crate 0 is red, the others green.
        renderer.Instance()._tint = i == 0 ? vec4(1, 0, 0, 1) : vec4(0, 1, 0, 1);
        props.push_back(&renderer);
    }
    // A mirrored one still shows its outside, drawn alone or merged.
    props[7]->Object().Transform().SetLocalScale(vec3(-1, 1, 1));
    CImage separate = Draw();
    // Crate 7 stands at x = 7 * 1.5 + 1 = 11.5, and z = -0.5 is its face towards the camera. A
    // negative scale reverses the winding of triangles, so culling would drop this face if the
    // winding were not made up for.
    glm::ivec2 mirroredFront = PixelOf(camera, vec3(11.5f, 0.5f, -0.5f));
    EXPECT_GT(At(separate, mirroredFront).g, 100);
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, 8);

    // The batch is added after the first draw, so the same crates are on record unmerged and
    // merged.
    level.AddComponent<CStaticBatch>();
    CImage merged = Draw();
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, 1);
    // A box has six faces of two triangles, so 8 * 12 = 96: the merge saves draws, not triangles.
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, 8 * 12);
    EXPECT_FALSE(props[0]->IsEnabled()) << "the originals step aside";
    // Crate 0 has the odd tint, 3 is an ordinary one and 7 is mirrored.
    for (int i : {0, 3, 7})
    {
        glm::ivec2 pixel = PixelOf(camera, vec3(static_cast<float>(i) * 1.5f + 1.0f, 0.5f, -0.5f));
        EXPECT_EQ(At(merged, pixel), At(separate, pixel)) << "crate " << i << " looks the same, tint and all";
    }

    // A copy of the level brings its merged mesh along and merges nothing twice.
    CObject& copy = CloneObject(level, nullptr, Level);
    copy.Transform().SetPosition(vec3(0, 3, 0));
    Draw();
    // Had the copy brought its original crates back or merged its merged mesh again, the draws
    // would exceed two or the triangles 192.
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, 2);
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, 2 * 8 * 12);
}

TEST_F(CRenderTest, TheOutlineLayerGetsAColouredEdge)
{
    Quality.SetSettings(WithoutExtras(EGraphicsQuality::High));
    CCamera& camera = AddCamera(vec3(0, 0, -5));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    auto& target = AddMesh(MakeBox(vec3(1), vec4(0.2f, 0.2f, 0.8f, 1)), vec3(0), MakeMaterial(), "Target");
    // Three pixels right of the box's front edge: off the box, yet well within the outline of six
    // pixels set below.
    glm::ivec2 edge = PixelOf(camera, vec3(0.5f, 0, -0.5f)) + glm::ivec2(3, 0);
    glm::ivec2 inside = PixelOf(camera, vec3(0, 0, -0.5f));
    CImage plain = Draw();
    EXPECT_EQ(Brightness(At(plain, edge)), 0) << "just outside the box";

    target.Object().SetLayer(12);
    Renderer().SetOutline(SOutline{.Layer = 12, .Color = vec4(1, 0.7f, 0, 1), .WidthPixels = 6});
    CImage outlined = Draw();
    // The edge shows the plain outline colour, without lighting. Green is 0.7f * 255, a hair under
    // 178.5, hence 178.
    EXPECT_EQ(At(outlined, edge), u8vec4(255, 178, 0, 255));
    EXPECT_EQ(At(outlined, inside), At(plain, inside)) << "the box itself is untouched";
}

TEST_F(CRenderTest, ADecalMarksTheSurfaceItLiesOn)
{
    Quality.SetSettings(WithoutExtras(EGraphicsQuality::High));
    CCamera& camera = AddCamera(vec3(0, 0, -5));
    AddSun();
    AddMesh(MakeBox(vec3(6, 6, 0.2f), vec4(0.9f, 0.9f, 0.9f, 1)), vec3(0, 0, 1));
    glm::ivec2 spot = PixelOf(camera, vec3(0, 0, 0.9f));
    CImage clean = Draw();
    CObject& mark = Level.CreateObject("Impact");
    // The wall is 0.2 thick and centred on z = 1, so its near face is at z = 0.9, just where the
    // decal is put.
    mark.Transform().SetPosition(vec3(0, 0, 0.9f));
    auto& decal = mark.AddComponent<CDecal>();
    decal.SetSize(vec2(1));
    CImage marked = Draw();
    EXPECT_LT(Brightness(At(marked, spot)), Brightness(At(clean, spot)) / 2);
    // A decal of size 1 reaches 0.5 from its centre, so a point 1.5 away on both axes must keep
    // its exact colour.
    glm::ivec2 away = PixelOf(camera, vec3(1.5f, 1.5f, 0.9f));
    EXPECT_EQ(At(marked, away), At(clean, away));
}

TEST_F(CRenderTest, TheSunCastsShadowsAboveLowQualityOnly)
{
    CCamera& camera = AddCamera(vec3(0, 6, -8), vec3(35, 0, 0));
    AddSun(vec3(90, 0, 0)); // straight down
    AddMesh(MakeBox(vec3(40, 1, 40), vec4(0.8f, 0.8f, 0.8f, 1)), vec3(0, -0.5f, 0));
    AddMesh(MakeBox(vec3(2, 1, 2), vec4(0.8f, 0.8f, 0.8f, 1)), vec3(0, 3, 0));
    // The floor's top is at y = 0 and the box above covers x and z from -1 to 1. With light
    // straight down, (0, -0.8) lies in its shadow and (1.8, -0.8) lies 0.8 beyond it.
    glm::ivec2 under = PixelOf(camera, vec3(0, 0, -0.8f));
    glm::ivec2 open = PixelOf(camera, vec3(1.8f, 0, -0.8f));
    for (auto level : {EGraphicsQuality::Medium, EGraphicsQuality::High})
    {
        Quality.SetLevel(level);
        CImage image = Draw();
        EXPECT_LT(Brightness(At(image, under)) + 80, Brightness(At(image, open))) << EnumName(level);
    }
    Quality.SetLevel(EGraphicsQuality::Low);
    CImage low = Draw();
    // Without a shadow both points are the same flat floor under the same sun, so the colours must
    // be equal and not merely close.
    EXPECT_EQ(At(low, under), At(low, open)) << "no shadow pass at Low";
}

TEST_F(CRenderTest, OverlaysDrawInOrderAtFullSizeUntilTheirOwnersEnd)
{
    Quality.SetLevel(EGraphicsQuality::Low);
    SGraphicsSettings settings = Quality.Settings();
    settings.RenderScale = 0.25f; // the 3D picture is 270 wide; the overlay must not be
    Quality.SetSettings(settings);
    CCamera& camera = AddCamera();
    camera.SetClear(ECameraClear::Color);
    camera.SetClearColor(vec4(0, 0, 1, 1));
    COwner first;
    COwner second;
    // The overlay with the higher order is added first, so the green square can end up on top only
    // if the order number decides, not the order of registration.
    Renderer().AddOverlay(second, 20, [](COverlayDrawer& drawer) { drawer.DrawRect(vec4(0, 0, 10, 10), vec4(0, 1, 0, 1)); });
    Renderer().AddOverlay(first, 10,
                          [](COverlayDrawer& drawer)
                          {
                              EXPECT_EQ(drawer.Width(), Width);
                              drawer.DrawRect(vec4(0, 0, 20, 20), vec4(1, 0, 0, 1));
                              drawer.DrawRect(vec4(100, 100, 1, 1), vec4(1, 1, 1, 1));
                          });
    CImage image = Draw();
    // Overlays count y from the top, the image from the bottom: image row Height - 5 is overlay
    // row 4, inside the green square, and Height - 15 is row 14, where only the red one reaches.
    EXPECT_EQ(image.At(5, Height - 5), u8vec4(0, 255, 0, 255)) << "the later order is on top";
    EXPECT_EQ(image.At(15, Height - 15), u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(100, Height - 101), u8vec4(255, 255, 255, 255)) << "one window pixel, not a scaled one";
    EXPECT_EQ(image.At(101, Height - 101), u8vec4(0, 0, 255, 255));
    // The first overlay draws two rectangles, so a single draw for it means that they were put
    // together.
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, 1 + 2) << "the blit and one draw for each overlay";

    first.End();
    image = Draw();
    EXPECT_EQ(image.At(15, Height - 15), u8vec4(0, 0, 255, 255));
}

TEST_F(CRenderTest, PostPassesRunInOrderWhereTheQualityAllows)
{
    CCamera& camera = AddCamera();
    camera.SetClear(ECameraClear::Color);
    camera.SetClearColor(vec4(1, 0, 0, 1));
    Renderer().ColorGrade().SetActive(false);
    // The pass owns a unique_ptr and can't be copied, so the renderer works with this very object.
    // It has to outlive its registration, which owner.End() closes below.
    CInvertPass invert;
    COwner owner;
    Renderer().AddPostPass(owner, 5, invert);
    Quality.SetLevel(EGraphicsQuality::High);
    // Red (255, 0, 0) inverted is cyan. The colour grade is switched off above so that it can't
    // shift these exact values.
    EXPECT_EQ(Draw().At(Width / 2, Height / 2), u8vec4(0, 255, 255, 255));
    EXPECT_EQ(invert.Runs, 1);

    camera.SetPostProcessing(false);
    EXPECT_EQ(Draw().At(Width / 2, Height / 2), u8vec4(255, 0, 0, 255)) << "the camera asks for none";
    camera.SetPostProcessing(true);
    Quality.SetLevel(EGraphicsQuality::Low);
    EXPECT_EQ(Draw().At(Width / 2, Height / 2), u8vec4(255, 0, 0, 255)) << "Low has no post-processing";
    EXPECT_EQ(invert.Runs, 1);

    // The colour grade's vignette darkens the corners, not the centre.
    owner.End();
    Quality.SetLevel(EGraphicsQuality::High);
    Renderer().ColorGrade().SetActive(true);
    // The other settings are neutral, so a change in the picture can come from the vignette alone.
    Renderer().ColorGrade().Settings() =
        CColorGradePass::SSettings{.Exposure = 1, .Contrast = 1, .Saturation = 1, .Tint = vec3(1), .Vignette = 0.5f, .VignetteSize = 0.3f};
    CImage graded = Draw();
    EXPECT_EQ(graded.At(Width / 2, Height / 2), u8vec4(255, 0, 0, 255));
    EXPECT_LT(graded.At(2, 2).r, 200);
    EXPECT_EQ(invert.Runs, 1) << "a pass ends with its owner";
}

} // namespace RenderTests
