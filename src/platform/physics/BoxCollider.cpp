#include "platform/physics/BoxCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CBoxCollider);

SColliderShape CBoxCollider::Shape() const
{
    SColliderShape shape;
    shape.Kind = EColliderShape::Box;
    shape.Size = _size;
    return shape;
}

void CBoxCollider::SetSize(vec3 size)
{
    _size = size;
    ShapeChanged();
}

} // namespace Platform
