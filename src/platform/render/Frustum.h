#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace Platform
{

/// A box's six planes, from a view-projection matrix; whatever lies wholly outside one of them is not drawn.
struct SFrustum
{
    vec4 Planes[6];

    static SFrustum FromMatrix(const mat4& viewProjection);
    bool Intersects(const SBounds& bounds) const;
};

} // namespace Platform
