#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace OrvaneEngine
{

using Platform::vec3;

/// A bounding-volume tree over triangles that answers whether a ray is blocked: what shadows and ambient
/// occlusion are baked with.
class CTriangleBvh final
{
public:
    /// Three points a triangle.
    explicit CTriangleBvh(const std::vector<vec3>& corners);

    /// Whether the ray from the origin along the unit direction hits any triangle closer than the distance.
    bool Occluded(vec3 origin, vec3 direction, float maxDistance) const;
    struct SHit
    {
        /// Negative when the ray hits nothing within the distance.
        float Distance = -1;
        /// The ray met the triangle from behind: it started inside a solid.
        bool BackFace = false;
    };
    /// The nearest hit.
    SHit Nearest(vec3 origin, vec3 direction, float maxDistance) const;

    std::size_t TriangleCount() const { return _triangles.size(); }

private:
    struct STriangle
    {
        vec3 A;
        vec3 EdgeB;
        vec3 EdgeC;
    };
    struct SNode
    {
        vec3 Min;
        vec3 Max;
        /// A leaf when Count > 0: its triangles are First .. First + Count; else children are First and First + 1.
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
    };

    void Build(std::uint32_t node, std::vector<vec3>& centres, std::uint32_t begin, std::uint32_t end, int depth);
    template <bool AnyHit>
    SHit Trace(vec3 origin, vec3 direction, float maxDistance) const;

    std::vector<STriangle> _triangles;
    std::vector<SNode> _nodes;
};

} // namespace OrvaneEngine
