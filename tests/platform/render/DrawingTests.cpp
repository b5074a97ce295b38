/*
 * Draws small scenes and checks them in two ways: by the colours read back at chosen pixels, and
 * by the draw calls and triangles counted for the last frame. A test sets up a camera, sun and
 * meshes through the fixture, draws, and uses PixelOf to turn a point in the world into the pixel
 * to read. The counts are replaced by the next frame, so they are read or copied before drawing
 * again. Comparisons draw one scene twice with a single thing changed. Several tests first lower
 * the quality or turn off shadows and post processing, so that exact values can be expected.
 */
#include "platform/render/Frustum.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/render/resources/Texture.h"
#include "RenderFixture.h"

#include <glm/gtx/component_wise.hpp>

namespace RenderTests
{

TEST_F(CRenderTest, ALitRedCubeIsRedAndBrighterOnItsSunSide)
{
    // Looking at a corner, so the -X and -Z faces both show; the sun comes from -X.
    CCamera& camera = AddCamera(vec3(-3, 2.5f, -3), vec3(30, 45, 0));
    AddSun(vec3(20, 90, 0));
    AddMesh(MakeBox(vec3(2), vec4(0.8f, 0.1f, 0.1f, 1)), vec3(0));
    CImage image = Draw();
    // The first point lies on the -X face and the second on the -Z face, both at mid height. The
    // sun's yaw of 90 makes it shine along +X, onto the first face and past the second.
    u8vec4 sunSide = At(image, PixelOf(camera, vec3(-1, 0, 0.5f)));
    u8vec4 shadeSide = At(image, PixelOf(camera, vec3(0.5f, 0, -1)));
    // Red is compared with green and not with a fixed value, because the light scales both: the
    // colour's own ratio is 0.8 to 0.1.
    EXPECT_GT(sunSide.r, 2 * sunSide.g) << "red";
    EXPECT_GT(shadeSide.r, 2 * shadeSide.g) << "red in the shade too";
    EXPECT_GT(Brightness(sunSide), Brightness(shadeSide) + 60);
}

TEST_F(CRenderTest, BakedColoursShowAsTheyAreAndTexturesMultiplyThem)
{
    Quality.SetLevel(EGraphicsQuality::Low);
    CCamera& camera = AddCamera(vec3(-3, 2.5f, -3), vec3(30, 45, 0));
    camera.SetClear(ECameraClear::Color);
    AddSun(vec3(20, 90, 0));
    AddMesh(MakeBox(vec3(2), vec4(0.5f, 0.25f, 0.75f, 1)), vec3(0), MakeMaterial(ELighting::Baked));
    CImage image = Draw();
    // The sun lights one face and not the other; baked colours do not care.
    for (vec3 point : {vec3(-1, 0, 0.5f), vec3(0.5f, 0, -1)})
    {
        // The vertex colour times 255, rounded: 127.5 to 128, 63.75 to 64 and 191.25 to 191. An
        // exact match on both faces leaves no room for light or grading.
        EXPECT_EQ(At(image, PixelOf(camera, point)), u8vec4(128, 64, 191, 255));
    }

    CImage split(2, 1);
    split.Set(0, 0, u8vec4(255, 0, 0, 255));
    split.Set(1, 0, u8vec4(0, 255, 0, 255));
    auto textured = MakeMaterial(ELighting::Unlit);
    // Without linear filtering each pixel takes one texel whole, so the two halves are pure red
    // and pure green with no blend between them.
    textured->BaseTexture = CTexture::FromImage(split, STextureOptions{.Linear = false});
    auto& box = AddMesh(MakeBox(vec3(2), vec4(1)), vec3(0), textured, "Textured");
    box.Object().Transform().SetPosition(vec3(0, 0, 0));
    // The baked box stands in the same place with the same faces, so it has to be out of the
    // picture before the textured one is read.
    Level.FindRoot("Prop")->SetActive(false);
    image = Draw();
    // The -Z face's u runs along +X.
    EXPECT_EQ(At(image, PixelOf(camera, vec3(-0.6f, 0, -1))), u8vec4(255, 0, 0, 255));
    EXPECT_EQ(At(image, PixelOf(camera, vec3(0.6f, 0, -1))), u8vec4(0, 255, 0, 255));
}

TEST_F(CRenderTest, EachRendererHasItsOwnTintRimLightAndFade)
{
    Quality.SetLevel(EGraphicsQuality::Low);
    CCamera& camera = AddCamera(vec3(0, 0, -6));
    camera.SetClear(ECameraClear::Color);
    // Both spheres share this material, so every difference between them in the picture must come
    // from the settings of their own renderers.
    auto shared = MakeMaterial(ELighting::Unlit, false);
    auto& left = AddMesh(MakeSphere(1, 24, 48), vec3(0, -1.2f, 0), shared, "Left");
    auto& right = AddMesh(MakeSphere(1, 24, 48), vec3(0, 1.2f, 0), shared, "Right");
    left.Instance()._tint = vec4(1, 0, 0, 1);
    right.Instance()._tint = vec4(0, 0, 1, 1);
    right.Instance()._rimColor = vec3(1, 1, 1);
    right.Instance()._rimStrength = 1;
    CImage image = Draw();
    EXPECT_EQ(At(image, PixelOf(camera, vec3(0, -1.2f, -1))), u8vec4(255, 0, 0, 255)) << "tinted, on a shared material";
    u8vec4 middle = At(image, PixelOf(camera, vec3(0, 1.2f, -1)));
    // Close to the sphere's outline as the camera sees it: 0.97 to the side and 0.2 towards the
    // eye, where the surface is almost edge-on. The sphere's tint has no red, so red here can come
    // just from the white rim light.
    u8vec4 edge = At(image, PixelOf(camera, vec3(0.97f, 1.2f, -0.2f)));
    EXPECT_LT(middle.r, 20) << "the rim light leaves the middle alone";
    EXPECT_GT(edge.r, 120) << "and lights the edge";

    left.Instance()._fade = 0.5f;
    EXPECT_TRUE(left.IsTransparent());
    image = Draw();
    // Half of 255 over a black background is 127.5; the tolerance of 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(At(image, PixelOf(camera, vec3(0, -1.2f, -1))).r, 128, 2) << "half faded over black";
}

TEST_F(CRenderTest, FogTintsFarObjectsTowardsItsColour)
{
    CCamera& camera = AddCamera(vec3(0, 0, 0));
    AddSun();
    auto& environment = Level.CreateObject("Air").AddComponent<CEnvironment>();
    environment.SetFogColor(vec3(0.2f, 0.4f, 0.9f));
    environment.SetFogDensity(0.01f);
    auto green = vec4(0.1f, 0.8f, 0.1f, 1);
    // The near box's front is 4.5 away and the far box's about 143, with the same colour and the
    // same fog, so distance is what tells them apart. The near one is moved left so that it does
    // not hide the other.
    AddMesh(MakeBox(vec3(1), green), vec3(-0.8f, 0, 5));
    AddMesh(MakeBox(vec3(20), green), vec3(30, 0, 150));
    CImage image = Draw();
    u8vec4 nearColor = At(image, PixelOf(camera, vec3(-0.8f, 0, 4.5f)));
    u8vec4 farColor = At(image, PixelOf(camera, vec3(30, 0, 140)));
    EXPECT_GT(nearColor.g, nearColor.b + 40) << "the near box keeps its green";
    EXPECT_GT(farColor.b, farColor.g) << "the far box is in blue haze";
}

TEST_F(CRenderTest, FogWorkedOutAtTheCornersLooksAsAtEachPixel)
{
    // A long floor of a few triangles runs from under the eye into the haze, and small boxes stand along it: the fog
    // at the corners, blended across a triangle that long, would haze its near middle as much as its far ends.
    CCamera& camera = AddCamera(vec3(0, 3, 0), vec3(10, 0, 0));
    AddSun();
    auto& environment = Level.CreateObject("Air").AddComponent<CEnvironment>();
    environment.SetFogColor(vec3(0.2f, 0.4f, 0.9f));
    environment.SetFogDensity(0.01f);
    // The floor reaches from z = -10, behind the eye, to 390, with its top at y = 0 where the
    // boxes stand.
    AddMesh(MakeBox(vec3(40, 0.2f, 400), vec4(0.1f, 0.8f, 0.1f, 1)), vec3(0, -0.1f, 190));
    for (float z : {20.0f, 60.0f, 120.0f})
    {
        AddMesh(MakeBox(vec3(2), vec4(0.8f, 0.2f, 0.1f, 1)), vec3(-4, 1, z));
    }
    SGraphicsSettings settings = Quality.Settings();
    // One setting is flipped between the two pictures and the rest of the copy stays as it was, so
    // any difference comes from where the fog is worked out.
    settings.VertexFog = false;
    Quality.SetSettings(settings);
    CImage eachPixel = Draw();
    settings.VertexFog = true;
    Quality.SetSettings(settings);
    CImage corners = Draw();
    int largest = 0;
    for (int y = 0; y < Height; y += 4)
    {
        for (int x = 0; x < Width; x += 4)
        {
            u8vec4 a = eachPixel.At(x, y);
            u8vec4 b = corners.At(x, y);
            // The bytes are widened to int before the subtraction, so a negative difference is
            // kept and abs works. Every fourth pixel each way is sampled, and the worst channel of
            // all of them counts.
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(largest, 3) << "a colour strays from its fog for each pixel";
    u8vec4 floor = At(corners, PixelOf(camera, vec3(6, 0, 30)));
    EXPECT_GT(floor.g, floor.b + 40) << "the floor's near middle keeps its green";
}

TEST_F(CRenderTest, CulledObjectsAndMaskedLayersCostNoDrawCall)
{
    Quality.SetLevel(EGraphicsQuality::Low);
    CCamera& camera = AddCamera(vec3(0, 0, -5));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    AddMesh(MakeBox(vec3(1)), vec3(0));
    Draw();
    SRenderStats alone = Renderer().LastFrameStats();
    // One box of six faces, two triangles each. The exact single call also shows that nothing else
    // in this setup, such as a sky, adds to the count.
    EXPECT_EQ(alone.DrawCalls, 1);
    EXPECT_EQ(alone.Triangles, 12);

    // These three lie outside the view for different reasons: behind the eye, too far to the side,
    // and beyond the far plane.
    AddMesh(MakeBox(vec3(1)), vec3(0, 0, -20), MakeMaterial(), "Behind");
    AddMesh(MakeBox(vec3(1)), vec3(50, 0, 5), MakeMaterial(), "Aside");
    AddMesh(MakeBox(vec3(1)), vec3(0, 0, 2000), MakeMaterial(), "PastFar");
    // In plain view beside the first box, so the mask alone can keep it from being drawn.
    auto& hidden = AddMesh(MakeBox(vec3(1)), vec3(0.5f, 0, 0), MakeMaterial(), "Masked");
    hidden.Object().SetLayer(7);
    camera.SetLayerMask(~CCamera::LayerBit(7));
    Draw();
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, alone.DrawCalls);
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, alone.Triangles);

    camera.SetLayerMask(0xFFFFFFFFu);
    Draw();
    // Just one call more: the masked box comes back, while the three outside the view are still
    // left out.
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, alone.DrawCalls + 1) << "the layer counts once it is in the mask";
}

