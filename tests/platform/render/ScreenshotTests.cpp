#include "RenderFixture.h"

#include <filesystem>

namespace RenderTests
{

namespace
{

/// A small outpost at dusk: ground, crates, a wall, a watch tower, haze and a graded sky.
void BuildOutpost(CRenderTest& test, CScene& level, CCamera& camera)
{
    (void)test;
    camera.Object().Transform().SetPosition(vec3(0, 6, -14));
    camera.Object().Transform().SetEulerAngles(vec3(14, 0, 0));
    camera.SetFieldOfView(55);
    auto& sun = level.CreateObject("Sun");
    sun.Transform().SetEulerAngles(vec3(35, -40, 0));
    auto& light = sun.AddComponent<CLight>();
    light.SetColor(vec3(1.0f, 0.86f, 0.66f));
    light.SetIntensity(1.05f);
    light.SetAmbient(vec3(0.36f, 0.38f, 0.46f));
    auto& air = level.CreateObject("Air").AddComponent<CEnvironment>();
    air.SetSky(vec3(0.93f, 0.78f, 0.60f), vec3(0.30f, 0.42f, 0.62f), vec3(0.55f, 0.47f, 0.38f));
    air.SetFogColor(vec3(0.88f, 0.76f, 0.62f));
    air.SetFogDensity(0.011f);
    air.SetSunGlow(vec3(1.0f, 0.75f, 0.45f), 0.45f);

    auto place = [&](std::shared_ptr<CMesh> mesh, vec3 position, float yaw = 0)
    {
        auto& object = level.CreateObject(mesh->Name());
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles(vec3(0, yaw, 0));
        auto& renderer = object.AddComponent<CMeshRenderer>();
        renderer.SetMeshAsset(SMeshAsset{{}, std::move(mesh), MakeMaterial()});
    };
    place(MakeBox(vec3(400, 1, 400), vec4(0.74f, 0.62f, 0.44f, 1), "Ground"), vec3(0, -0.5f, 100));
    vec4 crate(0.55f, 0.40f, 0.24f, 1);
    vec4 olive(0.42f, 0.45f, 0.26f, 1);
    place(MakeBox(vec3(1.2f), crate, "Crate"), vec3(-2.5f, 0.6f, 0));
    place(MakeBox(vec3(1.2f), crate, "Crate"), vec3(-1.1f, 0.6f, 0.3f), 18);
    place(MakeBox(vec3(1.0f), olive, "Crate"), vec3(-1.9f, 1.7f, 0.1f), 40);
    place(MakeBox(vec3(8, 2.4f, 0.6f), vec4(0.80f, 0.66f, 0.48f, 1), "Wall"), vec3(4, 1.2f, 6), -10);
    place(MakeBox(vec3(2.2f, 2.0f, 2.2f), vec4(0.70f, 0.56f, 0.40f, 1), "Hut"), vec3(-4.5f, 1.0f, 13), 25);
    place(MakeBox(vec3(2.6f, 0.3f, 2.6f), vec4(0.36f, 0.38f, 0.24f, 1), "Roof"), vec3(-4.5f, 2.15f, 13), 25);
    for (float x : {-0.9f, 0.9f})
    {
        for (float z : {-0.9f, 0.9f})
        {
            place(MakeBox(vec3(0.25f, 7, 0.25f), vec4(0.40f, 0.30f, 0.20f, 1), "Post"), vec3(5 + x, 3.5f, 22 + z));
        }
    }
    place(MakeBox(vec3(2.6f, 1.4f, 2.6f), vec4(0.50f, 0.38f, 0.24f, 1), "Cabin"), vec3(5, 7.7f, 22));
    for (int i = 0; i < 6; ++i)
    {
        float x = -30.0f + static_cast<float>(i) * 13.0f;
        place(MakeBox(vec3(9, 10.0f + static_cast<float>(i % 3) * 6.0f, 9), vec4(0.66f, 0.52f, 0.38f, 1), "Rock"),
              vec3(x, 4, 120 + static_cast<float>(i % 2) * 25.0f), static_cast<float>(i) * 17.0f);
    }
}

} // namespace

TEST_F(CRenderTest, AScreenshotOfALitSceneIsSavedAsAPng)
{
    CCamera& camera = AddCamera();
    BuildOutpost(*this, Level, camera);
    CImage shown = Draw();
    auto file = std::filesystem::path(testing::TempDir()) / "morvik-render-outpost.png";
    Renderer().SaveScreenshot(file);
    CImage saved = CImage::Load(file);
    ASSERT_EQ(saved.Width(), Width);
    ASSERT_EQ(saved.Height(), Height);
    EXPECT_TRUE(std::equal(saved.Pixels().begin(), saved.Pixels().end(), shown.Pixels().begin()));
    std::cout << "outpost screenshot: " << file.string() << "\n";
    // The sky is graded: the zenith is bluer than the horizon.
    u8vec4 top = shown.At(Width / 2, 4);
    u8vec4 horizon = At(shown, PixelOf(camera, vec3(0, 6, 400)));
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r);
}

} // namespace RenderTests
