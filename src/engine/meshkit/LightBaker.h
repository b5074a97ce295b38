#pragma once

#include "engine/meshkit/KitMesh.h"

namespace OrvaneEngine
{

/// The light of a location as the baker sees it: a sun, a sky and the ground's bounce, all linear.
struct SBakeLight
{
    /// The way the sunlight travels (from the sun toward the ground).
    vec3 SunDirection = glm::normalize(vec3(0.45f, -0.75f, 0.5f));
    vec3 SunColor{1.0f, 0.92f, 0.78f};
    vec3 SkyColor{0.42f, 0.5f, 0.6f};
    vec3 GroundColor{0.28f, 0.24f, 0.2f};
};

/// How much the baker does for a mesh.
struct SBakeOptions
{
    /// Full: the vertex colours become the lit colour (static scenery). Occlusion: they stay albedo darkened by
    /// occlusion only, for models lit at run time (people, rifles, vehicles).
    enum class EMode
    {
        Full,
        Occlusion,
    };
    EMode Mode = EMode::Full;
    /// Rays per vertex for ambient occlusion, and how far they look.
    int OcclusionRays = 24;
    float OcclusionDistance = 2.0f;
    /// 0 ignores occlusion; 1 lets a fully enclosed corner go black.
    float OcclusionStrength = 0.85f;
    bool Shadows = true;
    /// An upper bound on rays for the whole mesh; rays per vertex drop to stay under it.
    std::size_t RayBudget = 3'000'000;
};

/// Bakes sun, sky light and ambient occlusion (rays cast against the mesh itself) into a mesh's vertex colours,
/// and turns them from linear to display colours.
void BakeLighting(CKitMesh& mesh, const SBakeLight& light, const SBakeOptions& options);

/// A display (sRGB) colour component to linear light and back.
float SrgbToLinear(float value);
float LinearToSrgb(float value);

} // namespace OrvaneEngine
