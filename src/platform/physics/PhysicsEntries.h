#pragma once

// What the physics world keeps for each component. Only the physics folder's sources see this; the engine's
// own types are named here, never included.

#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btStridingMeshInterface;
class btTypedConstraint;

namespace Platform
{

class CCollider;
class CRigidBody;
class CJoint;
struct SCollisionMesh;

namespace Detail
{

struct SBodyEntry;

/// What a collision object's user index says it stands for.
enum EPhysicsTag : int
{
    ColliderTag = 1,
    BodyTag = 2,
};

/// A built shape and the triangles it reads, which must outlive it.
struct SBuiltShape
{
    SBuiltShape();
    SBuiltShape(SBuiltShape&&) noexcept;
    SBuiltShape& operator=(SBuiltShape&&) noexcept;
    ~SBuiltShape();

    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btStridingMeshInterface> Triangles;
    std::shared_ptr<const SCollisionMesh> Mesh;
    /// Volume, for placing a body's centre of mass among its colliders.
    float Volume = 0;
};

enum class EColliderPlace
{
    Detached,
    Standalone,
    InBody,
};

struct SColliderEntry;

/// The layer's bit, or none for a number past the last layer.
constexpr LayerMask LayerBit(int layer)
{
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

/// Where a query can meet colliders: within `Radius` of the segment from `From` to `To` (a ray, a swept sphere, or a
/// point for an overlap).
struct SQueryReach
{
    vec3 From{0};
    vec3 To{0};
    float Radius = 0;
};

/// The point of the segment from a to b nearest to a point.
inline vec3 ClosestOnSegment(vec3 point, vec3 a, vec3 b)
{
    vec3 ab = b - a;
    float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= 0)
    {
        return a;
    }
    float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

/// Waiting colliders whose centre is known where their object stands now, filed by the square of ground (X and Z)
/// that the centre lies in, so that a query looks only at those in the squares within its reach: a level's hit zones
/// number in the thousands, and most of them stand still while a bullet's rays pass far from them. A filed collider
/// leaves its square as soon as it moves or changes layer.
class CReachGrid
{
public:
    static constexpr float CellSize = 4.0f;
    /// A collider whose shape reaches farther is not filed: every query would have to look that much wider.
    static constexpr float MaxFiledReach = 2.0f;

    /// Files a collider whose ReachCenter is that of its transform's present version; false when it cannot be filed
    /// (a shape that reaches far, or a centre far out).
    bool File(SColliderEntry& entry, LayerMask layers);
    void Unfile(SColliderEntry& entry);
    /// Takes out into `out` the filed colliders on the layers that may lie within the reach (anywhere, with none).
    void Take(const SQueryReach* reach, LayerMask layers, std::vector<SColliderEntry*>& out);
    /// Every layer a filed collider was filed under.
    LayerMask Layers() const { return _layers; }

private:
    void TakeCell(std::vector<SColliderEntry*>& cell, LayerMask layers, std::vector<SColliderEntry*>& out);

    std::unordered_map<std::int64_t, std::vector<SColliderEntry*>> _cells;
    std::size_t _count = 0;
    /// The layers and the farthest reach of the filed colliders, kept until the grid is empty again.
    LayerMask _layers = 0;
    float _reach = 0;
};

/// Standalone colliders whose transform or layer changed since the world last caught up with them. A query catches up
/// only those on its layers and within its reach; the others wait, in `Filed` where their centre is known, else in
/// `Deferred`, and `DeferredLayers` holds every layer that those in `Deferred` were filed under or have been on since,
/// so that a query on none of them passes them by without a look.
struct SMovedColliders
{
    /// Sets a collider aside that the query cannot meet: in the grid when its centre was worked out for where it
    /// stands now, else in the list.
    void Defer(SColliderEntry& entry, LayerMask layers, bool centerKnown);

    std::vector<SColliderEntry*> Fresh;
    std::vector<SColliderEntry*> Deferred;
    LayerMask DeferredLayers = 0;
    CReachGrid Filed;
};

/// A collider as the world holds it. A standalone one follows its object's transform: a change queues it in `Moved`, so
/// that catching up before a query looks only at what moved since the last one.
struct SColliderEntry final : ITransformFollower
{
    SColliderEntry(CCollider& collider, std::uint64_t order, SMovedColliders& moved);
    ~SColliderEntry();

    void OnFollowedChanged() override;
    void Follow();
    void StopFollowing();

    CCollider* Collider;
    /// Entries are caught up in the order they were made, as the world's list holds them.
    std::uint64_t Order;
    SMovedColliders* Moved;
    bool Following = false;
    bool Queued = false;
    /// Queued among the deferred ones, in the list or in the grid.
    bool Deferred = false;
    /// In the grid: its square (kept after it leaves, as it is often filed in the same one again), its place in the
    /// square's list and the layers it was filed under.
    bool Filed = false;
    std::int64_t Cell = 0;
    std::vector<SColliderEntry*>* CellList = nullptr;
    std::size_t CellSlot = 0;
    LayerMask FiledLayers = 0;
    SBuiltShape Shape;
    EColliderPlace Place = EColliderPlace::Detached;
    SBodyEntry* Body = nullptr;
    int ChildIndex = -1;
    /// The collision object of a collider that belongs to no body.
    std::unique_ptr<btRigidBody> Object;
    std::uint64_t ShapeVersion = 0;
    std::uint64_t TransformVersion = 0;
    vec3 Scale{1, 1, 1};
    /// How far from its centre any part of its built shape lies, the margin included: a query that passes farther
    /// from where the centre now stands cannot meet it.
    float Reach = 0;
    /// Where its centre stood at the transform version last judged against a query's reach, so that the queries of
    /// one frame work it out once.
    vec3 ReachCenter{0};
    std::uint64_t ReachVersion = 0;
    int Layer = 0;
    bool Trigger = false;
    /// Moved since it was built, so it is kinematic.
    bool Moving = false;
};

struct SBodyEntry
{
    explicit SBodyEntry(CRigidBody& body);
    ~SBodyEntry();

    CRigidBody* Body;
    std::unique_ptr<btRigidBody> Rigid;
    std::unique_ptr<btCompoundShape> Compound;
    std::vector<SColliderEntry*> Children;
    /// The centre of mass in the object's space, unscaled.
    vec3 MassCenter{0, 0, 0};
    std::uint64_t SettingsVersion = 0;
    /// The object's transform version after the world last wrote or read it.
    std::uint64_t WrittenVersion = 0;
    int Layer = 0;
    int Depth = 0;
    bool Dirty = true;
    bool InWorld = false;
};

struct SJointEntry
{
    explicit SJointEntry(CJoint& joint);
    ~SJointEntry();

    CJoint* Joint;
    std::unique_ptr<btTypedConstraint> Constraint;
    SBodyEntry* A = nullptr;
    SBodyEntry* B = nullptr;
    std::uint64_t SettingsVersion = 0;
};

} // namespace Detail
} // namespace Platform
