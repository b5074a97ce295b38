/*
 * Builds a triangle list from simple shapes and reworks it as a whole. Quads and polygons are
 * broken down until they reach AddTriangle, which sets the flat normal and stamps the current
 * colour and skin on three new corners. The other methods rely on each run of three vertices being
 * one triangle, so code that edits the list must keep that grouping. Appending, splitting and
 * jittering carry existing corners along and ignore the current colour and skin.
 */
#include "engine/meshkit/KitMesh.h"

#include "platform/core/RandomSource.h"
#include "engine/meshkit/Outline.h"

#include <cmath>
#include <deque>

namespace OrvaneEngine
{

namespace
{

// Sums over every edge, including the one from the last point to the first, so collinear points
// and concave outlines do no harm. The length is twice the area: a unit square in the xy plane
// gives (0, 0, 2).
vec3 NewellNormal(std::span<const vec3> points)
{
    vec3 normal(0);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        vec3 a = points[i];
        vec3 b = points[(i + 1) % points.size()];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    return normal;
}

} // namespace

void CKitMesh::AddTriangle(vec3 a, vec3 b, vec3 c)
{
    // The world is left-handed: a triangle seen counter-clockwise from its front has cross(c - a, b - a) facing the viewer.
    vec3 normal = glm::cross(c - a, b - a);
    float length = glm::length(normal);
    // The length is twice the triangle's area. Written as a negated comparison so that NaN corners
    // are dropped too, before the division.
    if (!(length > 1e-10f))
    {
        return;
    }
    normal /= length;
    _vertices.push_back({a, normal, _color, _skin, true});
    _vertices.push_back({b, normal, _color, _skin, true});
    _vertices.push_back({c, normal, _color, _skin, true});
}

void CKitMesh::AddQuad(vec3 a, vec3 b, vec3 c, vec3 d)
{
    // Either split keeps the order a-b-c-d and so the same front; equal diagonals split along a-c.
    if (glm::distance(a, c) <= glm::distance(b, d))
    {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    else
    {
        AddTriangle(a, b, d);
        AddTriangle(b, c, d);
    }
}

// The front is judged from a, b and c alone. Listing the corners as a, d, c, b turns the quad
// over; a facing at right angles to the normal leaves the order as given.
void CKitMesh::AddQuadFacing(vec3 a, vec3 b, vec3 c, vec3 d, vec3 facing)
{
    vec3 normal = glm::cross(c - a, b - a);
    if (glm::dot(normal, facing) < 0)
    {
        AddQuad(a, d, c, b);
    }
    else
    {
        AddQuad(a, b, c, d);
    }
}

void CKitMesh::AddPolygon(std::span<const vec3> points)
{
    if (points.size() < 3)
    {
        return;
    }
    if (points.size() == 3)
    {
        AddTriangle(points[0], points[1], points[2]);
        return;
    }
    if (points.size() == 4)
    {
        AddQuad(points[0], points[1], points[2], points[3]);
        return;
    }
    // Newell's normal follows right-handed winding; the left-handed front is its opposite.
    vec3 normal = NewellNormal(points);
    if (glm::length(normal) < 1e-10f)
    {
        return;
    }
    normal = -glm::normalize(normal);
    // The helper must not run nearly parallel to the normal, or their cross product would shrink
    // to nothing and could not be normalised.
    vec3 helper = std::abs(normal.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    vec3 u = glm::normalize(glm::cross(helper, normal));
    vec3 v = glm::cross(normal, u);
    COutline flat;
    flat.reserve(points.size());
    for (vec3 p : points)
    {
        // The flat points keep the order of the originals, so an index from the triangulation
        // picks the matching 3D point.
        flat.emplace_back(glm::dot(p - points[0], u), glm::dot(p - points[0], v));
    }
    // The 2D frame may mirror the polygon; triangles are put back in the given winding either way.
    bool mirrored = Outline::SignedArea(flat) < 0;
    for (const auto& triangle : Outline::Triangulate(flat))
    {
        const vec3& a = points[static_cast<std::size_t>(triangle[0])];
        const vec3& b = points[static_cast<std::size_t>(triangle[1])];
        const vec3& c = points[static_cast<std::size_t>(triangle[2])];
        if (mirrored)
        {
            AddTriangle(a, c, b);
        }
        else
        {
            AddTriangle(a, b, c);
        }
    }
}

void CKitMesh::Append(const CKitMesh& other, const mat4& transform)
{
    // The inverse transpose keeps normals at right angles to their facets when the scale differs
    // by axis; cutting down to 3x3 leaves out the translation.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    bool flips = glm::determinant(glm::mat3(transform)) < 0;
    std::size_t first = _vertices.size();
    _vertices.reserve(first + other._vertices.size());
    for (const SVertex& vertex : other._vertices)
    {
        SVertex moved = vertex;
        moved.Position = vec3(transform * vec4(vertex.Position, 1));
        vec3 normal = normalMatrix * vertex.Normal;
        float length = glm::length(normal);
        // A normal that shrinks to zero cannot be normalised, so the old one is kept.
        moved.Normal = length > 0 ? normal / length : vertex.Normal;
        _vertices.push_back(moved);
    }
    // A mirroring transform reverses the winding, and swapping two corners restores it. The
    // normals already point the right way. Only the triangles just appended are touched.
    if (flips)
    {
        for (std::size_t i = first; i + 2 < _vertices.size(); i += 3)
        {
            std::swap(_vertices[i + 1], _vertices[i + 2]);
        }
    }
}

// Goes through an empty mesh so that the moved copy replaces the vertices; the current colour and
// skin stay as they were.
void CKitMesh::Transform(const mat4& transform)
{
    CKitMesh moved;
    moved.Append(*this, transform);
    _vertices = std::move(moved._vertices);
}

// Halves a triangle across its longest edge and treats both halves again until each piece passes
// the test. A limit of zero, below zero or NaN leaves the mesh alone.
void CKitMesh::Subdivide(float maxEdge)
{
    if (!(maxEdge > 0))
    {
        return;
    }
    std::vector<SVertex> out;
    out.reserve(_vertices.size());
    std::deque<std::array<SVertex, 3>> queue;
    for (std::size_t i = 0; i + 2 < _vertices.size(); i += 3)
    {
        queue.push_back({_vertices[i], _vertices[i + 1], _vertices[i + 2]});
        while (!queue.empty())
        {
            // A copy, because a, b and c below refer into it after its queue entry is gone.
            auto triangle = queue.front();
            queue.pop_front();
            int longest = 0;
            float length = 0;
            for (int e = 0; e < 3; ++e)
            {
                float l =
                    glm::distance(triangle[static_cast<std::size_t>(e)].Position, triangle[static_cast<std::size_t>((e + 1) % 3)].Position);
                if (l > length)
                {
                    length = l;
                    longest = e;
                }
            }
            // Long slivers (a coping's side) gain nothing from splitting: only facets wide both ways are, where
            // the height across the longest edge is more than half the limit.
            float area =
                0.5f * glm::length(glm::cross(triangle[1].Position - triangle[0].Position, triangle[2].Position - triangle[0].Position));
            // Twice the area over the longest edge is the height. With a limit of 1, a triangle 3
            // long and 0.4 high is kept whole, since 0.4 is below 0.5. A triangle of zero length
            // stops at the first test, before the division.
            if (length <= maxEdge || 2.0f * area / length < maxEdge * 0.5f)
            {
                out.insert(out.end(), triangle.begin(), triangle.end());
                continue;
            }
            const SVertex& a = triangle[static_cast<std::size_t>(longest)];
            const SVertex& b = triangle[static_cast<std::size_t>((longest + 1) % 3)];
            const SVertex& c = triangle[static_cast<std::size_t>((longest + 2) % 3)];
            // Starts as a copy of a, so the normal, skin and shadow flag carry over; only position
            // and colour are averaged.
            SVertex middle = a;
            middle.Position = (a.Position + b.Position) * 0.5f;
            middle.Color = (a.Color + b.Color) * 0.5f;
            // Both halves keep the winding of the original.
            queue.push_back({a, middle, c});
            queue.push_back({middle, b, c});
        }
    }
    _vertices = std::move(out);
}

// Draws from a generator seeded by the facet's plane, so the same mesh and seed give the same
// colours whatever order the facets come in.
void CKitMesh::JitterColors(float amount, std::uint64_t seed)
{
    if (amount <= 0)
    {
        return;
    }
    for (std::size_t i = 0; i + 2 < _vertices.size(); i += 3)
    {
        // Triangles of one flat face share a plane, and so share their brightness.
        vec3 normal = _vertices[i].Normal;
        float plane = glm::dot(normal, _vertices[i].Position);
        // Flooring to a step hides small rounding differences. The value passes through a signed
        // integer because converting a negative float straight to an unsigned one is undefined.
        auto quantise = [](float value, float step)
        { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(value / step))); };
        std::uint64_t key = seed;
        for (std::uint64_t part : {quantise(normal.x, 0.02f), quantise(normal.y, 0.02f), quantise(normal.z, 0.02f), quantise(plane, 0.01f)})
        {
            // Each part is mixed into the result so far, so the order of the parts matters;
            // overflow simply wraps.
            key = (key ^ part) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
        }
        Platform::CRandomSource random(key);
        float scale = 1.0f + random.Range(-amount, amount);
        for (std::size_t k = 0; k < 3; ++k)
        {
            vec4& color = _vertices[i + k].Color;
            // Clamped so that brightening cannot pass 1: 0.95 times 1.1 ends at 1. Alpha is left
            // alone.
            color = vec4(glm::clamp(vec3(color) * scale, vec3(0), vec3(1)), color.a);
        }
    }
}

void CKitMesh::SetAllSkins(SKitSkin skin)
{
    for (auto& vertex : _vertices)
    {
        vertex.Skin = skin;
    }
}

// Changes only the triangles already present; ones added later cast shadows again.
void CKitMesh::SetCastsShadows(bool casts)
{
    for (auto& vertex : _vertices)
    {
        vertex.CastsShadow = casts;
    }
}

// An empty mesh gives zero instead of the huge starting value, and so does BoundsMax.
vec3 CKitMesh::BoundsMin() const
{
    vec3 min(std::numeric_limits<float>::max());
    for (const auto& vertex : _vertices)
    {
        min = glm::min(min, vertex.Position);
    }
    return _vertices.empty() ? vec3(0) : min;
}

vec3 CKitMesh::BoundsMax() const
{
    vec3 max(std::numeric_limits<float>::lowest());
    for (const auto& vertex : _vertices)
    {
        max = glm::max(max, vertex.Position);
    }
    return _vertices.empty() ? vec3(0) : max;
}

} // namespace OrvaneEngine
