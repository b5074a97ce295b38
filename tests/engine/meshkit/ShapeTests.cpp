/*
 * Checks the generated meshes by geometry instead of by stored vertex lists: facets must face
 * outward, and solids must enclose the volume that a formula gives. Meshes are read as plain
 * triangles, three consecutive vertices to a facet, with the normal taken from the first. Flat
 * outlines are checked the same way by the sign and sum of their triangles' areas, and subdivision
 * by volume and edge length.
 */
#include "engine/meshkit/KitMesh.h"
#include "engine/meshkit/Outline.h"
#include "engine/meshkit/Shapes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace OrvaneEngine;

/// Every facet of a closed solid faces away from a point inside it.
void ExpectFacingOut(const CKitMesh& mesh, vec3 inside, const std::string& what)
{
    // An empty mesh would pass the loop below without a single check.
    ASSERT_FALSE(mesh.IsEmpty()) << what;
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        vec3 centre = (v[i].Position + v[i + 1].Position + v[i + 2].Position) / 3.0f;
        // The point must lie behind the plane of every facet. For a concave solid being inside is
        // not enough: in the L, a point far out in one arm is in front of a face of the other arm.
        ASSERT_GT(glm::dot(v[i].Normal, centre - inside), 0.0f) << what << ": triangle " << i / 3 << " faces in";
        // The stored normal agrees with the winding: counter-clockwise seen from the front, left-handed.
        vec3 wound = glm::normalize(glm::cross(v[i + 2].Position - v[i].Position, v[i + 1].Position - v[i].Position));
        ASSERT_GT(glm::dot(wound, v[i].Normal), 0.99f) << what;
    }
}

/// The enclosed volume, by the divergence theorem: positive when every face points out.
float Volume(const CKitMesh& mesh)
{
    // Each triangle forms a signed tetrahedron with the origin. What lies outside the solid is
    // counted once with each sign and cancels, so the origin need not be inside.
    float volume = 0;
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        // Left-handed winding: the right-handed formula with two corners swapped.
        volume += glm::dot(v[i].Position, glm::cross(v[i + 2].Position, v[i + 1].Position)) / 6.0f;
    }
    return volume;
}

TEST(ShapeTests, SolidsFaceOutwardAndEncloseTheirVolume)
{
    struct SCase
    {
        const char* Name;
        std::function<void(CKitMesh&)> Build;
        vec3 Inside;
        float Volume;
        float Tolerance;
    };
    // The tapered box is a frustum with a base of 4 and a top of 1: 2 / 3 * (4 + 1 + 2) = 4.667,
    // which is 8 * 7 / 12. The cone has a third of the cylinder's volume, pi * 3 / 3. Four steps
    // fill (1 + 2 + 3 + 4) / 16 = 0.625 of the unit block.
    const SCase cases[] = {
        {"sharp box", [](CKitMesh& m) { Shapes::Box(m, vec3(2, 1, 3), 0); }, vec3(0, 0.5f, 0), 6.0f, 1e-4f},
        {"bevelled box", [](CKitMesh& m) { Shapes::Box(m, vec3(2, 1, 3), 0.1f); }, vec3(0, 0.5f, 0), 6.0f, 0.15f},
        {"tapered box", [](CKitMesh& m) { Shapes::Box(m, vec3(2, 2, 2), 0.05f, vec2(0.5f)); }, vec3(0, 1, 0), 8.0f * 7.0f / 12.0f, 0.15f},
        {"cylinder", [](CKitMesh& m) { Shapes::Cylinder(m, 1, 2, 32, 0.05f); }, vec3(0, 1, 0), 2.0f * 3.14159f, 0.12f},
        {"cone", [](CKitMesh& m) { Shapes::Cylinder(m, 1, 3, 32, 0, 0); }, vec3(0, 0.5f, 0), 3.14159f, 0.05f},
        {"sphere", [](CKitMesh& m) { Shapes::Sphere(m, vec3(1), 24, 12); }, vec3(0), 4.18879f, 0.15f},
        {"extruded L", [](CKitMesh& m) { Shapes::Extrude(m, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1, 0); }, vec3(0.5f, 0.5f, 0),
         3.0f, 1e-4f},
        {"stairs", [](CKitMesh& m) { Shapes::Stairs(m, 4, 1, 1, 1, 0); }, vec3(0, 0.1f, 0.9f), 0.625f, 1e-4f},
    };
    for (const auto& c : cases)
    {
        CKitMesh mesh;
        c.Build(mesh);
        ExpectFacingOut(mesh, c.Inside, c.Name);
        // The tolerance is a share of the volume, since bevels and flat facets on round shapes
        // take some away: 0.15 on the bevelled box allows 0.9 either way.
        EXPECT_NEAR(Volume(mesh), c.Volume, c.Volume * c.Tolerance + 1e-5f) << c.Name;
    }
}

