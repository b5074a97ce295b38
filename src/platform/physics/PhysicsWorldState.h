#pragma once

// The world's private state, shared by the physics folder's sources: the Bullet world, the entries it holds and the
// lists reused from step to step. Only the physics folder's sources include this.

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <limits>
#include <unordered_map>

namespace Platform
{

namespace Detail
{

inline btVector3 ToBullet(vec3 v)
{
    return {v.x, v.y, v.z};
}

inline vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline btTransform ToBullet(vec3 position, quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline quat FromBullet(const btQuaternion& q)
{
    return quat(q.w(), q.x(), q.y(), q.z());
}

/// The enabled physics components of the process, in the order they were enabled.
struct SPhysicsRegistry
{
    std::vector<CCollider*> Colliders;
    std::vector<CRigidBody*> Bodies;
    std::vector<CJoint*> Joints;
    /// Colliders that joined or changed since the world last looked; all of them are looked at when bodies came or went.
    std::vector<CCollider*> ChangedColliders;
    bool BodiesChanged = false;
    std::uint64_t Version = 1;
};

SPhysicsRegistry& Registry();
CPhysicsWorld*& CurrentWorld();

/// A hit as a query collects it, before it becomes a reference.
struct SRawHit
{
    CCollider* Collider;
    float Fraction;
    vec3 Point;
    vec3 Normal;
};

/// A pair of colliders in contact during the last step.
struct SContact
{
    CRef<CCollider> A;
    CRef<CCollider> B;
    const CCollider* KeyA = nullptr;
    const CCollider* KeyB = nullptr;
    bool Trigger = false;
    vec3 Point{0, 0, 0};
    /// Pointing from B towards A.
    vec3 Normal{0, 0, 0};
    vec3 RelativeVelocity{0, 0, 0};
    float Impulse = 0;
    float Depth = std::numeric_limits<float>::max();

    bool Is(const CCollider* a, const CCollider* b) const { return (KeyA == a && KeyB == b) || (KeyA == b && KeyB == a); }
};

/// A pair of colliders either way round, and whether they touch as a trigger: what makes a contact the same from one
/// step to the next.
struct SContactPair
{
    const CCollider* Low = nullptr;
    const CCollider* High = nullptr;
    bool Trigger = false;

    SContactPair(const CCollider* a, const CCollider* b, bool trigger) : Low(std::min(a, b)), High(std::max(a, b)), Trigger(trigger) {}
    bool operator==(const SContactPair&) const = default;
};

struct SContactPairHash
{
    std::size_t operator()(const SContactPair& pair) const
    {
        std::size_t low = std::hash<const void*>{}(pair.Low);
        std::size_t high = std::hash<const void*>{}(pair.High);
        return (low * 0x9e3779b97f4a7c15ull) ^ (high + 0x7f4a7c15ull + (low << 6) + (low >> 2)) ^ static_cast<std::size_t>(pair.Trigger);
    }
};

/// Where each pair stands in a list of contacts; looked up only, never walked, so the lists keep their order.
using CContactIndex = std::unordered_map<SContactPair, std::size_t, SContactPairHash>;

/// Which overlapping pairs go on to the narrow phase: those the layers let meet, of which at least one side is a
/// dynamic body or a trigger. Two solid colliders that only their objects move (level geometry, hit zones on bones,
/// a vehicle's shell and the soldiers riding it) never push each other, so testing them would only find contacts.
/// Pairs are judged as they form; a collider or body that changes kind leaves the world and comes back.
class CPairFilter final : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
            (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0)
        {
            return false;
        }
        return CanRespond(*static_cast<const btCollisionObject*>(first->m_clientObject)) ||
               CanRespond(*static_cast<const btCollisionObject*>(second->m_clientObject));
    }

    /// A dynamic body or a trigger: something that a pair with it is tested for.
    static bool CanRespond(const btCollisionObject& object)
    {
        return !object.isStaticOrKinematicObject() || (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    }
};

struct SWorldState
{
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    CPairFilter PairFilter;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};

    /// Standalone colliders whose transform or layer changed since the world last caught up (the entries take
    /// themselves out as they go, so the lists outlive them).
    SMovedColliders Moved;
    std::vector<SColliderEntry*> MovedScratch;
    /// The layers the last step caught up: those of dynamic bodies and triggers and those that meet them. Moving
    /// standalone colliders on other layers sleep, so that the step's own passes over every active object leave them.
    LayerMask StepLayers = AllLayers;
    std::uint64_t NextColliderOrder = 0;
    std::vector<std::unique_ptr<SColliderEntry>> Colliders;
    std::vector<std::unique_ptr<SBodyEntry>> Bodies;
    std::vector<std::unique_ptr<SJointEntry>> Joints;
    std::vector<SContact> Contacts;
    // Lists reused from step to step and query to query, so that neither allocates once warm.
    std::vector<SBodyEntry*> Scratch;
    std::vector<SRawHit> Hits;
    std::vector<SRawHit> BackHits;
    std::vector<SContact> Current;
    CContactIndex CurrentIndex;
    CContactIndex KnownIndex;
    std::uint64_t LayersVersion = 0;
    bool Dirty = true;
};

constexpr float DefaultMargin = 0.04f;
/// How much larger than a moving standalone collider its box in the broad phase is made when it must move: hit zones
/// on the bones of a running soldier or of one riding a boat then leave it every few frames rather than every frame.
constexpr float FollowMargin = 0.6f;

inline int ToFilter(LayerMask mask)
{
    return static_cast<int>(mask);
}

inline vec3 NormalizedOrZero(vec3 v)
{
    float length = glm::length(v);
    return length > 1e-8f ? v / length : vec3(0);
}

inline bool IsTriggerObject(const btCollisionObject* object)
{
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
    {
        list.erase(found);
    }
}

/// Builds a collider's shape as placed (a mesh at its scale); an empty mesh builds none.
SBuiltShape BuildShape(const SPlacedShape& placed);

/// The collider that a collision object (and, within a body, the child index) stands for.
inline CCollider* ResolveCollider(const btCollisionObject* object, int childIndex)
{
    if (!object)
    {
        return nullptr;
    }
    switch (object->getUserIndex())
    {
    case ColliderTag:
        return static_cast<SColliderEntry*>(object->getUserPointer())->Collider;
    case BodyTag:
    {
        auto* body = static_cast<SBodyEntry*>(object->getUserPointer());
        if (body->Children.empty())
        {
            return nullptr;
        }
        if (childIndex >= 0 && childIndex < static_cast<int>(body->Children.size()))
        {
            return body->Children[static_cast<std::size_t>(childIndex)]->Collider;
        }
        return body->Children.front()->Collider;
    }
    default:
        return nullptr;
    }
}

} // namespace Detail
} // namespace Platform