TEST_F(CRenderTest, AFrameLeftUndrawnLeavesItsRendersOutOfTheNextDrawnFramesCount)
{
    Quality.SetLevel(EGraphicsQuality::Low);
    CCamera& camera = AddCamera(vec3(0, 0, -5));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    AddMesh(MakeBox(vec3(1)), vec3(0));
    Renderer();
    Loop.RunFrame(1.0f / 60);
    const int frameCalls = Renderer().LastFrameStats().DrawCalls;
    ASSERT_EQ(frameCalls, 1);

    // Renders on request go on while frames are left undrawn, as the kill camera's warm-up does behind a still menu.
    CRenderTarget view(32, 32);
    // Five renders on request follow with no frame drawn. If their calls were carried over, the
    // next drawn frame would count 1 + 5 = 6 and not 1.
    Loop.SetDrawing(false);
    for (int frame = 0; frame < 5; ++frame)
    {
        Renderer().RenderCamera(camera, view);
        Loop.RunFrame(1.0f / 60);
    }
    Loop.SetDrawing(true);
    Loop.RunFrame(1.0f / 60);
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, frameCalls) << "the undrawn frames' renders were counted again";

    Renderer().RenderCamera(camera, view);
    Loop.RunFrame(1.0f / 60);
    // The render on request and the frame itself draw the box once each, which makes two calls.
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, frameCalls + 1) << "a render just before a drawn frame is that frame's";
}