TEST(ShapeTests, MirroredAppendKeepsFacesOutward)
{
    CKitMesh box;
    Shapes::Box(box, vec3(1), 0.1f);
    CKitMesh mirrored;
    // The translation applies first: the box moves to x = 2 and is then mirrored to x = -2. A
    // mirroring reverses the winding of every triangle, so Append has to swap corners as well as
    // turn the normals.
    mirrored.Append(box, glm::scale(mat4(1), vec3(-1, 1, 1)) * glm::translate(mat4(1), vec3(2, 0, 0)));
    ExpectFacingOut(mirrored, vec3(-2, 0.5f, 0), "mirrored box");
}

TEST(ShapeTests, ConcaveOutlinesTriangulateToTheirArea)
{
    const COutline outlines[] = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}},                 // L, area 6
        {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, // U, area 7
        {{0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {0, 0}}, // the U clockwise
    };
    const float areas[] = {6, 7, 7};
    for (std::size_t k = 0; k < std::size(outlines); ++k)
    {
        float area = 0;
        for (const auto& t : Outline::Triangulate(outlines[k]))
        {
            // The indices refer to the outline as it was passed in, also for the clockwise one.
            vec2 a = outlines[k][static_cast<std::size_t>(t[0])], b = outlines[k][static_cast<std::size_t>(t[1])],
                 c = outlines[k][static_cast<std::size_t>(t[2])];
            // Twice the signed area, positive when a, b and c run counter-clockwise. The clockwise
            // outline must give such triangles too.
            float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            EXPECT_GT(twice, 0) << "outline " << k;
            area += twice * 0.5f;
        }
        EXPECT_NEAR(area, areas[k], 1e-4f) << "outline " << k;
    }
}

TEST(ShapeTests, SubdivisionSplitsBroadFacetsAndLeavesSlivers)
{
    CKitMesh mesh;
    Shapes::Box(mesh, vec3(4, 0.1f, 4), 0);
    float before = Volume(mesh);
    std::size_t sides = 0;
    for (std::size_t i = 0; i < mesh.Vertices().size(); i += 3)
    {
        // Counts the facets of the thin sides; top and bottom have a normal of 1 or -1 in y.
        sides += std::abs(mesh.Vertices()[i].Normal.y) < 0.5f ? 1 : 0;
    }
    mesh.Subdivide(0.5f);
    // New corners lie on the old flat facets, so splitting must not change the volume.
    EXPECT_NEAR(Volume(mesh), before, 1e-3f);
    std::size_t sidesAfter = 0;
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        if (std::abs(v[i].Normal.y) < 0.5f)
        {
            ++sidesAfter;
            continue;
        }
        for (int e = 0; e < 3; ++e)
        {
            // Checks the edges 0-1, 1-2 and 2-0, with a little room for rounding.
            EXPECT_LE(glm::distance(v[i + static_cast<std::size_t>(e)].Position, v[i + static_cast<std::size_t>((e + 1) % 3)].Position),
                      0.5f + 1e-5f);
        }
    }
    // The 4 by 0.1 sides are slivers: splitting them would cost triangles and change no light.
    EXPECT_EQ(sidesAfter, sides);
}

} // namespace
