/*
 * Gathers colliders into one flat list of world-space triangles for the navigation build. A scene
 * is walked root by root, each collider is reduced to a box or its mesh faces, and every shape
 * ends in AddTriangle, which keeps the three parallel arrays in step.
 */
#include "platform/navigation/NavGeometry.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace Platform
{

void CNavGeometry::AddTriangle(vec3 a, vec3 b, vec3 c, bool walkable)
{
    // Vertices are not shared between triangles, so triangle t owns indices 3t to 3t + 2 and entry
    // t of _walkable.
    int first = static_cast<int>(_vertices.size());
    _vertices.push_back(a);
    _vertices.push_back(b);
    _vertices.push_back(c);
    _triangles.push_back(first);
    _triangles.push_back(first + 1);
    _triangles.push_back(first + 2);
    _walkable.push_back(walkable);
}

void CNavGeometry::AddBox(vec3 center, quat rotation, vec3 half, bool walkable)
{
    vec3 corners[8];
    for (int i = 0; i < 8; ++i)
    {
        // The bits of i pick the sign on X, Y and Z: corner 5 is (+x, -y, +z).
        vec3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        corners[i] = center + rotation * local;
    }
    // Each row goes round the edge of its face, so cutting from the first corner to the third
    // gives two triangles that cover it.
    static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : faces)
    {
        AddTriangle(corners[face[0]], corners[face[1]], corners[face[2]], walkable);
        AddTriangle(corners[face[0]], corners[face[2]], corners[face[3]], walkable);
    }
}

void CNavGeometry::AddColliders(const CObject& root, LayerMask walkable, LayerMask blocking)
{
    for (CCollider* collider : root.GetComponentsInChildren<CCollider>())
    {
        LayerMask layer = CPhysicsLayers::Bit(collider->Object().Layer());
        if (collider->IsTrigger() || !collider->IsActiveAndEnabled() || !(layer & (walkable | blocking)))
        {
            continue;
        }
        // A layer in both masks counts as walkable.
        bool ground = (layer & walkable) != 0;
        SPlacedShape placed = collider->Placed();
        const SColliderShape& shape = placed.Shape;
        switch (shape.Kind)
        {
        case EColliderShape::Box:
            AddBox(placed.Position, placed.Rotation, shape.Size * 0.5f, ground);
            break;
        case EColliderShape::Sphere:
            AddBox(placed.Position, placed.Rotation, vec3(shape.Radius), ground);
            break;
        case EColliderShape::Capsule:
        {
            vec3 half(shape.Radius);
            // Height spans the capsule from end to end; one shorter than its diameter keeps the
            // radius. Radius 0.5 with height 2 gives a half-length of 1, with height 0.6 it gives
            // 0.5.
            half[static_cast<int>(shape.Axis)] = std::max(shape.Radius, shape.Height * 0.5f);
            AddBox(placed.Position, placed.Rotation, half, ground);
            break;
        }
        case EColliderShape::Mesh:
        {
            if (!shape.Mesh)
            {
                break;
            }
            const auto& vertices = shape.Mesh->Vertices;
            const auto& indices = shape.Mesh->Indices;
            auto world = [&](std::uint32_t index) { return placed.Position + placed.Rotation * (vertices.at(index) * placed.MeshScale); };
            // Leftover indices that do not fill a triangle are dropped: 7 indices give two
            // triangles.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            {
                AddTriangle(world(indices[i]), world(indices[i + 1]), world(indices[i + 2]), ground);
            }
            break;
        }
        }
    }
}

void CNavGeometry::AddColliders(const CScene& scene, LayerMask walkable, LayerMask blocking)
{
    for (CObject* root : scene.Roots())
    {
        AddColliders(*root, walkable, blocking);
    }
}

SBounds CNavGeometry::Bounds() const
{
    // No geometry gives a zero-sized box at the origin; front() below needs at least one vertex.
    if (_vertices.empty())
    {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the box unless the geometry reaches it.
    vec3 min = _vertices.front();
    vec3 max = _vertices.front();
    for (vec3 vertex : _vertices)
    {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return SBounds((min + max) * 0.5f, max - min);
}

} // namespace Platform
