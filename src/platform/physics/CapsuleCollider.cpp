#include "platform/physics/CapsuleCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CCapsuleCollider);

SColliderShape CCapsuleCollider::Shape() const
{
    SColliderShape shape;
    shape.Kind = EColliderShape::Capsule;
    shape.Radius = _radius;
    shape.Height = _height;
    shape.Axis = _direction;
    return shape;
}

void CCapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

void CCapsuleCollider::SetHeight(float height)
{
    _height = height;
    ShapeChanged();
}

void CCapsuleCollider::SetDirection(EColliderAxis direction)
{
    _direction = direction;
    ShapeChanged();
}

} // namespace Platform
