#pragma once

#include "platform/math/Math.h"

namespace Platform
{

/// An axis-aligned box: a centre and the half-size on each axis.
struct SBounds
{
    vec3 Center{0, 0, 0};
    vec3 Extents{0, 0, 0};

    SBounds() = default;
    /// A box of the given full size around the centre.
    SBounds(vec3 center, vec3 size) : Center(center), Extents(size * 0.5f) {}

    vec3 Size() const { return Extents * 2.0f; }
    vec3 Min() const { return Center - Extents; }
    vec3 Max() const { return Center + Extents; }
    /// Grows the box to take in a point.
    void Encapsulate(vec3 point)
    {
        vec3 min = glm::min(Min(), point);
        vec3 max = glm::max(Max(), point);
        Center = (min + max) * 0.5f;
        Extents = (max - min) * 0.5f;
    }
    /// The box around this box once moved, turned and scaled by a matrix.
    SBounds Transformed(const mat4& transform) const
    {
        SBounds out;
        out.Center = vec3(transform * vec4(Center, 1));
        for (int axis = 0; axis < 3; ++axis)
        {
            out.Extents += glm::abs(vec3(transform[axis])) * Extents[axis];
        }
        return out;
    }
    /// Points on the faces count as inside.
    bool Contains(vec3 point) const
    {
        vec3 min = Min();
        vec3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z && point.z <= max.z;
    }
};

} // namespace Platform
