/*
 * Bakes light into a mesh's vertex colours by casting rays against the mesh itself. Shadow-casting
 * triangles go into a tree, corners alike in place and normal are reduced to one sample, workers
 * trace the samples, and a last pass combines the results with each vertex's own colour. Colours
 * go in linear and come out sRGB, so a mesh should be baked once, after its geometry and colours
 * are final.
 */
#include "engine/meshkit/LightBaker.h"

#include "engine/bake/WorkerPool.h"
#include "engine/meshkit/TriangleBvh.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

namespace OrvaneEngine
{

namespace
{

/// Directions over the hemisphere around +z, weighted by the cosine, spread evenly (a spiral of golden angles).
std::vector<vec3> HemisphereDirections(int count)
{
    std::vector<vec3> directions;
    directions.reserve(static_cast<std::size_t>(count));
    const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i)
    {
        // The square root spreads the points evenly over a disc, and lifting them onto the sphere
        // gives the cosine weighting, so a plain average of the rays is enough. With 4 directions
        // the first has r = 0.354 and z = 0.935.
        float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        float angle = golden * static_cast<float>(i);
        directions.emplace_back(r * std::cos(angle), r * std::sin(angle), std::sqrt(std::max(0.0f, 1.0f - r * r)));
    }
    return directions;
}

// A place and normal rounded to whole steps, so that nearly equal corners compare equal.
struct SKey
{
    std::int64_t X, Y, Z, N;
    bool operator==(const SKey&) const = default;
};

struct SKeyHash
{
    std::size_t operator()(const SKey& key) const
    {
        // Unsigned overflow wraps as intended; a clash of hashes costs only time, since equality
        // still compares all four parts.
        std::uint64_t h = 1469598103934665603ull;
        for (std::int64_t part : {key.X, key.Y, key.Z, key.N})
        {
            h = (h ^ static_cast<std::uint64_t>(part)) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

SKey KeyOf(vec3 position, vec3 normal)
{
    auto q = [](float v, float step) { return static_cast<std::int64_t>(std::llround(v / step)); };
    // Each part of a unit normal rounds to -100 to 100, so factors of 1000 keep the three from
    // running into one another. A normal of (0, 1, 0) gives 100000.
    std::int64_t n = (q(normal.x, 0.01f) * 1000 + q(normal.y, 0.01f)) * 1000 + q(normal.z, 0.01f);
    return {q(position.x, 0.0005f), q(position.y, 0.0005f), q(position.z, 0.0005f), n};
}

} // namespace

float SrgbToLinear(float value)
{
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value)
{
    // Light above 1 is cut off at white here.
    value = std::clamp(value, 0.0f, 1.0f);
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

void BakeLighting(CKitMesh& mesh, const SBakeLight& light, const SBakeOptions& options)
{
    auto& vertices = mesh.Vertices();
    if (vertices.empty())
    {
        return;
    }
    std::vector<vec3> corners;
    corners.reserve(vertices.size());
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
    {
        // The first corner's flag speaks for the whole triangle. One that casts no shadow is left
        // out of the tree but still receives light.
        if (vertices[i].CastsShadow)
        {
            corners.insert(corners.end(), {vertices[i].Position, vertices[i + 1].Position, vertices[i + 2].Position});
        }
    }
    CTriangleBvh bvh(corners);
    // The diagonal of the bounds and a little more, long enough for a sun ray to cross the whole
    // mesh from any point in it.
    float reach = glm::length(mesh.BoundsMax() - mesh.BoundsMin()) + 1.0f;

    // Corners of neighbouring facets that share a place and a normal are baked once.
    std::unordered_map<SKey, std::size_t, SKeyHash> firstOf;
    // For each vertex, its place in unique; unique in turn holds the first vertex that had that
    // key.
    std::vector<std::size_t> sample(vertices.size());
    std::vector<std::size_t> unique;
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        auto [it, added] = firstOf.try_emplace(KeyOf(vertices[i].Position, vertices[i].Normal), unique.size());
        if (added)
        {
            unique.push_back(i);
        }
        sample[i] = it->second;
    }
    int rays = options.OcclusionRays;
    if (rays > 0 && unique.size() * static_cast<std::size_t>(rays) > options.RayBudget)
    {
        // A budget of 1000000 rays over 50000 samples leaves 20 each. The floor of 4 wins over the
        // budget on very large meshes.
        rays = std::max(4, static_cast<int>(options.RayBudget / unique.size()));
    }
    // At least one direction, so the list is never empty and the buried test below still passes
    // when no occlusion rays are asked for.
    std::vector<vec3> directions = HemisphereDirections(std::max(rays, 1));
    // SunDirection is the way the light travels and must not be zero.
    vec3 toSun = -glm::normalize(light.SunDirection);
    vec3 sunTangent = glm::normalize(glm::cross(std::abs(toSun.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0), toSun));
    vec3 sunBitangent = glm::cross(toSun, sunTangent);
    // One ray at the centre and six in a ring about 3 degrees around it.
    std::vector<vec3> sunSpread{vec3(0)};
    for (int i = 0; i < 6; ++i)
    {
        float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
        sunSpread.emplace_back(std::cos(angle) * 0.05f, std::sin(angle) * 0.05f, 0);
    }
    bool full = options.Mode == SBakeOptions::EMode::Full;

    struct SResult
    {
        // Without occlusion rays this default stands, leaving the corner fully open.
        float Occlusion = 1;
        float Sun = 0;
    };
    std::vector<SResult> results(unique.size());
    CWorkerPool::Shared().ParallelFor(
        unique.size(), 256,
        [&](std::size_t begin, std::size_t end)
        {
            for (std::size_t u = begin; u < end; ++u)
            {
                // The body only reads shared data and writes results[u] for its own range, so it
                // needs no lock.
                std::size_t i = unique[u];
                const auto& vertex = vertices[i];
                // Start a little off the surface and in from the facet's edge, so a ray
                // does not hit the facet it leaves or its neighbour along the edge.
                std::size_t first = i - i % 3;
                // The middle of the facet the sample was first seen on; i minus i % 3 is that
                // facet's first corner, 6 for vertex 7.
                vec3 centre = (vertices[first].Position + vertices[first + 1].Position + vertices[first + 2].Position) / 3.0f;
                vec3 n = vertex.Normal;
                vec3 helper = std::abs(n.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
                vec3 tangent = glm::normalize(glm::cross(helper, n));
                vec3 bitangent = glm::cross(n, tangent);
                // Turn the pattern per sample so neighbours do not band alike.
                float spin = static_cast<float>(u % 97) * 0.0647f * 2.0f * std::numbers::pi_v<float>;
                float cs = std::cos(spin), sn = std::sin(spin);
                SResult result;
                // A corner buried in another part (a panel's corner behind its frame)
                // would bake black and darken its whole facet: such a sample moves in
                // toward the facet's middle until it is in the open.
                for (float inward : {0.02f, 0.35f, 0.7f, 0.95f})
                {
                    vec3 origin = vertex.Position + (centre - vertex.Position) * inward + n * 0.002f;
                    int buried = 0;
                    // Adds 1 for a ray that hits nothing; a hit at half the occlusion distance
                    // adds 0.5 to the power 0.7, about 0.62.
                    float open = 0;
                    if (rays > 0 && options.OcclusionStrength > 0)
                    {
                        for (vec3 d : directions)
                        {
                            // Turning about the normal leaves d.z as it is, so the cosine
                            // weighting holds.
                            vec2 turned(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
                            vec3 direction = tangent * turned.x + bitangent * turned.y + n * d.z;
                            auto hit = bvh.Nearest(origin, direction, options.OcclusionDistance);
                            // A ray that first meets the back of a facet probably began inside a
                            // part.
                            buried += hit.BackFace ? 1 : 0;
                            // Near blockers darken fully; farther ones fade out.
                            open += hit.Distance < 0 ? 1.0f : std::pow(hit.Distance / options.OcclusionDistance, 0.7f);
                        }
                        float visible = open / static_cast<float>(directions.size());
                        // The strength sets how much of the darkening counts: 0.8 with half the
                        // view open gives 0.6.
                        result.Occlusion = 1.0f - options.OcclusionStrength * (1.0f - visible);
                    }
                    result.Sun = 0;
                    float facing = glm::dot(n, toSun);
                    if (full && facing > 0)
                    {
                        // A few rays over the sun's disc and its glare soften the edge
                        // of a shadow across a facet.
                        int lit = 0;
                        for (vec3 offset : sunSpread)
                        {
                            vec3 ray = glm::normalize(toSun + sunTangent * offset.x + sunBitangent * offset.y);
                            // With shadows off every ray counts as lit, and the tree is not asked.
                            lit += !options.Shadows || !bvh.Occluded(origin + n * 0.004f, ray, reach) ? 1 : 0;
                        }
                        // The slope toward the sun times the share of rays that reach it: 0.8 with
                        // 3 of 7 lit gives 0.34.
                        result.Sun = facing * static_cast<float>(lit) / static_cast<float>(sunSpread.size());
                    }
                    // Accepts the spot when fewer than a quarter of the rays met back faces: 3 of
                    // 16 pass, 4 do not. If the last spot fails too, its result is used.
                    if (buried * 4 < static_cast<int>(directions.size()))
                    {
                        break;
                    }
                }
                results[u] = result;
            }
        });

    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        auto& vertex = vertices[i];
        const SResult& result = results[sample[i]];
        // Light is shared between merged corners, but each keeps its own colour, so facets of
        // different colours can use one sample.
        vec3 albedo = vec3(vertex.Color);
        vec3 lit;
        if (full)
        {
            // Maps the normal's height to 0 to 1: a floor takes the sky colour, a ceiling the
            // ground colour and a wall half of each.
            float up = vertex.Normal.y * 0.5f + 0.5f;
            vec3 ambient = glm::mix(light.GroundColor, light.SkyColor, up);
            // Occlusion dims only the ambient light; the sun has its own shadow rays.
            lit = albedo * (light.SunColor * result.Sun + ambient * result.Occlusion);
        }
        else
        {
            // Outside full mode the sun and sky are left out, and the colour stays albedo darkened
            // by occlusion.
            lit = albedo * result.Occlusion;
        }
        vertex.Color = vec4(LinearToSrgb(lit.x), LinearToSrgb(lit.y), LinearToSrgb(lit.z), vertex.Color.a);
    }
}

} // namespace OrvaneEngine
