/*
 * Describes the collider as a sphere of the stored radius and passes radius changes through
 * ChangeShape.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CSphereCollider);

SColliderShape CSphereCollider::Shape() const
{
    return {.Kind = EColliderShape::Sphere, .Radius = _radius};
}

void CSphereCollider::SetRadius(float radius)
{
    ChangeShape(_radius, radius);
}

} // namespace Platform
