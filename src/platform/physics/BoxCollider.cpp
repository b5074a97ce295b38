/*
 * Describes a box to the physics code; resizing goes through ChangeShape, which also raises the
 * shape version.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CBoxCollider);

SColliderShape CBoxCollider::Shape() const
{
    return {.Kind = EColliderShape::Box, .Size = _size};
}

void CBoxCollider::SetSize(vec3 size)
{
    ChangeShape(_size, size);
}

} // namespace Platform