/// Holds an overlay for a test.
class COverlayOwner final : public CLifetimeOwner
{
};

TEST_F(CRenderTest, AFrameNotRasterisedDoesAllADrawnFrameDoesButChangeThePicture)
{
    CCamera& camera = AddCamera(vec3(0, 0, -5));
    camera.SetClear(ECameraClear::Color);
    camera.SetClearColor(vec4(0, 0, 1, 1));
    AddSun();
    AddMesh(MakeBox(vec3(1)), vec3(0));
    int overlays = 0;
    // Declared after the counter, so it is destroyed first. The overlay's callback holds the
    // counter by reference, and must not outlast it.
    COverlayOwner owner;
    Renderer().AddOverlay(owner, 0, [&overlays](COverlayDrawer&) { ++overlays; });
    Loop.RunFrame(1.0f / 60);
    // The counts and the picture are copied here because the next frame, drawn or not, is compared
    // with this one.
    const SRenderStats drawn = Renderer().LastFrameStats();
    const CImage shown = Renderer().ReadScreen();
    const glm::ivec2 middle(Width / 2, Height / 2);
    ASSERT_GT(Brightness(At(shown, middle)), 300) << "the box in the middle";

    Renderer().SetRasterising(false);
    // The clear colour changes together with the switch. A clear that still reached the screen
    // would turn the picture green, so an unchanged picture proves that even the clear was held
    // back.
    camera.SetClearColor(vec4(0, 1, 0, 1));
    Loop.RunFrame(1.0f / 60);
    // One call for the drawn frame and one for the frame that was not rasterised.
    EXPECT_EQ(overlays, 2) << "the overlays ran";
    EXPECT_EQ(Renderer().LastFrameStats().DrawCalls, drawn.DrawCalls);
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, drawn.Triangles);
    EXPECT_TRUE(std::ranges::equal(Renderer().ReadScreen().Pixels(), shown.Pixels())) << "nothing reached the picture, not even the clear";

    // A render on request between frames is drawn, and so is a frame drawn by hand, as before a screenshot.
    CRenderTarget view(32, 32);
    Renderer().RenderCamera(camera, view);
    // The corner is clear of the box. A render into a target gives the clear colour exactly, while
    // the screen below is graded and is asked for no more than strong green and no blue.
    EXPECT_EQ(view.ReadPixels().At(1, 1), u8vec4(0, 255, 0, 255));
    const CImage redrawn = Draw();
    EXPECT_GT(At(redrawn, {2, 2}).g, 150) << "the new clear colour, graded";
    EXPECT_EQ(At(redrawn, {2, 2}).b, 0);
    EXPECT_GT(Brightness(At(redrawn, middle)), 300);
    EXPECT_FALSE(Renderer().IsRasterising()) << "drawing by hand leaves the frames' setting as it was";
    // A further frame from the loop must leave the hand-drawn picture alone, which shows that the
    // switch is still in force after Draw.
    Loop.RunFrame(1.0f / 60);
    EXPECT_TRUE(std::ranges::equal(Renderer().ReadScreen().Pixels(), redrawn.Pixels()));
}

