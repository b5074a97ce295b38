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
    /// Points on the faces count as inside.
    bool Contains(vec3 point) const
    {
        vec3 min = Min();
        vec3 max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z && point.z <= max.z;
    }
};

} // namespace Platform
