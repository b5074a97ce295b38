#include "RenderFixture.h"

#include "platform/render/SceneDrawer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace RenderTests
{

TEST(GraphicsQuality, ASoftwareRendererIsAWeakGpu)
{
    struct SCase
    {
        const char* Name;
        EGraphicsQuality Expected;
    };
    for (const SCase& c : {SCase{"llvmpipe (LLVM 15.0.6, 256 bits)", EGraphicsQuality::Low}, SCase{"softpipe", EGraphicsQuality::Low},
                           SCase{"Mali-G76 MC4", EGraphicsQuality::High}, SCase{"", EGraphicsQuality::High}})
    {
        EXPECT_EQ(CGraphicsQuality::Detect(c.Name), c.Expected) << c.Name;
    }
    SGraphicsSettings low = CGraphicsQuality::Preset(EGraphicsQuality::Low);
    EXPECT_FALSE(low.Shadows);
    EXPECT_FALSE(low.PostProcessing);
    EXPECT_TRUE(CGraphicsQuality::Preset(EGraphicsQuality::Medium).Shadows);
    CGraphicsQuality quality(EGraphicsQuality::Medium);
    int changes = 0;
    struct SOwner : CLifetimeOwner
    {
    } listener;
    quality.Changed.Connect(listener, [&] { ++changes; });
    quality.SetLevel(EGraphicsQuality::Low);
    EXPECT_EQ(quality.Settings().RenderScale, low.RenderScale);
    EXPECT_EQ(changes, 1);
}

TEST(RenderScale, IsAShareOfA1080PixelScreenAndNeverAboveTheWindow)
{
    struct SCase
    {
        int Width, Height;
        float Scale;
        glm::ivec2 Expected;
    };
    for (const SCase& c : {SCase{1080, 1920, 0.5f, {540, 960}}, SCase{1080, 1920, 0.75f, {810, 1440}}, SCase{540, 960, 0.5f, {540, 960}},
                           SCase{540, 960, 1.0f, {540, 960}}, SCase{540, 960, 0.25f, {270, 480}}, SCase{1440, 2560, 1.0f, {1080, 1920}}})
    {
        EXPECT_EQ(CRenderer::ScaledSize(c.Width, c.Height, c.Scale), c.Expected) << c.Width << "x" << c.Height << " at " << c.Scale;
    }
}

TEST(Mesh, RefusesBrokenDataAndFillsInWhatIsMissing)
{
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0), vec3(1)}, .Indices = {0, 1}}), CRenderError);
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0), vec3(1), vec3(2)}, .Indices = {0, 1, 3}}), CRenderError);
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0)}, .Colors = {vec4(1), vec4(1)}}), CRenderError);
    // Counter-clockwise seen from -Z: the made normal points at the viewer.
    CMesh triangle(SMeshData{.Positions = {vec3(0, 0, 0), vec3(1, 0, 0), vec3(1, 1, 0)}, .Indices = {0, 1, 2}});
    EXPECT_EQ(triangle.Data().Normals[0], vec3(0, 0, -1));
    EXPECT_EQ(triangle.Data().Colors[0], vec4(1));
    EXPECT_EQ(triangle.Bounds().Center, vec3(0.5f, 0.5f, 0));
}

TEST(Mesh, LevelsOfDetailAreChosenByScreenHeightBiasAndFinestLevel)
{
    auto sphere = MakeSphere(1, 16, 32);
    sphere->GenerateLods(SLodOptions{.MaxLevels = 3, .Reduction = 0.4f, .MaxError = 0.2f, .ScreenHeights = {0.3f, 0.1f}});
    ASSERT_EQ(sphere->Lods().size(), 3u);
    EXPECT_LT(sphere->TriangleCount(1), sphere->TriangleCount(0));
    EXPECT_LT(sphere->TriangleCount(2), sphere->TriangleCount(1));
    struct SCase
    {
        float Height, Bias;
        int Finest;
        std::size_t Expected;
    };
    for (const SCase& c : {SCase{0.5f, 1, 0, 0}, SCase{0.2f, 1, 0, 1}, SCase{0.05f, 1, 0, 2}, SCase{0.5f, 0.5f, 0, 1}, SCase{0.5f, 1, 1, 1},
                           SCase{0.5f, 1, 5, 2}})
    {
        EXPECT_EQ(sphere->SelectLod(c.Height, c.Bias, c.Finest), c.Expected) << c.Height << " " << c.Bias << " " << c.Finest;
    }
    // A box is too small to simplify: one level.
    auto box = MakeBox(vec3(1));
    box->GenerateLods();
    EXPECT_EQ(box->Lods().size(), 1u);
}