TEST_F(CRenderTest, TheRifleCameraDrawsOverTheWorld)
{
    constexpr int RifleLayer = 9;
    CCamera& world = AddCamera(vec3(0, 0, 0));
    // Takes the rifle's layer out of the world camera's view, so the rifle cannot appear until the
    // second camera is added.
    world.SetLayerMask(~CCamera::LayerBit(RifleLayer));
    AddSun();
    // A wall right in front of the world camera, and the rifle further away: only its own pass can show it.
    AddMesh(MakeBox(vec3(20, 20, 0.2f), vec4(0.1f, 0.7f, 0.1f, 1)), vec3(0, 0, 2));
    auto& rifle = AddMesh(MakeBox(vec3(1), vec4(0.8f, 0.1f, 0.1f, 1)), vec3(0, 0, 5), MakeMaterial(), "Rifle");
    rifle.Object().SetLayer(RifleLayer);

    CImage before = Draw();
    EXPECT_GT(At(before, {Width / 2, Height / 2}).g, At(before, {Width / 2, Height / 2}).r) << "the wall hides the rifle";

    // As a child with no offset of its own, the second camera looks from the same place in the
    // same direction as the world camera.
    CObject& rifleCameraObject = world.Object().CreateChild("RifleCamera");
    auto& rifleCamera = rifleCameraObject.AddComponent<CCamera>();
    rifleCamera.SetDepth(1);
    // Clearing the depth but not the colour keeps the world's picture while forgetting how near
    // the wall was. Otherwise the wall at z = 2 would still hide the rifle at z = 5. The depth of
    // 1 above puts this pass after the world's.
    rifleCamera.SetClear(ECameraClear::Depth);
    rifleCamera.SetLayerMask(CCamera::LayerBit(RifleLayer));
    rifleCamera.SetFieldOfView(40);
    CImage after = Draw();
    u8vec4 center = At(after, {Width / 2, Height / 2});
    EXPECT_GT(center.r, 2 * center.g) << "the rifle is drawn over the wall";
    EXPECT_GT(At(after, {5, 5}).g, At(after, {5, 5}).r) << "the world stays around it";
}

