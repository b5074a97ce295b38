#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

#include <cstdint>
#include <vector>

namespace Platform
{

class CObject;
class CScene;

/// Triangles in world space for building a navigation mesh, each either ground to walk on or only in the way.
class CNavGeometry final
{
public:
    void AddTriangle(vec3 a, vec3 b, vec3 c, bool walkable);
    /// The solid colliders of a tree that lie on the walkable or blocking layers (triggers never count). Boxes and
    /// meshes give their faces; spheres and capsules the box around them.
    void AddColliders(const CObject& root, LayerMask walkable, LayerMask blocking = 0);
    void AddColliders(const CScene& scene, LayerMask walkable, LayerMask blocking = 0);

    const std::vector<vec3>& Vertices() const { return _vertices; }
    /// Three vertex indices a triangle.
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<bool>& Walkable() const { return _walkable; }
    std::size_t TriangleCount() const { return _walkable.size(); }
    bool IsEmpty() const { return _walkable.empty(); }
    SBounds Bounds() const;

private:
    void AddBox(vec3 center, quat rotation, vec3 half, bool walkable);

    std::vector<vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<bool> _walkable;
};

} // namespace Platform
