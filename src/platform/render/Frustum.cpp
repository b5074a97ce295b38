#include "platform/render/Frustum.h"

namespace Platform
{

namespace
{

vec4 Row(const mat4& m, int row)
{
    return vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
}

} // namespace

SFrustum SFrustum::FromMatrix(const mat4& viewProjection)
{
    SFrustum frustum;
    vec4 w = Row(viewProjection, 3);
    for (int axis = 0; axis < 3; ++axis)
    {
        vec4 row = Row(viewProjection, axis);
        frustum.Planes[axis * 2] = w + row;
        frustum.Planes[axis * 2 + 1] = w - row;
    }
    return frustum;
}

bool SFrustum::Intersects(const SBounds& bounds) const
{
    vec3 min = bounds.Min();
    vec3 max = bounds.Max();
    for (const vec4& plane : Planes)
    {
        // The box's corner furthest along the plane's normal; if even that is behind, the box is outside.
        vec3 far(plane.x >= 0 ? max.x : min.x, plane.y >= 0 ? max.y : min.y, plane.z >= 0 ? max.z : min.z);
        if (glm::dot(vec3(plane), far) + plane.w < 0)
        {
            return false;
        }
    }
    return true;
}

} // namespace Platform