TEST_F(CRenderTest, LevelsOfDetailSwitchWithDistance)
{
    SGraphicsSettings plain = CGraphicsQuality::Preset(EGraphicsQuality::High);
    // Shadows and post processing are off so that the triangle count is the mesh's alone and can
    // equal TriangleCount exactly.
    plain.Shadows = false;
    plain.PostProcessing = false;
    Quality.SetSettings(plain);
    CCamera& camera = AddCamera(vec3(0, 0, -4));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    auto sphere = MakeSphere(1, 24, 48);
    // The mesh drops a level as its share of the view's height falls below 0.3 and then 0.1. In a
    // 60-degree view, for example, a sphere 2 across covers about 0.43 at distance 4, the finest
    // level, and about 0.03 at 64, the coarsest.
    sphere->GenerateLods(SLodOptions{.MaxLevels = 3, .Reduction = 0.3f, .MaxError = 0.1f, .ScreenHeights = {0.3f, 0.1f}});
    ASSERT_GE(sphere->Lods().size(), 2u);
    auto& renderer = AddMesh(sphere, vec3(0));
    Draw();
    int nearTriangles = Renderer().LastFrameStats().Triangles;
    EXPECT_EQ(nearTriangles, sphere->TriangleCount(0));
    renderer.Object().Transform().SetPosition(vec3(0, 0, 60));
    Draw();
    int farTriangles = Renderer().LastFrameStats().Triangles;
    EXPECT_EQ(farTriangles, sphere->TriangleCount(sphere->Lods().size() - 1));
    EXPECT_LT(farTriangles * 2, nearTriangles);

    // The quality's bias and finest level move the switch.
    renderer.Object().Transform().SetPosition(vec3(0, 0, 2));
    SGraphicsSettings coarse = Quality.Settings();
    coarse.MaxLodLevel = 1;
    coarse.LodBias = 0.5f;
    Quality.SetSettings(coarse);
    Draw();
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, sphere->TriangleCount(1));
    // Right in front of the eye neither holds: the mesh fills the view, and its dents would show.
    renderer.Object().Transform().SetPosition(vec3(0, 0, -1.5f));
    Draw();
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, sphere->TriangleCount(0));
}

