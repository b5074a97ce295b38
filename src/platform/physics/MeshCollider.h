#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// Level geometry from triangles, in its object's space. As it stands it is static (kinematic when moved); made
/// convex, its hull can also be carried by a moving body.
class CMeshCollider final : public CCollider
{
public:
    SColliderShape Shape() const override;
    const std::shared_ptr<const SCollisionMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const SCollisionMesh> mesh);
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex);

private:
    std::shared_ptr<const SCollisionMesh> _mesh;
    bool _convex = false;

    AUTHORED_FIELDS_EXTEND(CMeshCollider, CCollider, _convex)
};

} // namespace Platform
