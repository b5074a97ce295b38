/*
 * Sorts triangles into a tree of boxes, so that a ray need only be tested against the few
 * triangles whose boxes it crosses. The constructor fills _triangles and calls Build, which
 * reorders them in place until each leaf owns one unbroken run of the array. Occluded and Nearest
 * both go through Trace, which only reads, and they differ in whether it stops at the first hit it
 * finds. The tree is not updated afterwards.
 */
#include "engine/meshkit/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace OrvaneEngine
{

namespace
{

constexpr std::uint32_t LeafSize = 4;

} // namespace

CTriangleBvh::CTriangleBvh(const std::vector<vec3>& corners)
{
    // Corners left over beyond a multiple of three are dropped: 10 corners give 3 triangles.
    std::size_t count = corners.size() / 3;
    _triangles.reserve(count);
    std::vector<vec3> centres;
    centres.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        vec3 a = corners[i * 3];
        vec3 b = corners[i * 3 + 1];
        vec3 c = corners[i * 3 + 2];
        _triangles.push_back({a, b - a, c - a});
        centres.push_back((a + b + c) / 3.0f);
    }
    // No split leaves a side empty, so n triangles make at most 2n - 1 nodes and the reserve is
    // enough. The root exists even without triangles; Trace returns before reading its box in that
    // case.
    _nodes.reserve(count * 2 + 1);
    _nodes.emplace_back();
    if (count > 0)
    {
        Build(0, centres, 0, static_cast<std::uint32_t>(count), 0);
    }
}

void CTriangleBvh::Build(std::uint32_t node, std::vector<vec3>& centres, std::uint32_t begin, std::uint32_t end, int depth)
{
    vec3 min(std::numeric_limits<float>::max());
    vec3 max(std::numeric_limits<float>::lowest());
    vec3 centreMin = min;
    vec3 centreMax = max;
    for (std::uint32_t i = begin; i < end; ++i)
    {
        const STriangle& t = _triangles[i];
        for (vec3 p : {t.A, t.A + t.EdgeB, t.A + t.EdgeC})
        {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        centreMin = glm::min(centreMin, centres[i]);
        centreMax = glm::max(centreMax, centres[i]);
    }
    _nodes[node].Min = min;
    _nodes[node].Max = max;
    if (end - begin <= LeafSize || depth > 40)
    {
        _nodes[node].First = begin;
        _nodes[node].Count = end - begin;
        return;
    }
    // Split at the middle of the widest axis of the centres; a median split when that leaves one side empty.
    vec3 extent = centreMax - centreMin;
    int axis = extent.x > extent.y ? (extent.x > extent.z ? 0 : 2) : (extent.y > extent.z ? 1 : 2);
    float middle = (centreMin[axis] + centreMax[axis]) * 0.5f;
    std::uint32_t split = begin;
    for (std::uint32_t i = begin; i < end; ++i)
    {
        // Centres at 0, 1, 2, 3 and 10 have their middle at 5, so four go left and one right. The
        // two arrays are swapped together because centres[i] must go on describing _triangles[i].
        if (centres[i][axis] < middle)
        {
            std::swap(centres[i], centres[split]);
            std::swap(_triangles[i], _triangles[split]);
            ++split;
        }
    }
    if (split == begin || split == end)
    {
        split = begin + (end - begin) / 2;
    }
    // Both children are appended before either is built, which keeps them side by side, so the
    // parent stores only the first index.
    auto children = static_cast<std::uint32_t>(_nodes.size());
    _nodes[node].First = children;
    _nodes[node].Count = 0;
    _nodes.emplace_back();
    _nodes.emplace_back();
    Build(children, centres, begin, split, depth + 1);
    Build(children + 1, centres, split, end, depth + 1);
}

template <bool AnyHit>
CTriangleBvh::SHit CTriangleBvh::Trace(vec3 origin, vec3 direction, float maxDistance) const
{
    if (_triangles.empty())
    {
        return {};
    }
    vec3 inverse(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
    float nearest = maxDistance;
    SHit hit;
    // Inner nodes lie at depth 40 at most and each level leaves one sibling waiting, so no more
    // than 42 entries are in use. Raising the depth limit in Build eats into this room.
    std::uint32_t stack[96];
    int top = 0;
    stack[top++] = 0;
    while (top > 0)
    {
        const SNode& node = _nodes[stack[--top]];
        // Slab test against the node's box.
        vec3 t0 = (node.Min - origin) * inverse;
        vec3 t1 = (node.Max - origin) * inverse;
        vec3 low = glm::min(t0, t1);
        vec3 high = glm::max(t0, t1);
        // Clamping to 0 drops boxes behind the origin; ending at nearest drops boxes beyond the
        // best hit so far.
        float enter = std::max({low.x, low.y, low.z, 0.0f});
        float leave = std::min({high.x, high.y, high.z, nearest});
        if (enter > leave)
        {
            continue;
        }
        if (node.Count == 0)
        {
            if (top + 2 <= 96)
            {
                stack[top++] = node.First;
                stack[top++] = node.First + 1;
            }
            continue;
        }
        for (std::uint32_t i = node.First; i < node.First + node.Count; ++i)
        {
            // Moller-Trumbore, both faces.
            const STriangle& t = _triangles[i];
            vec3 p = glm::cross(direction, t.EdgeC);
            float determinant = glm::dot(t.EdgeB, p);
            // The ray runs parallel to the triangle, or the triangle has next to no area; dividing
            // would blow up.
            if (std::abs(determinant) < 1e-12f)
            {
                continue;
            }
            float inv = 1.0f / determinant;
            vec3 s = origin - t.A;
            float u = glm::dot(s, p) * inv;
            if (u < 0 || u > 1)
            {
                continue;
            }
            vec3 q = glm::cross(s, t.EdgeB);
            float v = glm::dot(direction, q) * inv;
            if (v < 0 || u + v > 1)
            {
                continue;
            }
            float distance = glm::dot(t.EdgeC, q) * inv;
            // The small lower bound keeps a ray that starts on a surface from hitting it at once.
            if (distance > 1e-5f && distance < nearest)
            {
                // The front is counter-clockwise in the left-handed world: its normal is cross(c - a, b - a).
                bool back = glm::dot(glm::cross(t.EdgeC, t.EdgeB), direction) > 0;
                if constexpr (AnyHit)
                {
                    return {distance, back};
                }
                nearest = distance;
                hit = {distance, back};
            }
        }
    }
    return hit;
}

bool CTriangleBvh::Occluded(vec3 origin, vec3 direction, float maxDistance) const
{
    return Trace<true>(origin, direction, maxDistance).Distance >= 0;
}

CTriangleBvh::SHit CTriangleBvh::Nearest(vec3 origin, vec3 direction, float maxDistance) const
{
    return Trace<false>(origin, direction, maxDistance);
}

} // namespace OrvaneEngine
