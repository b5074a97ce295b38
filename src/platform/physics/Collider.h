#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform
{

class CRigidBody;

namespace Detail
{
struct SColliderEntry;
}

/// The kinds of shape a collider can have.
enum class EColliderShape
{
    Box,
    Sphere,
    Capsule,
    Mesh,
};
ENUM_NAMES(EColliderShape, Box, Sphere, Capsule, Mesh)

/// An axis of the collider's own object, along which a capsule lies.
enum class EColliderAxis
{
    X,
    Y,
    Z,
};
ENUM_NAMES(EColliderAxis, X, Y, Z)

/// Triangles of level geometry in the object's own space, shared by every collider built from one mesh.
struct SCollisionMesh
{
    std::vector<vec3> Vertices;
    /// Three indices a triangle.
    std::vector<std::uint32_t> Indices;
};

/// What the physics world builds for a collider, in the collider's own space, before its object's scale.
struct SColliderShape
{
    EColliderShape Kind = EColliderShape::Box;
    vec3 Size{1, 1, 1};
    float Radius = 0.5f;
    float Height = 2.0f;
    EColliderAxis Axis = EColliderAxis::Y;
    std::shared_ptr<const SCollisionMesh> Mesh;
    /// A mesh collider wrapped in its convex hull, which moving bodies can carry.
    bool Convex = false;
};

/// A collider's shape as it stands in the world: its sizes with the object's scale applied (a mesh keeps its scale
/// apart) and the pose of its centre.
struct SPlacedShape
{
    SColliderShape Shape;
    vec3 MeshScale{1, 1, 1};
    vec3 Position{0, 0, 0};
    quat Rotation{1, 0, 0, 0};
};

/// A solid or trigger shape that follows its object's transform. With a rigid body on its object or an ancestor it is
/// part of that body; without one it is static, and moves as a kinematic object when its object moves (a bone, a door).
/// Triggers never push anything: they report what enters, stays in and leaves them.
class CCollider : public CComponent
{
public:
    ~CCollider() override;

    virtual SColliderShape Shape() const = 0;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    vec3 Center() const { return _center; }
    void SetCenter(vec3 center);
    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }

    /// The rigid body that carries this collider once the world has built it, else unset.
    CRef<CRigidBody> AttachedBody() const;
    /// The box in world space that holds the collider.
    SBounds WorldBounds() const;
    /// The point of the collider nearest to a world point (the point itself when inside). Mesh colliders answer
    /// with their world bounds.
    vec3 ClosestPoint(vec3 point) const;

    /// The shape with its object's scale, at its centre's world pose.
    SPlacedShape Placed() const;
    /// Bumped by every change to the shape, so the world rebuilds it.
    std::uint64_t ShapeVersion() const { return _shapeVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();
    /// Sets a field the shape is built from and has the world rebuild the shape.
    template <class T>
    void ChangeShape(T& field, std::type_identity_t<T> value)
    {
        field = std::move(value);
        ShapeChanged();
    }

    vec3 _center{0, 0, 0};
    bool _trigger = false;
    float _friction = 0.6f;
    float _bounciness = 0.0f;

private:
    friend class CPhysicsWorld;
    Detail::SColliderEntry* _entry = nullptr;
    std::uint64_t _shapeVersion = 1;

    AUTHORED_FIELDS(CCollider, _center, _trigger, _friction, _bounciness)
};

} // namespace Platform
