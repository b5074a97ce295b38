#include "platform/physics/MeshCollider.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CMeshCollider);

SColliderShape CMeshCollider::Shape() const
{
    SColliderShape shape;
    shape.Kind = EColliderShape::Mesh;
    shape.Mesh = _mesh;
    shape.Convex = _convex;
    return shape;
}

void CMeshCollider::SetMesh(std::shared_ptr<const SCollisionMesh> mesh)
{
    _mesh = std::move(mesh);
    ShapeChanged();
}

void CMeshCollider::SetConvex(bool convex)
{
    _convex = convex;
    ShapeChanged();
}

} // namespace Platform
