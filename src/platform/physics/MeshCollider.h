#pragma once

#include "platform/physics/Collider.h"

#include <memory>
#include <string>

namespace Platform
{

/// Level geometry from triangles, in its object's space. As it stands it is static (kinematic when moved); made
/// convex, its hull can also be carried by a moving body. Content names the triangles by a model's mesh, as a
/// renderer does; code may set them itself.
///
///     {"type": "CMeshCollider", "fields": {"mesh": "models/afghanistan/valley.gltf#Valley"}}
class CMeshCollider final : public CCollider
{
public:
    /// The triangles of a model's mesh ("models/x.gltf#Name", the first mesh without a name) below the content
    /// folder, read once per path for the whole process; throws CContentError when there is no such mesh.
    static std::shared_ptr<const SCollisionMesh> LoadMesh(const std::string& path);

    SColliderShape Shape() const override;
    const std::shared_ptr<const SCollisionMesh>& Mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const SCollisionMesh> mesh);

protected:
    void Awake() override;

private:
    std::shared_ptr<const SCollisionMesh> _mesh;
    bool _convex = false;
    std::string _meshPath;

    AUTHORED_FIELDS_EXTEND(CMeshCollider, CCollider, _convex, _meshPath)
};

} // namespace Platform
