#include "platform/physics/SphereCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CSphereCollider);

SColliderShape CSphereCollider::Shape() const
{
    SColliderShape shape;
    shape.Kind = EColliderShape::Sphere;
    shape.Radius = _radius;
    return shape;
}

void CSphereCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

} // namespace Platform
