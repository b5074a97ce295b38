/*
 * Builds an outdoor scene, draws it, saves it as a PNG and compares the loaded file with the drawn
 * image pixel by pixel. BuildOutpost fills the fixture's level, aims the camera and sets the
 * outline on the renderer; the test then draws once before it saves. A last check compares two
 * pixels to see that the sky colours vary with height.
 */
#include "platform/render/renderers/Decal.h"
#include "support/TempFolder.h"
#include "RenderFixture.h"

#include <filesystem>

namespace RenderTests
{

namespace
{

/// A small outpost in late-afternoon haze: sandbags in front, crates, a wall with impact marks, a hut and a watch
/// tower in the middle, rock ridges far off under a graded sky.
void BuildOutpost(CRenderer& renderer, CScene& level, CCamera& camera)
{
    // Stands 9 behind the origin, looking along +Z and tipped 9 degrees down. The scene is laid
    // out for this view, with small items near the origin and ridges beyond z = 100.
    camera.Object().Transform().SetPosition(vec3(-0.8f, 3.2f, -9));
    camera.Object().Transform().SetEulerAngles(vec3(9, 1, 0));
    camera.SetFieldOfView(62);
    auto& sun = level.CreateObject("Sun");
    sun.Transform().SetEulerAngles(vec3(32, -35, 0));
    auto& light = sun.AddComponent<CLight>();
    light.SetColor(vec3(1.0f, 0.85f, 0.64f));
    light.SetIntensity(0.9f);
    light.SetAmbient(vec3(0.40f, 0.40f, 0.48f));
    auto& air = level.CreateObject("Air").AddComponent<CEnvironment>();
    // The first colour leans to red, with blue minus red at -0.32, and the second to blue, at
    // +0.36. The test's final comparison depends on that difference.
    air.SetSky(vec3(0.94f, 0.80f, 0.62f), vec3(0.32f, 0.46f, 0.68f), vec3(0.60f, 0.50f, 0.40f));
    air.SetFogColor(vec3(0.90f, 0.78f, 0.63f));
    air.SetFogDensity(0.0085f);
    air.SetSunGlow(vec3(1.0f, 0.75f, 0.45f), 0.45f);

    auto place = [&](std::shared_ptr<CMesh> mesh, vec3 position, vec3 euler = vec3(0)) -> CObject&
    {
        // The name is read here, before the mesh pointer is moved into the renderer component
        // further down; after the move `mesh` would be null.
        auto& object = level.CreateObject(mesh->Name());
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles(euler);
        object.AddComponent<CMeshRenderer>().SetMeshAsset(SMeshAsset{{}, std::move(mesh), MakeMaterial()});
        // The object is handed back so that a caller can give it a layer or place other things
        // relative to it.
        return object;
    };
    // One unit thick and centred at -0.5, so the surface lies at y = 0 and other boxes stand on it
    // with their centre at half their height.
    place(MakeBox(vec3(400, 1, 400), vec4(0.76f, 0.63f, 0.45f, 1), "Ground"), vec3(0, -0.5f, 100));
    // Sandbags along the front.
    vec4 sand(0.66f, 0.58f, 0.42f, 1);
    for (int i = 0; i < 7; ++i)
    {
        // Bags 1.0 wide at steps of 1.1 leave small gaps, and the row runs from -3.3 to 3.3. The
        // yaw repeats 0, 4 and 8 degrees so the row does not look ruled.
        float x = -3.3f + static_cast<float>(i) * 1.1f;
        place(MakeBox(vec3(1.0f, 0.35f, 0.55f), sand, "Sandbag"), vec3(x, 0.18f, -3.0f), vec3(0, static_cast<float>(i % 3) * 4.0f, 0));
        // Every second bag carries one more, shifted by half a step and raised by a bag's height,
        // 0.18 + 0.35 = 0.53. The last bag is left out, as the upper one would stick out past the
        // end of the row.
        if (i % 2 == 0 && i < 6)
        {
            place(MakeBox(vec3(1.0f, 0.35f, 0.55f), sand * 0.95f, "Sandbag"), vec3(x + 0.55f, 0.53f, -3.0f), vec3(0, -5.0f, 0));
        }
    }
    vec4 crate(0.55f, 0.40f, 0.24f, 1);
    vec4 olive(0.42f, 0.45f, 0.26f, 1);
    place(MakeBox(vec3(1.2f), crate, "Crate"), vec3(-3.0f, 0.6f, 2));
    place(MakeBox(vec3(1.2f), crate, "Crate"), vec3(-1.6f, 0.6f, 2.3f), vec3(0, 18, 0));
    // Rests on the two crates: their tops are at 1.2, and half its own height adds 0.5.
    CObject& target = place(MakeBox(vec3(1.0f), olive, "Crate"), vec3(-2.4f, 1.7f, 2.1f), vec3(0, 40, 0));
    // The layer has to equal the one named in the outline below, or the outline would not pick out
    // this crate.
    target.SetLayer(12);
    renderer.SetOutline(SOutline{.Layer = 12, .Color = vec4(1.0f, 0.69f, 0.125f, 1), .WidthPixels = 3});
    place(MakeBox(vec3(0.7f, 1.0f, 0.7f), vec4(0.62f, 0.16f, 0.12f, 1), "Barrel"), vec3(1.0f, 0.5f, 0.6f), vec3(0, 20, 0));
    place(MakeBox(vec3(0.7f, 1.0f, 0.7f), vec4(0.30f, 0.34f, 0.40f, 1), "Barrel"), vec3(1.8f, 0.5f, 1.1f), vec3(0, 50, 0));
    CObject& wall = place(MakeBox(vec3(8, 2.4f, 0.6f), vec4(0.82f, 0.68f, 0.50f, 1), "Wall"), vec3(4.5f, 1.2f, 8), vec3(0, -10, 0));
    for (vec3 hit : {vec3(-1.5f, 0.4f, 0), vec3(-0.9f, 0.7f, 0), vec3(0.8f, 0.2f, 0)})
    {
        CObject& mark = level.CreateObject("Impact");
        mark.Transform().SetRotation(wall.Transform().Rotation());
        // The hits are given in the wall's own space. The wall is 0.6 thick with its near face at
        // z = -0.3, so -0.31 puts each mark 0.01 in front of it. Going through the wall's
        // transform keeps the marks on the face despite its yaw.
        mark.Transform().SetPosition(wall.Transform().TransformPoint(hit + vec3(0, 0, -0.31f)));
        mark.AddComponent<CDecal>().SetSize(vec2(0.35f));
    }
    place(MakeBox(vec3(2.6f, 2.2f, 2.6f), vec4(0.72f, 0.58f, 0.42f, 1), "Hut"), vec3(-5.0f, 1.1f, 14), vec3(0, 25, 0));
    // Shares the hut's yaw and sits on its top: 2.2 plus half of 0.3 is 2.35.
    place(MakeBox(vec3(3.0f, 0.3f, 3.0f), vec4(0.36f, 0.40f, 0.24f, 1), "Roof"), vec3(-5.0f, 2.35f, 14), vec3(0, 25, 0));
    for (float x : {-0.9f, 0.9f})
    {
        for (float z : {-0.9f, 0.9f})
        {
            place(MakeBox(vec3(0.25f, 7, 0.25f), vec4(0.40f, 0.30f, 0.20f, 1), "Post"), vec3(5 + x, 3.5f, 24 + z));
        }
    }
    // The posts end at y = 7, and the cabin's floor is at 7.7 - 0.7 = 7 as well.
    place(MakeBox(vec3(2.6f, 1.4f, 2.6f), vec4(0.50f, 0.38f, 0.24f, 1), "Cabin"), vec3(5, 7.7f, 24));
    place(MakeBox(vec3(3.0f, 0.25f, 3.0f), vec4(0.36f, 0.40f, 0.24f, 1), "Roof"), vec3(5, 8.5f, 24));
    for (int i = 0; i < 7; ++i)
    {
        float x = -45.0f + static_cast<float>(i) * 15.0f;
        // The remainder walks through 0, 2, 1, giving heights of 14, 32, 23 and so on, uneven yet
        // the same on each run. The centre sits 2 lower than half the height, which sinks every
        // ridge into the ground.
        float height = 14.0f + static_cast<float>((i * 5) % 3) * 9.0f;
        place(MakeBox(vec3(14, height, 12), vec4(0.68f, 0.55f, 0.42f, 1), "Ridge"),
              vec3(x, height * 0.5f - 2.0f, 130 + static_cast<float>(i % 2) * 30.0f), vec3(0, static_cast<float>(i) * 23.0f, 0));
    }
}

} // namespace

TEST_F(CRenderTest, AScreenshotOfALitSceneIsSavedAsAPng)
{
    CCamera& camera = AddCamera();
    BuildOutpost(Renderer(), Level, camera);
    // The returned image is the reference for the file, so nothing may change the scene between
    // this draw and the save.
    CImage shown = Draw();
    const TestSupport::CTempFolder folder("render-outpost");
    const auto file = folder / "outpost.png";
    Renderer().SaveScreenshot(file);
    CImage saved = CImage::Load(file);
    // Sizes are asserted first because std::equal reads as many pixels from `shown` as `saved`
    // holds, and a larger file would run past the end.
    ASSERT_EQ(saved.Width(), Width);
    ASSERT_EQ(saved.Height(), Height);
    EXPECT_TRUE(std::equal(saved.Pixels().begin(), saved.Pixels().end(), shown.Pixels().begin()));
    // The sky is graded: the zenith is bluer than the horizon.
    u8vec4 top = shown.At(Width / 2, 4);
    // The sample is found by projecting a distant point through the camera, so it stays at the
    // same place in the world if the picture size or the camera's pitch changes.
    u8vec4 horizon = At(shown, PixelOf(camera, vec3(0, 6, 400)));
    // Compares blue minus red within each pixel rather than fixed colours, so light and fog may
    // shift both without breaking the check.
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r);
}

} // namespace RenderTests