TEST_F(CRenderTest, ASplitMeshDrawsOnlyItsPartsInViewEachAtItsOwnLevel)
{
    SGraphicsSettings full = CGraphicsQuality::Preset(EGraphicsQuality::High);
    full.Shadows = false;
    full.PostProcessing = false;
    Quality.SetSettings(full);
    // From the middle of the town, looking one way: half of it lies behind.
    CCamera& camera = AddCamera(vec3(2, 8, 2), vec3(15, 10, 0));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    auto whole = MakeTown(200, 10);
    // The limit is high enough to keep this town in one piece, while 1500 below cuts the same
    // geometry into parts. The two can then be compared as pictures and as counts.
    whole->GenerateLods(SLodOptions{.PartTriangles = 100000});
    auto split = MakeTown(200, 10);
    split->GenerateLods(SLodOptions{.PartTriangles = 1500, .PartSize = 20});
    ASSERT_GT(split->Parts().size(), 4u);
    auto& wholeRenderer = AddMesh(whole, vec3(0), MakeMaterial(ELighting::Baked));
    auto& splitRenderer = AddMesh(split, vec3(0), MakeMaterial(ELighting::Baked));
    // Both are held at the finest level, so that the counts differ by culling and not by detail.
    wholeRenderer.SetForcedLod(0);
    splitRenderer.SetForcedLod(0);

    // The two towns stand in the same place, so one at a time is enabled. Drawn together they
    // would cover each other and add up in the counts.
    splitRenderer.SetEnabled(false);
    CImage wholeImage = Draw();
    int wholeTriangles = Renderer().LastFrameStats().Triangles;
    EXPECT_EQ(wholeTriangles, whole->TriangleCount(0)) << "one piece is drawn whole, even from inside it";
    splitRenderer.SetEnabled(true);
    wholeRenderer.SetEnabled(false);
    CImage splitImage = Draw();
    int splitTriangles = Renderer().LastFrameStats().Triangles;
    // Less than two thirds of the whole town's triangles, written with whole numbers to avoid a
    // division.
    EXPECT_LT(splitTriangles * 3, wholeTriangles * 2) << "the parts behind are left out";
    EXPECT_GT(Renderer().LastFrameStats().DrawCalls, 1);
    int differing = 0;
    for (int y = 0; y < Height; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            // Widened to signed ints, since a byte difference below zero would wrap round. A pixel
            // counts as different when its worst channel is off by more than 8, and up to one in
            // 500 may be.
            glm::ivec4 a(At(wholeImage, {x, y}));
            glm::ivec4 b(At(splitImage, {x, y}));
            differing += glm::compMax(glm::abs(a - b)) > 8 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, Width * Height / 500) << "the same picture";

    // Looking across the town from its edge, at Low, the far parts take coarser levels.
    camera.Object().Transform().SetPosition(vec3(2, 8, -98));
    Draw();
    int fullTriangles = Renderer().LastFrameStats().Triangles;
    // Hands the choice of level back to the renderer. The count before it came from the same spot
    // at the forced finest level, so it serves as the measure for the coarser levels.
    splitRenderer.SetForcedLod(-1);
    Quality.SetLevel(EGraphicsQuality::Low);
    Draw();
    EXPECT_LT(Renderer().LastFrameStats().Triangles * 4, fullTriangles * 3);
}

