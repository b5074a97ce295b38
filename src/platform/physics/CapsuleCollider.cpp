/*
 * Describes a capsule by radius, full height and axis; each setter goes through ChangeShape, so a
 * new value also raises the shape version and touches the physics world.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CCapsuleCollider);

SColliderShape CCapsuleCollider::Shape() const
{
    return {.Kind = EColliderShape::Capsule, .Radius = _radius, .Height = _height, .Axis = _direction};
}

void CCapsuleCollider::SetRadius(float radius)
{
    ChangeShape(_radius, radius);
}

void CCapsuleCollider::SetHeight(float height)
{
    ChangeShape(_height, height);
}

void CCapsuleCollider::SetDirection(EColliderAxis direction)
{
    ChangeShape(_direction, direction);
}

} // namespace Platform
