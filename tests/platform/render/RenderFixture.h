#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace RenderTests
{

using namespace Platform;

/// A box of flat faces, 24 vertices, centred on the origin.
inline std::shared_ptr<CMesh> MakeBox(vec3 size, vec4 color = vec4(1), std::string name = "Box")
{
    SMeshData data;
    vec3 h = size * 0.5f;
    // Each face: its normal and two axes along it, chosen so the corners run counter-clockwise seen from outside.
    struct SFace
    {
        vec3 Normal, U, V;
    };
    const SFace faces[] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    for (const SFace& face : faces)
    {
        auto base = static_cast<std::uint32_t>(data.Positions.size());
        const vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (vec2 c : corners)
        {
            data.Positions.push_back((face.Normal + face.U * c.x + face.V * c.y) * h);
            data.Normals.push_back(face.Normal);
            data.Colors.push_back(color);
            data.Uvs.push_back(c * 0.5f + 0.5f);
        }
        // Seen from outside, U runs right and V up, so 0, 1, 2 runs counter-clockwise: the front.
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        {
            data.Indices.push_back(base + index);
        }
    }
    return std::make_shared<CMesh>(std::move(data), std::move(name));
}

/// A sphere of many small faces, for levels of detail.
inline std::shared_ptr<CMesh> MakeSphere(float radius, int rings, int segments, vec4 color = vec4(1))
{
    SMeshData data;
    for (int ring = 0; ring <= rings; ++ring)
    {
        float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment)
        {
            float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            vec3 normal(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            data.Positions.push_back(normal * radius);
            data.Normals.push_back(normal);
            data.Colors.push_back(color);
        }
    }
    auto at = [segments](int ring, int segment) { return static_cast<std::uint32_t>(ring * (segments + 1) + segment); };
    for (int ring = 0; ring < rings; ++ring)
    {
        for (int segment = 0; segment < segments; ++segment)
        {
            for (std::uint32_t index : {at(ring, segment), at(ring + 1, segment), at(ring, segment + 1), at(ring + 1, segment),
                                        at(ring + 1, segment + 1), at(ring, segment + 1)})
            {
                data.Indices.push_back(index);
            }
        }
    }
    return std::make_shared<CMesh>(std::move(data), "Sphere");
}

/// A flat-shaded town of `blocks` by `blocks` houses on a ground of 2 m cells, `size` across: green ground, red walls
/// whose feet stand on the ground's corners, as a level's scenery is baked into one mesh.
inline std::shared_ptr<CMesh> MakeTown(float size, int blocks)
{
    SMeshData data;
    auto quad = [&](vec3 a, vec3 b, vec3 c, vec3 d, vec4 color)
    {
        auto base = static_cast<std::uint32_t>(data.Positions.size());
        vec3 normal = glm::normalize(glm::cross(d - a, b - a));
        for (vec3 corner : {a, b, c, d})
        {
            data.Positions.push_back(corner);
            data.Normals.push_back(normal);
            data.Colors.push_back(color);
        }
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        {
            data.Indices.push_back(base + index);
        }
    };
    const vec4 ground(0.2f, 0.7f, 0.2f, 1);
    const vec4 wall(0.8f, 0.15f, 0.1f, 1);
    int cells = static_cast<int>(size / 2);
    float half = size * 0.5f;
    for (int z = 0; z < cells; ++z)
    {
        for (int x = 0; x < cells; ++x)
        {
            vec3 at(static_cast<float>(x) * 2 - half, 0, static_cast<float>(z) * 2 - half);
            quad(at, at + vec3(2, 0, 0), at + vec3(2, 0, 2), at + vec3(0, 0, 2), ground);
        }
    }
    float step = size / static_cast<float>(blocks);
    for (int z = 0; z < blocks; ++z)
    {
        for (int x = 0; x < blocks; ++x)
        {
            vec3 min(static_cast<float>(x) * step - half + 4, 0, static_cast<float>(z) * step - half + 4);
            vec3 max = min + vec3(8, 6, 8);
            vec3 p[8] = {{min.x, 0, min.z},     {max.x, 0, min.z},     {max.x, 0, max.z},     {min.x, 0, max.z},
                         {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {min.x, max.y, max.z}};
            quad(p[0], p[1], p[5], p[4], wall);
            quad(p[1], p[2], p[6], p[5], wall);
            quad(p[2], p[3], p[7], p[6], wall);
            quad(p[3], p[0], p[4], p[7], wall);
            quad(p[4], p[5], p[6], p[7], wall);
        }
    }
    return std::make_shared<CMesh>(std::move(data), "Town");
}

inline std::shared_ptr<CMaterial> MakeMaterial(ELighting lighting = ELighting::Lit, bool flat = true)
{
    auto material = std::make_shared<CMaterial>();
    material->Lighting = lighting;
    material->FlatShading = flat;
    return material;
}

/// One offscreen window for the whole program, and a fresh frame loop, scenes and renderer for each test.
class CRenderTest : public testing::Test
{
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    static CWindow& Window()
    {
        // Never closed: closing unloads the GL driver, whose few blocks held for the process would then show up
        // as leaks under the leak checker, with no way to name the library they came from.
        static CWindow* window = new CWindow(SWindowSettings{.Headless = true, .Width = Width, .Height = Height, .VSync = false});
        return *window;
    }

    CRenderTest() : Quality(EGraphicsQuality::High)
    {
        Window();
        ErrorsBefore = CLog::ErrorCount();
    }
    ~CRenderTest() override = default;

    void TearDown() override { EXPECT_EQ(CLog::ErrorCount(), ErrorsBefore) << "errors were logged"; }

    CRenderer& Renderer()
    {
        if (!_renderer)
        {
            _renderer = std::make_unique<CRenderer>(Window(), Loop, Quality);
        }
        return *_renderer;
    }

    CCamera& AddCamera(vec3 position = vec3(0, 1, -5), vec3 euler = vec3(0))
    {
        CObject& object = Level.CreateObject("Camera");
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles(euler);
        return object.AddComponent<CCamera>();
    }

    CLight& AddSun(vec3 euler = vec3(50, 30, 0))
    {
        CObject& object = Level.CreateObject("Sun");
        object.Transform().SetEulerAngles(euler);
        return object.AddComponent<CLight>();
    }

    CMeshRenderer& AddMesh(std::shared_ptr<CMesh> mesh, vec3 position, std::shared_ptr<CMaterial> material = MakeMaterial(),
                           std::string name = "Prop")
    {
        CObject& object = Level.CreateObject(std::move(name));
        object.Transform().SetPosition(position);
        auto& renderer = object.AddComponent<CMeshRenderer>();
        renderer.SetMeshAsset(SMeshAsset{{}, std::move(mesh), std::move(material)});
        return renderer;
    }

    /// Draws a frame and reads it back.
    CImage Draw()
    {
        Renderer().DrawFrame();
        return Renderer().ReadScreen();
    }

    /// The pixel (from the top left) where a world point lands in a full-screen camera's view.
    static glm::ivec2 PixelOf(const CCamera& camera, vec3 world)
    {
        vec3 view = camera.WorldToViewportPoint(world);
        return {static_cast<int>(view.x * Width), static_cast<int>((1.0f - view.y) * Height)};
    }
    static u8vec4 At(const CImage& image, glm::ivec2 pixel) { return image.At(pixel.x, pixel.y); }
    static int Brightness(u8vec4 color) { return color.r + color.g + color.b; }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CGraphicsQuality Quality;
    CScene& Level = Scenes.Create("Level");
    int ErrorsBefore = 0;

private:
    std::unique_ptr<CRenderer> _renderer;
};

} // namespace RenderTests
