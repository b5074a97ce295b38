/*
 * Draws a small scene into a headless window and checks planar reflections, planar shadows, the
 * blur they share and depth of field, by reading pixels back and by testing the size calculations
 * directly. The effects publish their pictures through global shader values and borrow textures
 * from a shared pool. Many tests therefore count the textures on loan before and after, since a
 * picture that is never returned would raise that count. A borrowed picture stays out until
 * OnRenderCompleted, so the call after rendering matters as much as the rendering itself.
 */
#include "platform/render/ShaderGlobals.h"
#include "platform/render/lighting/PlanarReflections.h"
#include "platform/render/postprocess/BlurTexture.h"
#include "platform/render/postprocess/DepthOfField.h"
#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/RenderTexture.h"
#include "platform/render/resources/RenderTarget.h"
#include "RenderFixture.h"

namespace RenderTests
{

using namespace Platform;

/// A grey floor at height 0, a red box standing over it and a camera above, looking down at both.
class CPlanarTest : public CRenderTest
{
protected:
    CPlanarTest()
    {
        // The base fixture creates the renderer on first use, so this call makes it exist before
        // the scene is filled.
        Renderer();
        AddSun();
        Camera = &AddCamera(vec3(0, 3, -4), vec3(20, 0, 0));
        // The floor is 0.1 thick and centred at -0.05, which puts its top exactly at height 0, the
        // plane the reflections use by default.
        auto& floor = AddMesh(MakeBox(vec3(40, 0.1f, 40), vec4(0.35f, 0.38f, 0.4f, 1)), vec3(0, -0.05f, 10), MakeMaterial(), "Water");
        Water = &floor;
        AddMesh(MakeBox(vec3(1.5f, 1.5f, 1.5f), vec4(0.9f, 0.1f, 0.1f, 1)), vec3(0, 1.2f, 6), MakeMaterial(ELighting::Unlit), "Box");
    }

    CPlanarReflections& AddReflections(bool blur)
    {
        CObject& object = Level.CreateObject("Reflections");
        auto& reflections = object.AddComponent<CPlanarReflections>();
        if (!blur)
        {
            ReadRecord(reflections.Blur(), CJson::Parse(R"({"enabled": false})"));
        }
        // Ties the component to the frame: the mirrored picture is drawn before the cameras that
        // sample it, and the end hook below lets it give back what it borrowed. Both hooks run
        // even while the component is switched off.
        Renderer().BeginContextRendering.Connect(reflections, [this, &reflections](const std::vector<CCamera*>&)
                                                 { reflections.Render(Renderer(), *Camera); });
        Renderer().EndContextRendering.Connect(reflections,
                                               [&reflections](const std::vector<CCamera*>&) { reflections.OnRenderCompleted(); });
        return reflections;
    }