TEST(Frustum, KeepsWhatIsInViewAndDropsTheRest)
{
    mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
    SFrustum frustum = SFrustum::FromMatrix(projection);
    EXPECT_TRUE(frustum.Intersects(SBounds(vec3(0, 0, 10), vec3(1))));
    EXPECT_TRUE(frustum.Intersects(SBounds(vec3(0, 0, 100), vec3(4)))) << "straddling the far plane";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(0, 0, -10), vec3(1)))) << "behind";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(30, 0, 10), vec3(1)))) << "aside";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(0, 0, 150), vec3(1)))) << "past the far plane";
}

TEST_F(CRenderTest, CameraRaysAndViewportPointsAgree)
{
    CCamera& camera = AddCamera(vec3(1, 2, 3), vec3(0, 90, 0));
    camera.SetAspect(0.5f);
    vec3 center = camera.WorldToViewportPoint(vec3(11, 2, 3));
    EXPECT_NEAR(center.x, 0.5f, 1e-5f);
    EXPECT_NEAR(center.y, 0.5f, 1e-5f);
    EXPECT_NEAR(center.z, 10, 1e-4f);
    SRay ray = camera.ScreenPointToRay(vec2(50, 100), vec2(100, 200));
    EXPECT_NEAR(glm::length(ray.Direction - vec3(1, 0, 0)), 0, 1e-5f);
    vec3 corner = camera.WorldToViewportPoint(camera.ViewportPointToRay(vec2(0.1f, 0.8f)).At(7));
    EXPECT_NEAR(corner.x, 0.1f, 1e-4f);
    EXPECT_NEAR(corner.y, 0.8f, 1e-4f);
    EXPECT_THROW(camera.SetClipPlanes(1, 1), CRenderError);
}

TEST_F(CRenderTest, ShadersReportTheirErrorsAndTexturesTheirSize)
{
    try
    {
        CShaderProgram("#version 300 es\nvoid main() { gl_Position = vec4(nope); }\n", "#version 300 es\nvoid main() {}\n", "", "broken");
        FAIL() << "a broken shader must not compile";
    }
    catch (const CRenderError& error)
    {
        EXPECT_NE(std::string(error.what()).find("broken (vertex)"), std::string::npos) << error.what();
    }
    EXPECT_THROW(CShaderProgram("void main() {}", "void main() {}"), CRenderError) << "no version line";
    EXPECT_THROW(CTexture(0, 4, ETextureFormat::Rgba8), CRenderError);
    CTexture atlas(8, 8, ETextureFormat::Alpha8);
    std::vector<std::uint8_t> glyph(4, 255);
    EXPECT_NO_THROW(atlas.Update(2, 2, 2, 2, glyph));
    EXPECT_THROW(atlas.Update(7, 7, 2, 2, glyph), CRenderError) << "outside";
    EXPECT_THROW(atlas.Update(0, 0, 4, 4, glyph), CRenderError) << "too few texels";
}

TEST(Image, KeepsPixelsAndTurnsRowsOver)
{
    CImage image(2, 3, u8vec4(1, 2, 3, 4));
    image.Set(1, 0, u8vec4(9));
    EXPECT_EQ(image.At(1, 0), u8vec4(9));
    image.FlipRows();
    EXPECT_EQ(image.At(1, 2), u8vec4(9));
    EXPECT_EQ(image.At(1, 0), u8vec4(1, 2, 3, 4));
    EXPECT_THROW(image.At(2, 0), std::out_of_range);
    EXPECT_THROW(CImage::Decode(std::vector<std::uint8_t>{1, 2, 3}), CRenderError);
}

} // namespace RenderTests