TEST_F(CRenderTest, ASplitMeshSendsOnlyTheTrianglesThatFaceTheEyeAndCoverAPixelAndDrawsTheSamePicture)
{
    SGraphicsSettings full = CGraphicsQuality::Preset(EGraphicsQuality::High);
    full.Shadows = false;
    full.PostProcessing = false;
    Quality.SetSettings(full);
    // From above the town's edge, looking in and down: the walls of the blocks' far sides turn away.
    CCamera& camera = AddCamera(vec3(2, 12, -98), vec3(20, 0, 0));
    camera.SetClear(ECameraClear::Color);
    AddSun();
    auto whole = MakeTown(200, 10);
    whole->GenerateLods(SLodOptions{.PartTriangles = 100000});
    auto split = MakeTown(200, 10);
    split->GenerateLods(SLodOptions{.PartTriangles = 1500, .PartSize = 20});
    // The mesh in one piece does not know which way its triangles face and is sent whole; it gives
    // the reference picture. The split one knows, and can leave out those turned away.
    ASSERT_FALSE(whole->KnowsFacing());
    ASSERT_TRUE(split->KnowsFacing());
    auto& wholeRenderer = AddMesh(whole, vec3(0), MakeMaterial(ELighting::Baked));
    auto& splitRenderer = AddMesh(split, vec3(0), MakeMaterial(ELighting::Baked));
    wholeRenderer.SetForcedLod(0);
    splitRenderer.SetForcedLod(0);

    splitRenderer.SetEnabled(false);
    CImage wholeImage = Draw();
    splitRenderer.SetEnabled(true);
    wholeRenderer.SetEnabled(false);
    CImage splitImage = Draw();
    EXPECT_TRUE(std::ranges::equal(wholeImage.Pixels(), splitImage.Pixels())) << "the drawing culled those triangles anyway";
    // Read straight after the split town was drawn; the draws below replace the counts.
    int sent = Renderer().LastFrameStats().Triangles;

    // The parts in view send all of their triangles that face the eye and no other: counted here in the mesh's own
    // space, where a mirroring transform puts the eye on the other side.
    auto count = [&](const mat4& model)
    {
        SFrustum frustum = SFrustum::FromMatrix(camera.ViewProjection());
        // Brings the eye into the mesh's space instead of moving every vertex into the world. A
        // mirroring model matrix then needs no special case.
        vec3 localEye = vec3(glm::inverse(model) * vec4(camera.Object().Transform().Position(), 1));
        std::pair<int, int> facingAndInView{0, 0};
        for (const SMeshPart& part : split->Parts())
        {
            if (!frustum.Intersects(part.Bounds.Transformed(model)))
            {
                continue;
            }
            auto run = split->LodIndices(0).subspan(part.Lods[0].FirstIndex, part.Lods[0].IndexCount);
            for (std::size_t i = 0; i + 2 < run.size(); i += 3)
            {
                const auto& positions = split->Data().Positions;
                vec3 a = positions[run[i]];
                // The third corner comes first in the product, which sets the front side. For a =
                // (0,0,0), b = (1,0,0), c = (0,1,0) it gives (0,0,-1), so an eye at z = -5 sees
                // the front. A triangle seen exactly edge-on gives 0 and does not count.
                vec3 front = glm::cross(positions[run[i + 2]] - a, positions[run[i + 1]] - a);
                facingAndInView.first += glm::dot(front, localEye - a) > 0 ? 1 : 0;
                ++facingAndInView.second;
            }
        }
        return facingAndInView;
    };
    auto [facing, inView] = count(mat4(1));
    // An exact match: from this close no triangle facing the eye may be dropped for being too
    // small.
    EXPECT_EQ(sent, facing);
    EXPECT_LT(facing, inView) << "the walls turned away are left out";

    // A mirroring transform turns the triangles over, and the drawing its idea of their front.
    splitRenderer.Object().Transform().SetLocalScale(vec3(-1, 1, 1));
    Draw();
    EXPECT_EQ(Renderer().LastFrameStats().Triangles, count(splitRenderer.Object().Transform().LocalToWorld()).first);

    // From far off, most of the ground's cells fall between pixels' centres: those are left out too, and the picture
    // is still the same.
    splitRenderer.Object().Transform().SetLocalScale(vec3(1));
    camera.Object().Transform().SetPosition(vec3(2, 90, -900));
    // Seen from 90 up and 900 back, the town's middle lies about 5.7 degrees below the horizon, so
    // a pitch of 6 keeps it in view.
    camera.Object().Transform().SetEulerAngles(vec3(6, 0, 0));
    CImage farSplit = Draw();
    // Taken before the whole town is drawn for comparison, which would replace the count.
    int farSent = Renderer().LastFrameStats().Triangles;
    splitRenderer.SetEnabled(false);
    wholeRenderer.SetEnabled(true);
    CImage farWhole = Draw();
    EXPECT_TRUE(std::ranges::equal(farWhole.Pixels(), farSplit.Pixels()));
    EXPECT_GT(farSent, 0);
    // Fewer than half of the triangles that face the eye are sent, yet the picture above matches
    // pixel for pixel.
    EXPECT_LT(farSent * 2, count(mat4(1)).first) << "the cells that cover no pixel's centre are left out";
}

