/*
 * Builds a patch of terrain as a height grid cut into single-coloured triangles, with optional
 * walls down its sides. All settings, paths and flats are read first, as the height and colour
 * functions capture them by reference. The whole grid is then filled before any triangle is added,
 * because colouring needs the lowest and highest points of the patch. The walls come last and
 * reuse the grid's border points, so they meet the ground without a gap.
 */
#include "platform/core/RandomSource.h"
#include "platform/math/Noise.h"
#include "engine/modelkit/Palette.h"
#include "engine/modelkit/PartCatalog.h"
#include "engine/modelkit/PartParams.h"

#include <cmath>

namespace OrvaneEngine
{

namespace
{

struct SPath
{
    std::vector<vec2> Points;
    float Width = 2;
    float Depth = 0.1f;
    vec4 Color;
};

// A disc of ground drawn to one height, fully within Radius and fading out beyond it.
struct SFlat
{
    vec2 Centre;
    float Radius = 4;
    float Height = 0;
};

float DistanceToPath(vec2 p, const std::vector<vec2>& points)
{
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        vec2 a = points[i];
        vec2 ab = points[i + 1] - a;
        // The nearest point on the segment: for p (1, 2) and a segment from (0, 0) to (4, 0), t =
        // 4 / 16 = 0.25 and the distance is 2. The small lower bound covers repeated points, where
        // t becomes 0 and the distance is taken to a.
        float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::distance(p, a + ab * t));
    }
    return best;
}

