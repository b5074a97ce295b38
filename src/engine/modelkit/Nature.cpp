/*
 * Builds rocks, bushes, pines, palms and grass tufts as meshes from a few parameters and a random
 * source. AddNatureParts registers the five builders in a catalog; each reads its settings from
 * CPartParams and adds its geometry to c.Mesh. Rock and bush share one path: Icosphere makes a
 * unit ball, AddLump deforms it and AddBall turns its faces outward. The variation comes from
 * c.Random, so adding, dropping or moving one draw changes whatever is drawn after it.
 */
#include "platform/core/RandomSource.h"
#include "platform/math/Noise.h"
#include "engine/meshkit/Shapes.h"
#include "engine/modelkit/PartCatalog.h"
#include "engine/modelkit/PartParams.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace OrvaneEngine
{

namespace
{

constexpr float NaturePi = std::numbers::pi_v<float>;

/// An icosahedron split once or more: shared corners, so a displaced ball stays closed.
void Icosphere(int detail, std::vector<vec3>& points, std::vector<std::array<int, 3>>& faces)
{
    // With t the golden ratio, about 1.618, the twelve corners span twenty equal equilateral
    // faces.
    float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : points)
    {
        p = glm::normalize(p);
    }
    faces = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
             {3, 9, 4},  {3, 4, 2}, {3, 2, 6}, {3, 6, 8},  {3, 8, 9},   {4, 9, 5}, {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each level turns one face into four: detail 0, 1 and 2 give 20, 80 and 320 faces on 12, 42
    // and 162 corners.
    for (int level = 0; level < detail; ++level)
    {
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b)
        {
            // Two faces walk their common edge in opposite directions: 0-11 comes up as (0, 11) in
            // the first face and as (11, 0) in the fifth. Sorting gives both the same key and so
            // one shared corner, which later displacement can't tear apart.
            auto key = std::minmax(a, b);
            auto found = middles.find(key);
            if (found != middles.end())
            {
                return found->second;
            }
            points.push_back(glm::normalize(points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]));
            int index = static_cast<int>(points.size()) - 1;
            middles[key] = index;
            return index;
        };
        std::vector<std::array<int, 3>> next;
        for (const auto& f : faces)
        {
            int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({f[1], bc, ab});
            next.push_back({f[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
}

/// Adds a closed ball's faces turned outward from the centre.
void AddBall(CKitMesh& mesh, const std::vector<vec3>& points, const std::vector<std::array<int, 3>>& faces, vec3 centre)
{
    for (const auto& f : faces)
    {
        vec3 a = points[static_cast<std::size_t>(f[0])];
        vec3 b = points[static_cast<std::size_t>(f[1])];
        vec3 c = points[static_cast<std::size_t>(f[2])];
        vec3 outward = (a + b + c) / 3.0f - centre;
        // The cross product is the normal of the order a, b, c; when it points back toward the
        // centre, two corners swap. The test needs a shape whose whole surface is visible from the
        // centre.
        if (glm::dot(glm::cross(c - a, b - a), outward) < 0)
        {
            mesh.AddTriangle(a, c, b);
        }
        else
        {
            mesh.AddTriangle(a, b, c);
        }
    }
}

/// A lumpy ball: each corner pushed in or out by noise, squashed by the radii.
void AddLump(CKitMesh& mesh, vec3 radii, int detail, float roughness, Platform::CRandomSource& random, float flatBottom)
{
    // flatBottom has to stay below zero: AddBall judges outward from the origin, and a base at 0
    // would pass right through it.
    std::vector<vec3> points;
    std::vector<std::array<int, 3>> faces;
    Icosphere(detail, points, faces);
    vec3 offset(random.Range(0.0f, 50.0f), random.Range(0.0f, 50.0f), random.Range(0.0f, 50.0f));
    for (auto& p : points)
    {
        // The noise takes two coordinates, so height is mixed into the second; with x and z alone,
        // a corner and its mirror image below would get the same value.
        float n = Platform::PerlinNoise(p.x * 1.7f + offset.x, p.z * 1.7f + p.y * 0.9f + offset.y) * 2.0f - 1.0f;
        float bump = 1.0f + roughness * (n + random.Range(-0.35f, 0.35f));
        p = p * radii * bump;
        if (flatBottom > -1.0f)
        {
            // Clamping after the bump makes the base level. With flatBottom -0.6 and radii.y 0.35
            // nothing lies below -0.21; a flatBottom of -1 or less leaves the ball round.
            p.y = std::max(p.y, flatBottom * radii.y);
        }
    }
    AddBall(mesh, points, faces, vec3(0));
}

void BuildRock(const CPartParams& p, SPartContext& c)
{
    vec3 size = p.Size("size", vec3(1, 0.7f, 0.9f));
    float sink = p.Float("sink", 0.25f);
    CKitMesh rock;
    rock.SetColor(c.Color);
    // The -0.6 and the lift below together put the flat base at size.y * (0.2 - sink). The
    // defaults give 0.7 * -0.05 = -0.035, just under the ground; a sink smaller than 0.2 leaves
    // the base above it.
    AddLump(rock, size * 0.5f, std::clamp(p.Int("detail", 1), 0, 2), p.Float("roughness", 0.3f), c.Random, -0.6f);
    // Rocks sit sunk into the ground rather than balanced on it.
    c.Mesh.Append(rock, glm::translate(mat4(1), vec3(0, size.y * (0.5f - sink), 0)));
}

void BuildBush(const CPartParams& p, SPartContext& c)
{
    float radius = p.Float("radius", 0.6f);
    int blobs = std::clamp(p.Int("blobs", 4), 1, 12);
    for (int i = 0; i < blobs; ++i)
    {
        float angle = c.Random.Range(0.0f, 2.0f * NaturePi);
        // The first blob fills the middle and the others crowd round it. The radius is no hard
        // limit: an outer blob can reach 0.7 + 0.65 = 1.35 times as far, before noise.
        float out = i == 0 ? 0.0f : c.Random.Range(0.35f, 0.7f) * radius;
        float r = radius * (i == 0 ? 0.8f : c.Random.Range(0.45f, 0.65f));
        CKitMesh blob;
        blob.SetColor(c.Color * vec4(vec3(c.Random.Range(0.85f, 1.1f)), 1));
        AddLump(blob, vec3(r, r * 0.8f, r), 1, 0.25f, c.Random, -0.5f);
        c.Mesh.Append(blob, glm::translate(mat4(1), vec3(std::cos(angle) * out, r * 0.55f, std::sin(angle) * out)));
    }
}

void BuildPine(const CPartParams& p, SPartContext& c)
{
    float height = p.Float("height", 6);
    float radius = p.Float("radius", height * 0.22f);
    int tiers = std::clamp(p.Int("tiers", 4), 1, 8);
    vec4 bark = p.Color("trunk", "bark");
    CKitMesh& m = c.Mesh;
    m.SetColor(bark);
    Shapes::Cylinder(m, height * 0.035f, height * 0.45f, 6, 0.01f, height * 0.025f);
    vec4 leaves = c.Color;
    float bottom = height * 0.2f;
    for (int i = 0; i < tiers; ++i)
    {
        float f = static_cast<float>(i) / static_cast<float>(tiers);
        float tierRadius = radius * (1.0f - f * 0.7f) * c.Random.Range(0.9f, 1.1f);
        // For height 6 and 4 tiers, the skirts sit at 1.2, 2.14, 3.07 and 4.01. The lower ones
        // rise 1.73, so they overlap; the last rises 2.02 and ends at 6.02, about the height asked
        // for. Other tier counts move the tip: 8 tiers end near 6.49.
        float y = bottom + (height - bottom) * f * 0.78f;
        float h = (height - bottom) * (i == tiers - 1 ? 0.42f : 0.36f);
        CKitMesh tier;
        tier.SetColor(leaves * vec4(vec3(0.9f + 0.1f * f), 1));
        // A skirt: a cone with a lip, sagging below its rim.
        std::vector<vec2> profile{{tierRadius * 0.55f, -h * 0.05f}, {tierRadius, -h * 0.12f}, {tierRadius * 0.88f, h * 0.05f}, {0, h}};
        Shapes::Lathe(tier, profile, 7, true, false);
        float spin = c.Random.Range(0.0f, 360.0f);
        m.Append(tier, glm::translate(mat4(1), vec3(0, y, 0)) * glm::rotate(mat4(1), glm::radians(spin), vec3(0, 1, 0)));
    }
}

void BuildPalm(const CPartParams& p, SPartContext& c)
{
    float height = p.Float("height", 6);
    float lean = p.Float("lean", 0.18f);
    int fronds = std::clamp(p.Int("fronds", 8), 3, 16);
    float frondLength = p.Float("frond", height * 0.42f);
    vec4 bark = p.Color("trunk", "bark");
    CKitMesh& m = c.Mesh;
    // The trunk bends along +x, thinner toward the crown, with rings of bark.
    std::vector<vec3> path;
    std::vector<float> radii;
    int segments = 8;
    for (int i = 0; i <= segments; ++i)
    {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        // Squaring t keeps the foot upright and bends the trunk more toward the top. Height 6 and
        // lean 0.18 end at (1.08, 6, 0), the crown that fronds and nuts are placed around.
        path.emplace_back(lean * height * t * t, height * t, 0);
        radii.push_back(height * (0.045f - 0.018f * t) * (i % 2 == 0 ? 1.0f : 0.92f));
    }
    m.SetColor(bark);
    Shapes::Tube(m, path, radii, 6, true);
    vec3 crown = path.back();
    vec4 leaf = c.Color;
    for (int f = 0; f < fronds; ++f)
    {
        // The jitter is at most a fifth of a slot each way, so neighbouring fronds stay 0.6 of a
        // slot apart: at least 27 degrees with 8 fronds.
        float angle = 2.0f * NaturePi * (static_cast<float>(f) + c.Random.Range(-0.2f, 0.2f)) / static_cast<float>(fronds);
        vec3 out(std::cos(angle), 0, std::sin(angle));
        vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), out));
        float rise = c.Random.Range(0.25f, 0.6f);
        float length = frondLength * c.Random.Range(0.85f, 1.1f);
        // The frond's spine arcs up and then droops; leaflets make a shallow V along it.
        int steps = 6;
        std::vector<vec3> spine;
        for (int s = 0; s <= steps; ++s)
        {
            float t = static_cast<float>(s) / static_cast<float>(steps);
            // The spine peaks at t = rise / 1.8 and ends at (rise - 0.9) of its length: a rise of
            // 0.45 peaks a quarter of the way out and ends 0.45 lengths below the crown.
            spine.push_back(crown + out * (length * t) + vec3(0, length * (rise * t - 0.9f * t * t), 0));
        }
        m.SetColor(leaf * vec4(vec3(c.Random.Range(0.85f, 1.05f)), 1));
        for (int s = 0; s < steps; ++s)
        {
            float t0 = static_cast<float>(s) / static_cast<float>(steps);
            float t1 = static_cast<float>(s + 1) / static_cast<float>(steps);
            // Half the frond's width: about 0.04 of its length at the crown, widest near t = 0.37
            // and nothing from t = 0.8 on. Without the min the sine would turn negative there and
            // swap the two sides.
            auto width = [&](float t) { return length * 0.16f * std::sin(NaturePi * std::min(1.0f, t * 1.15f + 0.08f)); };
            vec3 a = spine[static_cast<std::size_t>(s)];
            vec3 b = spine[static_cast<std::size_t>(s + 1)];
            vec3 drop(0, -length * 0.05f, 0);
            for (float sign : {-1.0f, 1.0f})
            {
                vec3 a2 = a + side * (sign * width(t0)) + drop;
                vec3 b2 = b + side * (sign * width(t1)) + drop;
                // Leaves are thin: both faces, so they read from above and below.
                m.AddQuad(a, b, b2, a2);
                m.AddQuad(a, a2, b2, b);
            }
        }
    }
    if (p.Bool("nuts", true))
    {
        m.SetColor(p.Color("nutColor", "bark") * vec4(0.8f, 0.8f, 0.8f, 1));
        for (int i = 0; i < 3; ++i)
        {
            float angle = c.Random.Range(0.0f, 2.0f * NaturePi);
            CKitMesh nut;
            nut.SetColor(m.Color());
            Shapes::Sphere(nut, vec3(height * 0.025f), 5, 3);
            m.Append(nut, glm::translate(
                              mat4(1), crown + vec3(std::cos(angle) * height * 0.04f, -height * 0.03f, std::sin(angle) * height * 0.04f)));
        }
    }
}

/// A tuft of grass or reeds: thin blades leaning out from a point.
void BuildGrass(const CPartParams& p, SPartContext& c)
{
    float height = p.Float("height", 0.5f);
    int blades = std::clamp(p.Int("blades", 7), 1, 24);
    CKitMesh& m = c.Mesh;
    for (int i = 0; i < blades; ++i)
    {
        float angle = c.Random.Range(0.0f, 2.0f * NaturePi);
        float tilt = c.Random.Range(0.1f, 0.45f);
        float h = height * c.Random.Range(0.7f, 1.1f);
        vec3 out(std::cos(angle), 0, std::sin(angle));
        // Half a blade's width, taken from the tuft's height and not from the blade's own h, so
        // short and tall blades are equally wide at the foot.
        vec3 side = glm::normalize(glm::cross(vec3(0, 1, 0), out)) * (height * 0.05f);
        vec3 base = out * c.Random.Range(0.0f, height * 0.15f);
        vec3 tip = base + out * (h * tilt) + vec3(0, h, 0);
        m.SetColor(c.Color * vec4(vec3(c.Random.Range(0.8f, 1.1f)), 1));
        m.AddTriangle(base - side, base + side, tip);
        m.AddTriangle(base + side, base - side, tip);
    }
}

} // namespace

void AddNatureParts(CPartCatalog& catalog)
{
    catalog.Add("rock", BuildRock);
    catalog.Add("bush", BuildBush, "radius");
    catalog.Add("pine", BuildPine, "height");
    catalog.Add("palm", BuildPalm, "height");
    catalog.Add("grass", BuildGrass, "height", false);
}

} // namespace OrvaneEngine