TEST_F(CRenderTest, ACameraWithATargetRendersIntoIt)
{
    auto target = std::make_shared<CRenderTarget>(64, 32);
    CCamera& camera = AddCamera(vec3(0, 0, -3));
    camera.SetClear(ECameraClear::Color);
    camera.SetClearColor(vec4(0, 0, 1, 1));
    camera.SetTarget(target);
    AddSun();
    AddMesh(MakeBox(vec3(1), vec4(1, 1, 1, 1)), vec3(0));
    Draw();
    // The camera takes its shape from the target and not from the screen: 64 / 32 = 2.
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    CImage picture = target->ReadPixels();
    EXPECT_EQ(picture.At(2, 2), u8vec4(0, 0, 255, 255)) << "cleared to its colour";
    EXPECT_GT(Brightness(picture.At(32, 16)), 300) << "the box in the middle";

    // A viewport keeps the camera to its part of the picture, over a camera with the sky drawn first.
    camera.SetViewport(vec4(0.5f, 0, 0.5f, 1));
    // The camera added next covers the whole target. A greater depth draws this one after it, so
    // that its right half, columns 32 to 63, is not painted over.
    camera.SetDepth(1);
    AddCamera(vec3(0, 0, -3)).SetTarget(target);
    Draw();
    picture = target->ReadPixels();
    EXPECT_EQ(picture.At(62, 2), u8vec4(0, 0, 255, 255)) << "the right half is the second camera's";
    EXPECT_NE(picture.At(2, 2), u8vec4(0, 0, 255, 255)) << "the left half is not";
    // Half of the target's width is 32 pixels, as many as its height, so the aspect falls from 2
    // to 1.
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // Back to the full picture before the render below; with the right half alone, pixel (1, 1)
    // would lie outside the viewport.
    camera.SetViewport(vec4(0, 0, 1, 1));

    // Drawn on request into another target, as the armory viewer and the still frame do.
    camera.SetTarget(nullptr);
    // A disabled camera takes no part in the frames, but a render on request must still work with
    // its settings, as the blue clear colour shows.
    camera.SetEnabled(false);
    CRenderTarget still(32, 32);
    Renderer().RenderCamera(camera, still);
    EXPECT_EQ(still.ReadPixels().At(1, 1), u8vec4(0, 0, 255, 255));
}

} // namespace RenderTests