/// A patch of ground from a height field: layered noise, pressed down along paths and levelled for buildings,
/// coloured by height, slope and path, standing with its centre at the origin.
void BuildTerrain(const CPartParams& p, SPartContext& c)
{
    vec2 size = p.Vec2("size", vec2(40));
    int cells = std::clamp(p.Int("cells", 32), 2, 256);
    float amplitude = p.Float("height", 2);
    float feature = std::max(p.Float("scale", 12), 0.1f);
    int octaves = std::clamp(p.Int("octaves", 3), 1, 8);
    float ridge = p.Float("ridge", 0);
    // The seed moves the place where the noise is sampled: seed 2 shifts x by 34.62 + 0.37 =
    // 34.99. The wandering of grid points comes from c.Random instead.
    vec2 noiseOffset(p.Float("seed", 0) * 17.31f + 0.37f, p.Float("seed", 0) * 7.13f + 0.71f);
    vec4 low = p.Color("color", "ground");
    // Fallback names go through the palette as well, so the finer name is used only when the
    // palette has it.
    vec4 high = p.Color("high", p.Palette().Has("groundHigh") ? "groundHigh" : "ground");
    vec4 steep = p.Color("steep", p.Palette().Has("rock") ? "rock" : "ground");
    float snowLine = p.Float("snowLine", std::numeric_limits<float>::max());
    // The snow colour is looked up only when a snow line is given, so a palette without "snow"
    // serves for other terrain.
    vec4 snow = snowLine < std::numeric_limits<float>::max() ? p.Color("snow", "snow") : vec4(1);
    float steepness = p.Float("steepSlope", 0.8f);
    // Edges may fall away, so a patch against the sky ends in a slope, not a cliff.
    float falloff = p.Float("falloff", 0);

    std::vector<SPath> paths;
    for (const CPartParams& path : p.List("paths"))
    {
        SPath out;
        out.Points = path.Points2("points");
        if (out.Points.size() < 2)
        {
            path.Fail("a path needs two points or more");
        }
        out.Width = path.Float("width", 2);
        out.Depth = path.Float("depth", 0.08f);
        out.Color = path.Color("color", p.Palette().Has("path") ? "path" : "ground");
        // Must follow the last read of this path; the terrain's own parameters do not cover keys
        // inside the list.
        path.CheckAllRead("a path");
        paths.push_back(std::move(out));
    }
    std::vector<SFlat> flats;
    for (const CPartParams& flat : p.List("flats"))
    {
        SFlat out;
        out.Centre = flat.Vec2("at", vec2(0));
        out.Radius = flat.Float("radius", 4);
        out.Height = flat.Float("height", 0);
        flat.CheckAllRead("a flat");
        flats.push_back(out);
    }

    auto heightAt = [&](vec2 q)
    {
        float value = 0;
        float weight = 1;
        float frequency = 1.0f / feature;
        float total = 0;
        for (int o = 0; o < octaves; ++o)
        {
            float n = Platform::PerlinNoise(q.x * frequency + noiseOffset.x + 0.5f, q.y * frequency + noiseOffset.y + 0.5f) * 2.0f - 1.0f;
            if (ridge > 0)
            {
                // 1 - 2|n| turns the places where the noise crosses zero into crests of 1 and both
                // extremes into -1; ridge sets how much of this is mixed in.
                n = glm::mix(n, 1.0f - 2.0f * std::abs(n), ridge);
            }
            value += n * weight;
            total += weight;
            weight *= 0.5f;
            frequency *= 2.0f;
        }
        // Dividing by the summed weights, 1.75 for three octaves, keeps the height range the same
        // however many octaves are used.
        float h = amplitude * value / total;
        if (falloff > 0)
        {
            vec2 edge = glm::abs(q) / (size * 0.5f);
            // A falloff of 0.3 starts 70% of the way out and lowers the very edge by 1.5 times the
            // amplitude.
            float towardEdge = glm::smoothstep(1.0f - falloff, 1.0f, std::max(edge.x, edge.y));
            h -= towardEdge * amplitude * 1.5f;
        }
        for (const SFlat& flat : flats)
        {
            float d = glm::distance(q, flat.Centre);
            // Radius 4 is level up to 4 and fades out by 4 * 1.6 + 1 = 7.4. Flats come after the
            // falloff, so they stay level near an edge, and where two overlap the later one weighs
            // more.
            float blend = 1.0f - glm::smoothstep(flat.Radius, flat.Radius * 1.6f + 1.0f, d);
            h = glm::mix(h, flat.Height, blend);
        }
        for (const SPath& path : paths)
        {
            float d = DistanceToPath(q, path.Points);
            // Paths are cut last and so also sink into flats. Width 2 gives the full depth up to
            // 0.8 from the line and none beyond 1.6.
            h -= path.Depth * (1.0f - glm::smoothstep(path.Width * 0.4f, path.Width * 0.8f, d));
        }
        return h;
    };

    int n = cells + 1;
    std::vector<vec3> grid(static_cast<std::size_t>(n * n));
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            vec2 q(-size.x * 0.5f + size.x * static_cast<float>(i) / static_cast<float>(cells),
                   -size.y * 0.5f + size.y * static_cast<float>(j) / static_cast<float>(cells));
            // Inner points wander a little, so the facets do not line up in rows.
            if (i > 0 && j > 0 && i < cells && j < cells)
            {
                float jitter = 0.3f * size.x / static_cast<float>(cells);
                q += vec2(c.Random.Range(-jitter, jitter), c.Random.Range(-jitter, jitter));
            }
            // The height is taken after the wandering, so each point lies on the true surface.
            // Border points never wander, which keeps the sides straight for the walls.
            grid[static_cast<std::size_t>(j * n + i)] = vec3(q.x, heightAt(q), q.y);
        }
    }
    float top = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    for (vec3 v : grid)
    {
        top = std::max(top, v.y);
        bottom = std::min(bottom, v.y);
    }
    auto colorOf = [&](vec3 a, vec3 b, vec3 cc)
    {
        vec3 centre = (a + b + cc) / 3.0f;
        vec3 normal = glm::normalize(glm::cross(cc - a, b - a));
        if (normal.y < 0)
        {
            normal = -normal;
        }
        // Level ground would divide by zero, so it counts as the lowest.
        float rise = top > bottom ? (centre.y - bottom) / (top - bottom) : 0.0f;
        vec4 color = glm::mix(low, high, glm::smoothstep(0.35f, 0.9f, rise));
        // normal.y is the cosine of the slope: 0.8 means that ground steeper than about 37 degrees
        // is steep. The later tests overrule the earlier ones, so snow covers steep ground up to
        // about 57 degrees, and paths cover everything.
        if (normal.y < steepness)
        {
            color = steep;
        }
        if (centre.y > snowLine && normal.y > 0.55f)
        {
            color = snow;
        }
        for (const SPath& path : paths)
        {
            if (DistanceToPath(vec2(centre.x, centre.z), path.Points) < path.Width * 0.5f)
            {
                color = path.Color;
            }
        }
        return color;
    };
    CKitMesh& m = c.Mesh;
    for (int j = 0; j < cells; ++j)
    {
        for (int i = 0; i < cells; ++i)
        {
            vec3 a = grid[static_cast<std::size_t>(j * n + i)];
            vec3 b = grid[static_cast<std::size_t>(j * n + i + 1)];
            vec3 d = grid[static_cast<std::size_t>((j + 1) * n + i)];
            vec3 e = grid[static_cast<std::size_t>((j + 1) * n + i + 1)];
            // Alternate the diagonal, for facets without a grain.
            bool flip = ((i + j) & 1) != 0;
            auto add = [&](vec3 x, vec3 y, vec3 z)
            {
                m.SetColor(colorOf(x, y, z));
                // Seen from above, the grid runs +x then +z; turn each triangle to face up.
                if (glm::cross(z - x, y - x).y < 0)
                {
                    m.AddTriangle(x, z, y);
                }
                else
                {
                    m.AddTriangle(x, y, z);
                }
            };
            if (flip)
            {
                add(a, b, e);
                add(a, e, d);
            }
            else
            {
                add(a, b, d);
                add(b, e, d);
            }
        }
    }
    if (p.Bool("skirt", true))
    {
        // Sides down to below the lowest point, so the patch reads as a solid block from any side.
        m.SetColor(steep * vec4(0.8f, 0.8f, 0.8f, 1));
        // One unit below the lowest point, so even the lowest border point gets a wall.
        float floor = bottom - 1.0f;
        auto edge = [&](int i0, int j0, int di, int dj, vec3 outward)
        {
            for (int k = 0; k < cells; ++k)
            {
                vec3 a = grid[static_cast<std::size_t>((j0 + dj * k) * n + i0 + di * k)];
                vec3 b = grid[static_cast<std::size_t>((j0 + dj * (k + 1)) * n + i0 + di * (k + 1))];
                m.AddQuadFacing(a, b, vec3(b.x, floor, b.z), vec3(a.x, floor, a.z), outward);
            }
        };
        // The sides at -z, +z, -x and +x: each call gives the starting corner, the step along the
        // border and the way the wall faces.
        edge(0, 0, 1, 0, vec3(0, 0, -1));
        edge(0, cells, 1, 0, vec3(0, 0, 1));
        edge(0, 0, 0, 1, vec3(-1, 0, 0));
        edge(cells, 0, 0, 1, vec3(1, 0, 0));
    }
}

} // namespace

void AddTerrainParts(CPartCatalog& catalog)
{
    // The default short key applies: "terrain: 60" makes a patch of 60 by 60.
    catalog.Add("terrain", BuildTerrain);
}

} // namespace OrvaneEngine
