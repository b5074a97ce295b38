/*
 * Joins cross-section rings into one skin of wall quads and end polygons. Outlines are placed in
 * space as rings, in the order the loft runs, and Build then reads them without changing them. It
 * compares a ring's normal with the direction of travel and picks one reading order, which walls
 * and caps share.
 */
#include "engine/meshkit/Loft.h"

namespace OrvaneEngine
{

namespace
{

// Newell's sum over the edges: it copes with concave rings, its length is twice the area, and a
// ring shrunk to a point gives zero.
vec3 RightHandedNormal(const SLoft::CRing& ring)
{
    vec3 normal(0);
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        vec3 a = ring[i];
        vec3 b = ring[(i + 1) % ring.size()];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    return normal;
}

vec3 Centroid(const SLoft::CRing& ring)
{
    vec3 sum(0);
    for (vec3 p : ring)
    {
        sum += p;
    }
    return ring.empty() ? sum : sum / static_cast<float>(ring.size());
}

} // namespace

void SLoft::AddRing(const COutline& outline, vec3 origin, vec3 right, vec3 up)
{
    CRing ring;
    ring.reserve(outline.size());
    for (vec2 p : outline)
    {
        ring.push_back(origin + right * p.x + up * p.y);
    }
    Rings.push_back(std::move(ring));
}

void SLoft::AddLevel(const COutline& outline, float height, vec2 offset)
{
    AddRing(outline, vec3(offset.x, height, offset.y), vec3(1, 0, 0), vec3(0, 0, 1));
}

void SLoft::Build(CKitMesh& mesh) const
{
    if (Rings.size() < 2 || Rings[0].size() < 2)
    {
        return;
    }
    // Orient every ring so that its right-handed normal points along the loft, from the first ring to the next
    // that lies elsewhere; the faces then follow from one rule.
    vec3 direction(0);
    for (std::size_t i = 1; i < Rings.size() && glm::length(direction) < 1e-6f; ++i)
    {
        direction = Centroid(Rings[i]) - Centroid(Rings[0]);
    }
    vec3 normal = RightHandedNormal(Rings[0]);
    // A loft may start at a point, such as a sphere's pole; the second ring then decides.
    if (glm::length(normal) < 1e-9f)
    {
        normal = RightHandedNormal(Rings[1]);
    }
    bool reverse = glm::dot(normal, direction) < 0;
    std::size_t n = Rings[0].size();
    // Reversing keeps point 0 in place: for n = 4, indices 0 to 4 read 0, 3, 2, 1, 0. Other rings
    // need as many points as the first.
    auto at = [&](std::size_t ring, std::size_t index) -> vec3
    {
        const CRing& r = Rings[ring];
        return reverse ? r[(n - index) % n] : r[index % n];
    };
    for (std::size_t i = 0; i + 1 < Rings.size(); ++i)
    {
        for (std::size_t j = 0; j < n; ++j)
        {
            // Seen from outside, these corners run clockwise; both caps below keep that sense.
            mesh.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    if (CapStart && n >= 3)
    {
        CRing cap;
        for (std::size_t j = 0; j < n; ++j)
        {
            cap.push_back(at(0, j));
        }
        mesh.AddPolygon(cap);
    }
    if (CapEnd && n >= 3)
    {
        CRing cap;
        for (std::size_t j = n; j > 0; --j)
        {
            cap.push_back(at(Rings.size() - 1, j - 1));
        }
        mesh.AddPolygon(cap);
    }
}

} // namespace OrvaneEngine