    // Both pointers are set by the constructor and refer to components on objects in Level, so
    // they own nothing.
    CCamera* Camera = nullptr;
    CMeshRenderer* Water = nullptr;
};

TEST_F(CPlanarTest, AReflectingFloorShowsTheBoxMirroredBelowItOnlyOnceTheReflectionsAreOn)
{
    // Set before the first picture is taken, so the only difference between the before and after
    // images is the reflections being switched on.
    Water->Instance()._reflection = 0.9f;
    auto& reflections = AddReflections(false);
    // The mirrored box appears where a box as far below the floor would be seen.
    glm::ivec2 mirrored = PixelOf(*Camera, vec3(0, -1.2f, 6));
    u8vec4 before = At(Draw(), mirrored);
    EXPECT_FALSE(reflections.IsEnabled()) << "the reflections start switched off";
    EXPECT_EQ(CShaderGlobals::Texture(CShaderGlobals::PlanarReflectionTexture), nullptr);

    reflections.SetActive(true);
    u8vec4 after = At(Draw(), mirrored);
    // The floor must become redder than it was, and red must also clearly exceed green, so a floor
    // that merely got brighter would not pass.
    EXPECT_GT(after.r, before.r + 60);
    EXPECT_GT(after.r, after.g + 60);
    ASSERT_NE(reflections.ReflectionCamera(), nullptr);
    EXPECT_FALSE(reflections.ReflectionCamera()->IsEnabled()) << "it draws only when asked";

    // Switched off again, the camera and the picture go, and the floor is plain again.
    reflections.SetActive(false);
    EXPECT_EQ(reflections.ReflectionCamera(), nullptr);
    EXPECT_EQ(reflections.ReflectionTexture(), nullptr);
    u8vec4 off = At(Draw(), mirrored);
    EXPECT_NEAR(off.r, before.r, 3);
}

TEST_F(CPlanarTest, TheMirroredCameraStandsAsFarBelowThePlaneAsTheMainOneAboveIt)
{
    auto& reflections = AddReflections(true);
    reflections.SetActive(true);
    Camera->Object().Transform().SetPosition(vec3(3, 10, -4));
    Draw();
    // No point: the plane is at height 0.
    EXPECT_NEAR(reflections.ReflectionCamera()->Object().Transform().Position().y, -10, 1e-4f);
    EXPECT_NEAR(reflections.ReflectionCamera()->Object().Transform().Position().x, 3, 1e-4f);

    CObject& ground = Level.CreateObject("Ground");
    ground.Transform().SetPosition(vec3(0, 2, 0));
    ground.AddComponent<CReflectionPointProvider>();
    Draw();
    EXPECT_NEAR(reflections.ReflectionCamera()->Object().Transform().Position().y, -6, 1e-4f);
    // The blurred picture is what was published, and it went back to the pool when the frame was done.
    EXPECT_EQ(reflections.Blur().Result(), nullptr);
    EXPECT_EQ(CRenderTexturePool::Current().LentCount(), 1u) << "only the reflection itself stays out between frames";
}

TEST_F(CPlanarTest, TheReflectionsPictureFollowsTheScreenAndTheMultiplierAndIsKeptWhileItsSizeIs)
{
    auto& reflections = AddReflections(false);
    reflections.SetActive(true);
    Draw();
    ASSERT_NE(reflections.ReflectionTexture(), nullptr);
    EXPECT_EQ(reflections.ReflectionTexture()->Width(), Width);
    EXPECT_EQ(reflections.ReflectionTexture()->Height(), Height);
    const CRenderTarget* kept = reflections.ReflectionTexture().get();
    Draw();
    // Compared by address: a frame of the same size must reuse the same target instead of taking
    // another.
    EXPECT_EQ(reflections.ReflectionTexture().get(), kept);

    // The multiplier is held at 0.1 or more, so the 540 x 960 screen gives 54 x 96 instead of 27 x
    // 48.
    reflections.EditSettings()._resolutionMultiplier = 0.05f;
    Draw();
    EXPECT_EQ(reflections.ReflectionTexture()->Width(), 54) << "never below a tenth of the screen";
    EXPECT_EQ(reflections.ReflectionTexture()->Height(), 96);

    struct SCase
    {
        float Multiplier;
        float RenderScale;
        glm::ivec2 Screen;
        glm::ivec2 Reflection;
        glm::ivec2 Shadow;
    };
    // Fractions are dropped, as 1081 x 0.5 = 540.5 becomes 540. The shadow size is also brought to
    // a multiple of 4, which shows only in the last case, where 270 x 135 becomes 272 x 136.
    for (const SCase& c : {SCase{1, 1, {1920, 1080}, {1920, 1080}, {1920, 1080}}, SCase{0.5f, 1, {1920, 1080}, {960, 540}, {960, 540}},
                           SCase{0.3f, 1, {1920, 1080}, {576, 324}, {576, 324}}, SCase{0.05f, 1, {1920, 1080}, {192, 108}, {192, 108}},
                           SCase{1, 0.5f, {1081, 1921}, {540, 960}, {540, 960}}, SCase{0.27f, 1, {1000, 500}, {270, 135}, {272, 136}}})
    {
        EXPECT_EQ(CPlanarReflections::TextureSize(c.Multiplier, c.RenderScale, c.Screen), c.Reflection) << c.Multiplier;
        EXPECT_EQ(CPlanarShadows::TextureSize(c.Multiplier, c.RenderScale, c.Screen), c.Shadow) << c.Multiplier;
    }
}

TEST_F(CPlanarTest, PlanarShadowsPublishABlurredPictureOfTheirLayersAndGiveItBackAfterTheFrame)
{
    CObject& object = Level.CreateObject("Shadows");
    auto& shadows = object.AddComponent<CPlanarShadows>();
    ASSERT_NE(shadows.ShadowCamera(), nullptr);
    EXPECT_FALSE(shadows.ShadowCamera()->IsEnabled());
    // Taken after the component exists and before it renders, so the later counts measure only
    // what rendering borrows.
    std::size_t lent = CRenderTexturePool::Current().LentCount();
    CObject& ground = Level.CreateObject("Ground");
    ground.Transform().SetPosition(vec3(0, 0.5f, 0));
    ground.AddComponent<CReflectionPointProvider>();

    // Called directly instead of through a frame, so OnRenderCompleted has to be called by hand
    // below to return the picture.
    shadows.Render(Renderer(), *Camera);
    EXPECT_FLOAT_EQ(CShaderGlobals::Float(CPlanarShadows::ShadowPlaneHeightHash), 0.5f);
    EXPECT_FLOAT_EQ(CShaderGlobals::Float(CPlanarShadows::ShadowIntensityHash), 0.4f);
    auto picture = CShaderGlobals::Texture(CPlanarShadows::ShadowTextureHash);
    ASSERT_NE(picture, nullptr);
    // 540 x 960 at full scale, each side already a multiple of 4 and of the blur's 16.
    EXPECT_EQ(picture->Width(), 528);
    // The blur works in steps of 16 and rounds down: 540 holds 33 of them, hence 528, while 960 is
    // exactly 60.
    EXPECT_EQ(picture->Height(), 960);
    EXPECT_EQ(CRenderTexturePool::Current().LentCount(), lent + 1) << "the unblurred picture went back at once";
    shadows.OnRenderCompleted();
    EXPECT_EQ(CRenderTexturePool::Current().LentCount(), lent);
}

TEST_F(CPlanarTest, ABlurKeepsItsInputsSizeRoundedToItsStepsSoftensEdgesAndGivesBackEverySteppingStone)
{
    // Both sides are multiples of 16, so the blur's rounding leaves the size as it is.
    auto input = std::make_shared<CRenderTarget>(1024, 512);
    Camera->SetTarget(input);
    Renderer().RenderCamera(*Camera, *input);
    // Clears the target so that the camera no longer draws into the input, which the blur reads
    // from here on.
    Camera->SetTarget(nullptr);
    auto sharp = input->ReadPixels();

    CRenderTexturePool& pool = CRenderTexturePool::Current();
    std::size_t lent = pool.LentCount();
    CBlurTexture blur;
    auto result = blur.Apply(*input);
    EXPECT_EQ(result->Width(), 1024);
    EXPECT_EQ(result->Height(), 512);
    // Only the result is still on loan; every intermediate picture has gone back already.
    EXPECT_EQ(pool.LentCount(), lent + 1);

    // The box's outline, a jump from one pixel to the next in the input, is smeared over many in the result.
    auto soft = result->ReadPixels();
    auto jumps = [](const CImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.Height(); y += 8)
        {
            for (int x = 1; x < image.Width(); ++x)
            {
                // The channels widen to int before the subtraction, so a fall in red gives a
                // negative number that abs can handle. Starting at x = 1 guarantees a left
                // neighbour.
                count += std::abs(image.At(x, y).r - image.At(x - 1, y).r) > 30 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(jumps(sharp), 10);
    EXPECT_EQ(jumps(soft), 0);

    // Applying again gives the first result back before taking a new one.
    blur.Apply(*input);
    // Had the first result been kept, this would be two above the starting count.
    EXPECT_EQ(pool.LentCount(), lent + 1);
    blur.OnRenderCompleted();
    EXPECT_EQ(pool.LentCount(), lent);
    EXPECT_EQ(blur.Result(), nullptr);

    CBlurTexture none;
    ReadRecord(none, CJson::Parse(R"({"iterations": 0})"));
    // With no iterations the result stays at half the input's size, 512 x 256, and is still
    // borrowed, so it needs releasing like any other.
    EXPECT_EQ(none.Apply(*input)->Width(), 512);
    EXPECT_EQ(none.Result()->Height(), 256);
    none.TryReleaseBlurTexture();
    EXPECT_EQ(pool.LentCount(), lent);
}

TEST_F(CPlanarTest, TheDepthOfFieldBlursTheTopAndBottomBandsAndLeavesTheMiddleSharp)
{
    CDepthOfFieldRenderFeature::CData data;
    auto vertices = CDepthOfFieldRenderPass::BandVertices(data, false, false);
    // Four vertices per band, the bottom band first. In a range of -1 to 1, the stretch from -1 to
    // -0.8 is a tenth of the screen's height.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_FLOAT_EQ(vertices[0].Position.y, -1.0f);
    EXPECT_FLOAT_EQ(vertices[1].Position.y, -0.8f);
    EXPECT_FLOAT_EQ(vertices[4].Position.y, 0.8f);
    EXPECT_FLOAT_EQ(vertices[5].Position.y, 1.0f);
    EXPECT_EQ(vertices[0].Color.a, 1.0f) << "opaque at the screen's edge";
    EXPECT_EQ(vertices[1].Color.a, 0.0f) << "clear at the band's inner edge";
    // The inner edge lies a tenth of the way up, (-0.8 + 1) / 2 = 0.1, and the last argument turns
    // that over to 0.9.
    EXPECT_FLOAT_EQ(CDepthOfFieldRenderPass::BandVertices(data, false, true)[1].Uv.y, 0.9f);
    EXPECT_EQ(CDepthOfFieldRenderPass::DescriptorSize(0.5f, {1920, 1080}), glm::ivec2(960, 540));
    EXPECT_EQ(CDepthOfFieldRenderPass::PyramidSizes({960, 540}, 3).front(), glm::ivec2(480, 270));
    // Odd sides go up to the next even number, 541 to 542 and 961 to 962.
    EXPECT_EQ(CDepthOfFieldRenderPass::DescriptorSize(1, {541, 961}), glm::ivec2(542, 962));
    // Asking for no levels still yields one size, so calling front() on the result remains valid.
    EXPECT_EQ(CDepthOfFieldRenderPass::PyramidSizes({960, 540}, 0).size(), 1u);

    // A wall with a sharp vertical edge from the top of the screen to the bottom.
    AddMesh(MakeBox(vec3(4, 30, 0.2f), vec4(1)), vec3(-2, 3, 3), MakeMaterial(ELighting::Unlit), "Wall");
    // The wall ends at x = -2 + 4 / 2 = 0, straight ahead of the camera, so its edge runs down the
    // middle column. This picture is the reference without the effect.
    CImage plain = Draw();
    CObject& object = Level.CreateObject("Focus");
    object.AddComponent<CDepthOfFieldRenderFeature>().Settings()._up._size = 0.2f;
    object.GetComponent<CDepthOfFieldRenderFeature>()->Settings()._bottom._size = 0.2f;
    CImage focused = Draw();
    // Counts the pixels in one row that the effect changed, comparing the two pictures column by
    // column.
    auto differing = [&](int row)
    {
        int count = 0;
        for (int x = 0; x < Width; ++x)
        {
            count += Brightness(plain.At(x, row)) != Brightness(focused.At(x, row)) ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(differing(5), 4) << "the top edge is blurred";
    EXPECT_GT(differing(Height - 5), 4) << "so is the bottom one";
    // An exact zero is required, since the bands end well before the middle row and nothing may be
    // redrawn there.
    EXPECT_EQ(differing(Height / 2), 0) << "the middle is untouched";

    object.GetComponent<CDepthOfFieldRenderFeature>()->SetEnabled(false);
    CImage again = Draw();
    // The sampled pixel lies on the wall's edge inside the top band, where leftover blur would
    // show.
    EXPECT_EQ(Brightness(again.At(Width / 2, 5)), Brightness(plain.At(Width / 2, 5)));
}

} // namespace RenderTests
