#include "platform/physics/PhysicsWorld.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Sort.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>
#include <unordered_map>

namespace Platform
{

namespace Detail
{

btVector3 ToBullet(vec3 v)
{
    return {v.x, v.y, v.z};
}

vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(vec3 position, quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

quat FromBullet(const btQuaternion& q)
{
    return quat(q.w(), q.x(), q.y(), q.z());
}

SBuiltShape::SBuiltShape() = default;
SBuiltShape::SBuiltShape(SBuiltShape&&) noexcept = default;
SBuiltShape& SBuiltShape::operator=(SBuiltShape&&) noexcept = default;
SBuiltShape::~SBuiltShape()
{
    // The shape reads the triangles, so it goes first.
    Shape.reset();
    Triangles.reset();
}

SColliderEntry::SColliderEntry(CCollider& collider, std::uint64_t order, std::vector<SColliderEntry*>& moved)
    : Collider(&collider), Order(order), Moved(&moved)
{
}

SColliderEntry::~SColliderEntry()
{
    StopFollowing();
}

void SColliderEntry::OnFollowedChanged()
{
    if (!Queued)
    {
        Queued = true;
        Moved->push_back(this);
    }
}

void SColliderEntry::Follow()
{
    if (!Following)
    {
        Collider->Object().Transform().AddFollower(*this);
        Following = true;
    }
}

void SColliderEntry::StopFollowing()
{
    if (Following)
    {
        Collider->Object().Transform().RemoveFollower(*this);
        Following = false;
    }
    if (Queued)
    {
        std::erase(*Moved, this);
        Queued = false;
    }
}
SBodyEntry::SBodyEntry(CRigidBody& body) : Body(&body) {}
SBodyEntry::~SBodyEntry() = default;
SJointEntry::SJointEntry(CJoint& joint) : Joint(&joint) {}
SJointEntry::~SJointEntry() = default;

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

SPhysicsRegistry& Registry()
{
    static SPhysicsRegistry registry;
    return registry;
}

CPhysicsWorld*& CurrentWorld()
{
    static CPhysicsWorld* current = nullptr;
    return current;
}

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

private:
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
    /// themselves out as they go, so the list outlives them).
    std::vector<SColliderEntry*> Moved;
    std::vector<SColliderEntry*> MovedScratch;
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

namespace
{

constexpr float DefaultMargin = 0.04f;
constexpr float HullMargin = 0.005f;
/// Solid colliders this close count as touching, so a body at rest does not flicker in and out of contact.
constexpr float TouchDistance = 0.01f;

int ToFilter(LayerMask mask)
{
    return static_cast<int>(mask);
}

float Pi()
{
    return 3.14159265358979f;
}

SBuiltShape BuildShape(const SPlacedShape& placed)
{
    SBuiltShape built;
    const SColliderShape& shape = placed.Shape;
    switch (shape.Kind)
    {
    case EColliderShape::Box:
    {
        vec3 half = glm::max(shape.Size * 0.5f, vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Thin cover would otherwise have a margin thicker than itself.
        box->setMargin(std::min(DefaultMargin, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
        built.Volume = shape.Size.x * shape.Size.y * shape.Size.z;
        built.Shape = std::move(box);
        break;
    }
    case EColliderShape::Sphere:
    {
        float radius = std::max(shape.Radius, 1e-4f);
        built.Shape = std::make_unique<btSphereShape>(radius);
        built.Volume = 4.0f / 3.0f * Pi() * radius * radius * radius;
        break;
    }
    case EColliderShape::Capsule:
    {
        float radius = std::max(shape.Radius, 1e-4f);
        float cylinder = std::max(0.0f, shape.Height - 2.0f * radius);
        switch (shape.Axis)
        {
        case EColliderAxis::X:
            built.Shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            break;
        case EColliderAxis::Y:
            built.Shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        case EColliderAxis::Z:
            built.Shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        built.Volume = Pi() * radius * radius * cylinder + 4.0f / 3.0f * Pi() * radius * radius * radius;
        break;
    }
    case EColliderShape::Mesh:
    {
        const auto& mesh = shape.Mesh;
        if (!mesh || mesh->Vertices.empty() || mesh->Indices.size() < 3)
        {
            return built;
        }
        built.Mesh = mesh;
        vec3 min(std::numeric_limits<float>::max());
        vec3 max(std::numeric_limits<float>::lowest());
        for (vec3 vertex : mesh->Vertices)
        {
            min = glm::min(min, vertex * placed.MeshScale);
            max = glm::max(max, vertex * placed.MeshScale);
        }
        vec3 size = max - min;
        built.Volume = size.x * size.y * size.z;
        if (shape.Convex)
        {
            auto hull = std::make_unique<btConvexHullShape>(&mesh->Vertices[0].x, static_cast<int>(mesh->Vertices.size()), sizeof(vec3));
            hull->setMargin(HullMargin);
            hull->setLocalScaling(ToBullet(placed.MeshScale));
            built.Shape = std::move(hull);
        }
        else
        {
            for (std::uint32_t index : mesh->Indices)
            {
                if (index >= mesh->Vertices.size())
                {
                    throw CReferenceError("collision mesh index " + std::to_string(index) + " is past its " +
                                          std::to_string(mesh->Vertices.size()) + " vertices");
                }
            }
            // Bullet reads the shared arrays in place and never writes them.
            auto triangles = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->Indices.size() / 3), reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->Indices.data())),
                static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh->Vertices.size()),
                const_cast<btScalar*>(&mesh->Vertices[0].x), static_cast<int>(sizeof(vec3)));
            auto triangleShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            triangleShape->setLocalScaling(ToBullet(placed.MeshScale));
            built.Triangles = std::move(triangles);
            built.Shape = std::move(triangleShape);
        }
        break;
    }
    }
    return built;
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

template <class T>
std::unique_ptr<T> TakeEntry(std::vector<std::unique_ptr<T>>& list, T* entry)
{
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (it->get() == entry)
        {
            auto taken = std::move(*it);
            list.erase(it);
            return taken;
        }
    }
    return nullptr;
}

int DepthOf(const CObject& object)
{
    int depth = 0;
    for (const CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        ++depth;
    }
    return depth;
}

/// The collider that a collision object (and, within a body, the child index) stands for.
CCollider* ResolveCollider(const btCollisionObject* object, int childIndex)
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

bool IsTriggerObject(const btCollisionObject* object)
{
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

/// What every query lets through: our own objects on the asked layers, triggers only when asked.
struct SQueryFilter
{
    LayerMask Mask = AllLayers;
    ETriggerQuery Triggers = ETriggerQuery::Ignore;

    bool AcceptsProxy(const btBroadphaseProxy* proxy) const
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        int tag = object->getUserIndex();
        if (tag != ColliderTag && tag != BodyTag)
        {
            return false;
        }
        if (Triggers == ETriggerQuery::Ignore && IsTriggerObject(object))
        {
            return false;
        }
        if (tag == BodyTag)
        {
            // A body's colliders may lie on other layers than the body; they are tested one by one.
            return true;
        }
        return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & Mask) != 0;
    }
    bool AcceptsCollider(const CCollider* collider) const
    {
        return collider && (CPhysicsLayers::Bit(collider->Object().Layer()) & Mask) != 0;
    }
};

class CRayCollector final : public btCollisionWorld::RayResultCallback
{
public:
    CRayCollector(SQueryFilter filter, bool all, std::vector<SRawHit>& hits, vec3 from, vec3 to)
        : _filter(filter), _all(all), _hits(hits), _from(from), _to(to)
    {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        CCollider* collider = ResolveCollider(result.m_collisionObject, child);
        if (!_filter.AcceptsCollider(collider))
        {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        float fraction = result.m_hitFraction;
        vec3 normalOut = FromBullet(normal);
        if (glm::length(normalOut) > 0)
        {
            normalOut = glm::normalize(normalOut);
        }
        SRawHit hit{collider, fraction, _from + (_to - _from) * fraction, normalOut};
        m_collisionObject = result.m_collisionObject;
        if (_all)
        {
            _hits.push_back(hit);
            return m_closestHitFraction;
        }
        _hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

private:
    SQueryFilter _filter;
    bool _all;
    std::vector<SRawHit>& _hits;
    vec3 _from;
    vec3 _to;
};

class CSweepCollector final : public btCollisionWorld::ConvexResultCallback
{
public:
    CSweepCollector(SQueryFilter filter, bool all, std::vector<SRawHit>& hits) : _filter(filter), _all(all), _hits(hits)
    {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        CCollider* collider = ResolveCollider(result.m_hitCollisionObject, child);
        if (!_filter.AcceptsCollider(collider))
        {
            return m_closestHitFraction;
        }
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        vec3 normalOut = FromBullet(normal);
        if (glm::length(normalOut) > 0)
        {
            normalOut = glm::normalize(normalOut);
        }
        SRawHit hit{collider, result.m_hitFraction, FromBullet(result.m_hitPointLocal), normalOut};
        if (_all)
        {
            // Several parts of one collider (triangles of a mesh) report apart; keep the nearest.
            for (auto& kept : _hits)
            {
                if (kept.Collider == collider)
                {
                    if (hit.Fraction < kept.Fraction)
                    {
                        kept = hit;
                    }
                    return m_closestHitFraction;
                }
            }
            _hits.push_back(hit);
            return m_closestHitFraction;
        }
        _hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

private:
    SQueryFilter _filter;
    bool _all;
    std::vector<SRawHit>& _hits;
};

class COverlapCollector final : public btCollisionWorld::ContactResultCallback
{
public:
    COverlapCollector(SQueryFilter filter, const btCollisionObject& query, std::vector<CRef<CCollider>>& found)
        : _filter(filter), _query(query), _found(found)
    {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        if (point.getDistance() > 0)
        {
            return 0;
        }
        bool queryFirst = first->getCollisionObject() == &_query;
        const btCollisionObject* other = queryFirst ? second->getCollisionObject() : first->getCollisionObject();
        CCollider* collider = ResolveCollider(other, queryFirst ? secondIndex : firstIndex);
        if (!_filter.AcceptsCollider(collider))
        {
            return 0;
        }
        for (const auto& kept : _found)
        {
            if (kept.Get() == collider)
            {
                return 0;
            }
        }
        _found.emplace_back(collider);
        return 0;
    }

private:
    SQueryFilter _filter;
    const btCollisionObject& _query;
    std::vector<CRef<CCollider>>& _found;
};

class CPenetrationCollector final : public btCollisionWorld::ContactResultCallback
{
public:
    explicit CPenetrationCollector(const btCollisionObject& moving) : _moving(moving) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int, const btCollisionObjectWrapper*, int,
                             int) override
    {
        float depth = -point.getDistance();
        if (depth > 0 && (!Found || depth > Found->Distance))
        {
            // The normal points from the second object towards the first.
            vec3 normal = FromBullet(point.m_normalWorldOnB);
            Found = SPenetration{first->getCollisionObject() == &_moving ? normal : -normal, depth};
        }
        return 0;
    }

    std::optional<SPenetration> Found;

private:
    const btCollisionObject& _moving;
};

vec3 NormalizedOrZero(vec3 v)
{
    float length = glm::length(v);
    return length > 1e-8f ? v / length : vec3(0);
}

template <class TListener, class F>
void TellObject(CObject* object, F&& call)
{
    if (!object || object->IsDestroyed())
    {
        return;
    }
    // A copy, as listeners may add or destroy components.
    std::vector<CRef<CComponent>> components;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    {
        components.emplace_back(&object->ComponentAt(i));
    }
    for (const auto& component : components)
    {
        if (auto* listener = dynamic_cast<TListener*>(component.Get()); listener && component->IsActiveAndEnabled())
        {
            try
            {
                call(*listener);
            }
            catch (...)
            {
                LogCurrentException("physics callback");
            }
        }
    }
}

/// The objects that hear about a collider's contacts: its own, and its body's when that is another.
std::pair<CObject*, CObject*> ListenersOf(const CCollider& collider)
{
    CObject* own = &collider.Object();
    CRef<CRigidBody> body = collider.AttachedBody();
    CObject* bodyObject = body ? &body->Object() : nullptr;
    return {own, bodyObject == own ? nullptr : bodyObject};
}

} // namespace
} // namespace Detail

using namespace Detail;

CObject& SRaycastHit::Object() const
{
    return Collider->Object();
}

CRef<CRigidBody> SRaycastHit::Body() const
{
    return Collider ? Collider->AttachedBody() : CRef<CRigidBody>();
}

CPhysicsWorld::CPhysicsWorld(SPhysicsSettings settings) : _settings(settings), _state(std::make_unique<SWorldState>())
{
    if (CurrentWorld())
    {
        throw CReferenceError("a physics world exists already");
    }
    CurrentWorld() = this;
    _state->World.setGravity(ToBullet(_settings.Gravity));
    _state->Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_state->PairFilter);
}

CPhysicsWorld::CPhysicsWorld(CFrameLoop& loop, SPhysicsSettings settings) : CPhysicsWorld(settings)
{
    CScheduler* scheduler = &loop.Scheduler();
    loop.AddPhaseWork(EFramePhase::Physics, *this, [this, scheduler] { Advance(scheduler->DeltaTime()); });
}

CPhysicsWorld::~CPhysicsWorld()
{
    Lifetime().End();
    auto& world = _state->World;
    for (auto& joint : _state->Joints)
    {
        DestroyConstraint(*joint);
        joint->Joint->_entry = nullptr;
    }
    for (auto& collider : _state->Colliders)
    {
        if (collider->Object)
        {
            world.removeRigidBody(collider->Object.get());
        }
        collider->Collider->_entry = nullptr;
    }
    for (auto& body : _state->Bodies)
    {
        if (body->InWorld)
        {
            world.removeRigidBody(body->Rigid.get());
        }
        body->Body->_entry = nullptr;
    }
    _state->Joints.clear();
    _state->Bodies.clear();
    _state->Colliders.clear();
    CurrentWorld() = nullptr;
}

CPhysicsWorld& CPhysicsWorld::Current()
{
    if (!CurrentWorld())
    {
        throw CReferenceError("no physics world exists");
    }
    return *CurrentWorld();
}

bool CPhysicsWorld::HasCurrent()
{
    return CurrentWorld() != nullptr;
}

// Registry.

void CPhysicsWorld::Enlist(CCollider& collider)
{
    auto& registry = Registry();
    if (std::find(registry.Colliders.begin(), registry.Colliders.end(), &collider) == registry.Colliders.end())
    {
        registry.Colliders.push_back(&collider);
    }
    Touch(collider);
}

void CPhysicsWorld::Enlist(CRigidBody& body)
{
    auto& registry = Registry();
    if (std::find(registry.Bodies.begin(), registry.Bodies.end(), &body) == registry.Bodies.end())
    {
        registry.Bodies.push_back(&body);
        registry.BodiesChanged = true;
        ++registry.Version;
    }
}

void CPhysicsWorld::Enlist(CJoint& joint)
{
    auto& registry = Registry();
    if (std::find(registry.Joints.begin(), registry.Joints.end(), &joint) == registry.Joints.end())
    {
        registry.Joints.push_back(&joint);
        ++registry.Version;
    }
}

void CPhysicsWorld::Delist(CCollider& collider)
{
    EraseOne(Registry().Colliders, &collider);
    EraseOne(Registry().ChangedColliders, &collider);
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(collider);
    }
}

void CPhysicsWorld::Delist(CRigidBody& body)
{
    EraseOne(Registry().Bodies, &body);
    Registry().BodiesChanged = true;
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(body);
    }
}

void CPhysicsWorld::Delist(CJoint& joint)
{
    EraseOne(Registry().Joints, &joint);
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(joint);
    }
}

void CPhysicsWorld::Touch()
{
    ++Registry().Version;
}

void CPhysicsWorld::Touch(CCollider& collider)
{
    auto& changed = Registry().ChangedColliders;
    if (std::find(changed.begin(), changed.end(), &collider) == changed.end())
    {
        changed.push_back(&collider);
    }
    ++Registry().Version;
}

// Removal happens at once: the component's memory may go before the next step.

void CPhysicsWorld::Remove(CCollider& collider)
{
    SColliderEntry* entry = collider._entry;
    if (!entry)
    {
        return;
    }
    SBodyEntry* body = entry->Body;
    Detach(*entry);
    std::erase_if(_state->Contacts, [&](const SContact& contact) { return contact.KeyA == &collider || contact.KeyB == &collider; });
    collider._entry = nullptr;
    TakeEntry(_state->Colliders, entry);
    if (body)
    {
        RebuildBodies({body});
    }
}

void CPhysicsWorld::Remove(CRigidBody& body)
{
    SBodyEntry* entry = body._entry;
    if (!entry)
    {
        return;
    }
    for (auto& joint : _state->Joints)
    {
        if (joint->A == entry || joint->B == entry)
        {
            DestroyConstraint(*joint);
        }
    }
    if (entry->InWorld)
    {
        _state->World.removeRigidBody(entry->Rigid.get());
        entry->InWorld = false;
    }
    for (SColliderEntry* child : entry->Children)
    {
        child->Place = EColliderPlace::Detached;
        child->Body = nullptr;
        child->ChildIndex = -1;
    }
    body._entry = nullptr;
    TakeEntry(_state->Bodies, entry);
    _state->Dirty = true;
}

void CPhysicsWorld::Remove(CJoint& joint)
{
    SJointEntry* entry = joint._entry;
    if (!entry)
    {
        return;
    }
    DestroyConstraint(*entry);
    joint._entry = nullptr;
    TakeEntry(_state->Joints, entry);
}

// Building.

SBodyEntry* CPhysicsWorld::BodyFor(const CCollider& collider) const
{
    if (collider.IsTrigger())
    {
        return nullptr;
    }
    for (const CObject* object = &collider.Object(); object; object = object->Parent())
    {
        if (CRigidBody* body = object->GetComponent<CRigidBody>(); body && body->_entry)
        {
            return body->_entry;
        }
    }
    return nullptr;
}

void CPhysicsWorld::Detach(SColliderEntry& entry)
{
    if (entry.Place == EColliderPlace::Standalone)
    {
        _state->World.removeRigidBody(entry.Object.get());
        entry.Object.reset();
        entry.StopFollowing();
    }
    else if (entry.Place == EColliderPlace::InBody && entry.Body)
    {
        EraseOne(entry.Body->Children, &entry);
        entry.Body->Dirty = true;
    }
    entry.Place = EColliderPlace::Detached;
    entry.Body = nullptr;
    entry.ChildIndex = -1;
}

void CPhysicsWorld::Attach(SColliderEntry& entry, SBodyEntry* body)
{
    CCollider& collider = *entry.Collider;
    if (!entry.Shape.Shape)
    {
        return;
    }
    if (body)
    {
        entry.Place = EColliderPlace::InBody;
        entry.Body = body;
        body->Children.push_back(&entry);
        body->Dirty = true;
        return;
    }
    SPlacedShape placed = collider.Placed();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, entry.Shape.Shape.get(), btVector3(0, 0, 0));
    info.m_friction = collider.Friction();
    info.m_restitution = collider.Bounciness();
    info.m_startWorldTransform = ToBullet(placed.Position, placed.Rotation);
    entry.Object = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *entry.Object;
    object.setUserPointer(&entry);
    object.setUserIndex(ColliderTag);
    entry.Trigger = collider.IsTrigger();
    if (entry.Trigger)
    {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (entry.Moving)
    {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    }
    entry.Layer = collider.Object().Layer();
    _state->World.addRigidBody(&object, ToFilter(CPhysicsLayers::Bit(entry.Layer)), ToFilter(CPhysicsLayers::CollisionMask(entry.Layer)));
    entry.TransformVersion = collider.Object().Transform().Version();
    entry.Place = EColliderPlace::Standalone;
    entry.Follow();
}

void CPhysicsWorld::RebuildBodies(const std::vector<SBodyEntry*>& bodies)
{
    std::vector<SJointEntry*> rejoin;
    for (auto& joint : _state->Joints)
    {
        for (SBodyEntry* body : bodies)
        {
            if (joint->Constraint && (joint->A == body || joint->B == body))
            {
                DestroyConstraint(*joint);
                rejoin.push_back(joint.get());
                break;
            }
        }
    }
    for (SBodyEntry* body : bodies)
    {
        RebuildBody(*body);
    }
    for (SJointEntry* joint : rejoin)
    {
        CreateConstraint(*joint);
    }
}

void CPhysicsWorld::RebuildBody(SBodyEntry& entry)
{
    CRigidBody& body = *entry.Body;
    CObject& object = body.Object();
    auto& world = _state->World;
    bool wasKinematic = entry.Rigid && entry.Rigid->isKinematicObject();
    btVector3 keptVelocity = entry.Rigid ? entry.Rigid->getLinearVelocity() : ToBullet(body._pendingVelocity);
    btVector3 keptSpin = entry.Rigid ? entry.Rigid->getAngularVelocity() : ToBullet(body._pendingAngularVelocity);
    if (entry.InWorld)
    {
        world.removeRigidBody(entry.Rigid.get());
        entry.InWorld = false;
    }
    entry.Rigid.reset();
    entry.Compound.reset();
    entry.Dirty = false;
    entry.SettingsVersion = body._settingsVersion;
    entry.Depth = DepthOf(object);
    if (entry.Children.empty())
    {
        // A body with nothing to collide waits for a collider.
        return;
    }

    vec3 origin = object.Transform().Position();
    quat rotation = object.Transform().Rotation();
    quat toLocal = glm::inverse(rotation);
    struct SChildPose
    {
        vec3 Position;
        quat Rotation;
    };
    std::vector<SChildPose> poses;
    vec3 weighted(0);
    float volume = 0;
    for (SColliderEntry* child : entry.Children)
    {
        SPlacedShape placed = child->Collider->Placed();
        SChildPose pose{toLocal * (placed.Position - origin), toLocal * placed.Rotation};
        poses.push_back(pose);
        weighted += pose.Position * child->Shape.Volume;
        volume += child->Shape.Volume;
    }
    entry.MassCenter = volume > 0 ? weighted / volume : poses.front().Position;

    entry.Compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.Children.size()));
    for (std::size_t i = 0; i < entry.Children.size(); ++i)
    {
        entry.Compound->addChildShape(ToBullet(poses[i].Position - entry.MassCenter, poses[i].Rotation),
                                      entry.Children[i]->Shape.Shape.get());
        entry.Children[i]->ChildIndex = static_cast<int>(i);
    }

    bool kinematic = body.IsKinematic();
    float mass = kinematic ? 0.0f : std::max(body.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0)
    {
        entry.Compound->calculateLocalInertia(mass, inertia);
    }
    const CCollider& first = *entry.Children.front()->Collider;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.Compound.get(), inertia);
    info.m_friction = first.Friction();
    info.m_restitution = first.Bounciness();
    // Drag slows a body as 1 / (1 + drag * dt) a step would; Bullet's damping is a share lost a second.
    info.m_linearDamping = 1.0f - std::exp(-std::max(0.0f, body.Drag()));
    info.m_angularDamping = 1.0f - std::exp(-std::max(0.0f, body.AngularDrag()));
    info.m_startWorldTransform = ToBullet(origin + rotation * entry.MassCenter, rotation);
    entry.Rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *entry.Rigid;
    rigid.setUserPointer(&entry);
    rigid.setUserIndex(BodyTag);
    if (kinematic)
    {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setActivationState(DISABLE_DEACTIVATION);
    }
    if (!body.UsesGravity())
    {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    entry.Layer = object.Layer();
    world.addRigidBody(&rigid, ToFilter(CPhysicsLayers::Bit(entry.Layer)), ToFilter(CPhysicsLayers::CollisionMask(entry.Layer)));
    entry.InWorld = true;
    if (!kinematic)
    {
        // A body that turns dynamic starts at rest; one rebuilt for another reason keeps its motion.
        bool keep = !wasKinematic;
        rigid.setLinearVelocity(body._velocityPending ? ToBullet(body._pendingVelocity) : keep ? keptVelocity : btVector3(0, 0, 0));
        rigid.setAngularVelocity(body._spinPending ? ToBullet(body._pendingAngularVelocity) : keep ? keptSpin : btVector3(0, 0, 0));
        for (const auto& pending : body._pendingImpulses)
        {
            if (pending.AtPoint)
            {
                rigid.applyImpulse(ToBullet(pending.Impulse), ToBullet(pending.Point) - rigid.getCenterOfMassPosition());
            }
            else
            {
                rigid.applyCentralImpulse(ToBullet(pending.Impulse));
            }
        }
    }
    body._pendingImpulses.clear();
    body._velocityPending = false;
    body._spinPending = false;
    entry.WrittenVersion = object.Transform().Version();
}

void CPhysicsWorld::DestroyConstraint(SJointEntry& entry)
{
    if (entry.Constraint)
    {
        _state->World.removeConstraint(entry.Constraint.get());
        entry.Constraint.reset();
    }
    entry.A = nullptr;
    entry.B = nullptr;
}

void CPhysicsWorld::CreateConstraint(SJointEntry& entry)
{
    DestroyConstraint(entry);
    CJoint& joint = *entry.Joint;
    entry.SettingsVersion = joint._settingsVersion;
    CRigidBody* own = joint.Object().GetComponent<CRigidBody>();
    SBodyEntry* a = own ? own->_entry : nullptr;
    if (!a || !a->InWorld)
    {
        return;
    }
    SBodyEntry* b = nullptr;
    if (joint.ConnectedBody().IsSet())
    {
        CRigidBody* connected = joint.ConnectedBody().Get();
        b = connected ? connected->_entry : nullptr;
        if (!b || !b->InWorld || b == a)
        {
            // The connected body is not built yet (or is gone): the joint waits rather than pinning to the world.
            return;
        }
    }

    const CTransform& transform = joint.Object().Transform();
    vec3 anchor = transform.TransformPoint(joint.Anchor());
    vec3 axis = NormalizedOrZero(transform.Rotation() * joint.Axis());
    if (axis == vec3(0))
    {
        axis = transform.Rotation() * vec3(1, 0, 0);
    }
    // Bullet twists a cone about the frame's X axis and turns a hinge about its Z axis.
    vec3 frameAxis = joint.Kind() == EJointKind::ConeTwist ? vec3(1, 0, 0) : vec3(0, 0, 1);
    btTransform frame = ToBullet(anchor, glm::rotation(frameAxis, axis));
    btRigidBody& rigidA = *a->Rigid;
    btRigidBody& rigidB = b ? *b->Rigid : btTypedConstraint::getFixedBody();
    btTransform frameA = rigidA.getWorldTransform().inverse() * frame;
    btTransform frameB = b ? rigidB.getWorldTransform().inverse() * frame : frame;
    constexpr float toRadians = 3.14159265358979f / 180.0f;
    if (joint.Kind() == EJointKind::ConeTwist)
    {
        auto cone = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        cone->setLimit(joint.SwingLimit1() * toRadians, joint.SwingLimit2() * toRadians, joint.TwistLimit() * toRadians);
        entry.Constraint = std::move(cone);
    }
    else
    {
        auto hinge = std::make_unique<btHingeConstraint>(rigidA, rigidB, frameA, frameB);
        hinge->setLimit(joint.LowLimit() * toRadians, joint.HighLimit() * toRadians);
        entry.Constraint = std::move(hinge);
    }
    _state->World.addConstraint(entry.Constraint.get(), !joint.CollidesWithConnected());
    entry.A = a;
    entry.B = b;
}

void CPhysicsWorld::Reconcile()
{
    auto& registry = Registry();
    if (registry.Version == _reconciled && !_state->Dirty)
    {
        return;
    }
    // Bodies first, so colliders find the body they belong to.
    for (CRigidBody* body : registry.Bodies)
    {
        if (!body->_entry)
        {
            auto entry = std::make_unique<SBodyEntry>(*body);
            body->_entry = entry.get();
            _state->Bodies.push_back(std::move(entry));
        }
        else if (body->_entry->SettingsVersion != body->_settingsVersion)
        {
            body->_entry->Dirty = true;
        }
    }
    auto place = [this](CCollider& collider)
    {
        SColliderEntry* entry = collider._entry;
        if (!entry)
        {
            auto created = std::make_unique<SColliderEntry>(collider, _state->NextColliderOrder++, _state->Moved);
            entry = created.get();
            collider._entry = entry;
            _state->Colliders.push_back(std::move(created));
        }
        if (entry->ShapeVersion != collider.ShapeVersion())
        {
            Detach(*entry);
            SPlacedShape placed = collider.Placed();
            entry->Shape = BuildShape(placed);
            entry->Scale = glm::abs(collider.Object().Transform().LossyScale());
            entry->ShapeVersion = collider.ShapeVersion();
            if (!entry->Shape.Shape)
            {
                LogWarning("collider on {} has no shape to build (an empty mesh?)", collider.Object().Name());
            }
        }
        SBodyEntry* body = BodyFor(collider);
        if (entry->Shape.Shape && (entry->Place == EColliderPlace::Detached || entry->Body != body))
        {
            Detach(*entry);
            Attach(*entry, body);
        }
    };
    // Which body a collider belongs to changes only when bodies come or go; otherwise only changed colliders are looked at.
    if (registry.BodiesChanged || _state->Dirty)
    {
        for (CCollider* collider : registry.Colliders)
        {
            place(*collider);
        }
    }
    else
    {
        for (CCollider* collider : registry.ChangedColliders)
        {
            place(*collider);
        }
    }
    registry.ChangedColliders.clear();
    registry.BodiesChanged = false;
    std::vector<SBodyEntry*>& dirty = _state->Scratch;
    dirty.clear();
    for (auto& body : _state->Bodies)
    {
        if (body->Dirty)
        {
            dirty.push_back(body.get());
        }
    }
    if (!dirty.empty())
    {
        RebuildBodies(dirty);
    }
    for (CJoint* joint : registry.Joints)
    {
        if (!joint->_entry)
        {
            auto entry = std::make_unique<SJointEntry>(*joint);
            joint->_entry = entry.get();
            _state->Joints.push_back(std::move(entry));
        }
        SJointEntry& entry = *joint->_entry;
        if (!entry.Constraint || entry.SettingsVersion != joint->_settingsVersion)
        {
            CreateConstraint(entry);
        }
    }
    _reconciled = registry.Version;
    _state->Dirty = false;
}

void CPhysicsWorld::Refilter(SColliderEntry& entry)
{
    entry.Layer = entry.Collider->Object().Layer();
    btBroadphaseProxy* proxy = entry.Object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = ToFilter(CPhysicsLayers::Bit(entry.Layer));
    proxy->m_collisionFilterMask = ToFilter(CPhysicsLayers::CollisionMask(entry.Layer));
    _state->Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &_state->Dispatcher);
}

void CPhysicsWorld::Refilter(SBodyEntry& entry)
{
    entry.Layer = entry.Body->Object().Layer();
    btBroadphaseProxy* proxy = entry.Rigid->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = ToFilter(CPhysicsLayers::Bit(entry.Layer));
    proxy->m_collisionFilterMask = ToFilter(CPhysicsLayers::CollisionMask(entry.Layer));
    _state->Broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &_state->Dispatcher);
}

void CPhysicsWorld::FollowObjects()
{
    auto& world = _state->World;
    bool layersChanged = _state->LayersVersion != CPhysicsLayers::Version();
    _state->LayersVersion = CPhysicsLayers::Version();
    if (layersChanged)
    {
        for (auto& entry : _state->Colliders)
        {
            if (entry->Place == EColliderPlace::Standalone)
            {
                entry->OnFollowedChanged();
            }
        }
    }
    // Only colliders whose transform or layer changed are looked at, in the order of the world's list, as a walk over
    // all of them would meet them; a level has hundreds of hit zones, and queries come many times a frame.
    std::vector<SColliderEntry*>& moved = _state->MovedScratch;
    moved.clear();
    std::swap(moved, _state->Moved);
    std::sort(moved.begin(), moved.end(), [](const SColliderEntry* a, const SColliderEntry* b) { return a->Order < b->Order; });
    for (SColliderEntry* entry : moved)
    {
        entry->Queued = false;
    }
    for (SColliderEntry* entry : moved)
    {
        if (entry->Place != EColliderPlace::Standalone)
        {
            continue;
        }
        CCollider& collider = *entry->Collider;
        std::uint64_t version = collider.Object().Transform().Version();
        if (version != entry->TransformVersion)
        {
            SPlacedShape placed = collider.Placed();
            btRigidBody& object = *entry->Object;
            vec3 scale = glm::abs(collider.Object().Transform().LossyScale());
            if (glm::any(glm::greaterThan(glm::abs(scale - entry->Scale), vec3(1e-5f))))
            {
                world.removeRigidBody(&object);
                entry->Object.reset();
                entry->Place = EColliderPlace::Detached;
                entry->Shape = BuildShape(placed);
                entry->Scale = scale;
                entry->Moving = true;
                Attach(*entry, nullptr);
                continue;
            }
            object.setWorldTransform(ToBullet(placed.Position, placed.Rotation));
            if (!entry->Moving)
            {
                // It moved once, so it is something that moves (a bone, a door): kinematic from now on.
                entry->Moving = true;
                object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                object.setActivationState(DISABLE_DEACTIVATION);
            }
            world.updateSingleAabb(&object);
            entry->TransformVersion = version;
        }
        if (layersChanged || collider.Object().Layer() != entry->Layer)
        {
            Refilter(*entry);
        }
    }
    for (auto& entry : _state->Bodies)
    {
        if (!entry->InWorld)
        {
            continue;
        }
        CObject& object = entry->Body->Object();
        std::uint64_t version = object.Transform().Version();
        if (version != entry->WrittenVersion)
        {
            // Kinematic bodies follow their object; a dynamic one that was moved by hand is put where it was moved.
            vec3 position = object.Transform().Position();
            quat rotation = object.Transform().Rotation();
            btTransform pose = ToBullet(position + rotation * entry->MassCenter, rotation);
            entry->Rigid->setWorldTransform(pose);
            if (!entry->Rigid->isKinematicObject())
            {
                entry->Rigid->setInterpolationWorldTransform(pose);
                entry->Rigid->activate(true);
            }
            world.updateSingleAabb(entry->Rigid.get());
            entry->WrittenVersion = version;
        }
        if (layersChanged || object.Layer() != entry->Layer)
        {
            Refilter(*entry);
        }
    }
}

void CPhysicsWorld::WriteBack()
{
    std::vector<SBodyEntry*>& moving = _state->Scratch;
    moving.clear();
    for (auto& entry : _state->Bodies)
    {
        if (entry->InWorld && !entry->Rigid->isKinematicObject() && entry->Rigid->isActive())
        {
            moving.push_back(entry.get());
        }
    }
    // Parents first: moving a parent afterwards would carry its children off their bodies.
    StableSort(moving, [](const SBodyEntry* a, const SBodyEntry* b) { return a->Depth < b->Depth; });
    for (SBodyEntry* entry : moving)
    {
        const btTransform& pose = entry->Rigid->getWorldTransform();
        quat rotation = FromBullet(pose.getRotation());
        vec3 position = FromBullet(pose.getOrigin()) - rotation * entry->MassCenter;
        entry->Body->Object().Transform().SetPositionAndRotation(position, rotation);
    }
    for (SBodyEntry* entry : moving)
    {
        entry->WrittenVersion = entry->Body->Object().Transform().Version();
    }
}

void CPhysicsWorld::ReportContacts()
{
    std::vector<SContact>& current = _state->Current;
    current.clear();
    // Contacts are matched by pair through indices: a level full of touching colliders has thousands of them.
    CContactIndex& currentIndex = _state->CurrentIndex;
    currentIndex.clear();
    auto& dispatcher = _state->Dispatcher;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0)
        {
            continue;
        }
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        bool trigger = IsTriggerObject(objectA) || IsTriggerObject(objectB);
        float limit = trigger ? 0.0f : TouchDistance;
        int deepest = -1;
        float impulse = 0;
        for (int p = 0; p < points; ++p)
        {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            impulse += point.getAppliedImpulse();
            if (point.getDistance() <= limit && (deepest < 0 || point.getDistance() < manifold->getContactPoint(deepest).getDistance()))
            {
                deepest = p;
            }
        }
        if (deepest < 0)
        {
            continue;
        }
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        CCollider* a = ResolveCollider(objectA, point.m_index0);
        CCollider* b = ResolveCollider(objectB, point.m_index1);
        if (!a || !b || a == b)
        {
            continue;
        }
        auto [slot, added] = currentIndex.try_emplace(SContactPair(a, b, false), current.size());
        SContact contact;
        contact.A = a;
        contact.B = b;
        contact.KeyA = a;
        contact.KeyB = b;
        contact.Trigger = trigger;
        contact.Point = FromBullet(point.getPositionWorldOnB());
        contact.Normal = FromBullet(point.m_normalWorldOnB);
        contact.Impulse = impulse;
        contact.Depth = point.getDistance();
        auto velocityAt = [&point](const btCollisionObject* object, bool first)
        {
            const btRigidBody* rigid = btRigidBody::upcast(object);
            if (!rigid)
            {
                return vec3(0);
            }
            btVector3 at = first ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
            return FromBullet(rigid->getVelocityInLocalPoint(at - rigid->getCenterOfMassPosition()));
        };
        contact.RelativeVelocity = velocityAt(objectA, true) - velocityAt(objectB, false);
        if (added)
        {
            current.push_back(std::move(contact));
        }
        else
        {
            SContact* found = &current[slot->second];
            found->Impulse += contact.Impulse;
            if (contact.Depth < found->Depth && found->KeyA == a)
            {
                float total = found->Impulse;
                *found = std::move(contact);
                found->Impulse = total;
            }
        }
    }

    enum class EPhase
    {
        Enter,
        Stay,
        Exit
    };
    struct SEvent
    {
        SContact Contact;
        EPhase Phase;
    };
    std::vector<SEvent> events;
    events.reserve(current.size() + _state->Contacts.size());
    CContactIndex& known = _state->KnownIndex;
    known.clear();
    for (std::size_t i = 0; i < _state->Contacts.size(); ++i)
    {
        const SContact& previous = _state->Contacts[i];
        known.try_emplace(SContactPair(previous.KeyA, previous.KeyB, previous.Trigger), i);
    }
    for (auto& contact : current)
    {
        bool seen = known.contains(SContactPair(contact.KeyA, contact.KeyB, contact.Trigger));
        events.push_back({contact, seen ? EPhase::Stay : EPhase::Enter});
    }
    // The list of this step stands under pairs without the trigger mark; the mark comes with the pair's objects.
    for (auto& previous : _state->Contacts)
    {
        auto now = currentIndex.find(SContactPair(previous.KeyA, previous.KeyB, false));
        bool still = now != currentIndex.end() && current[now->second].Trigger == previous.Trigger;
        if (!still)
        {
            events.push_back({previous, EPhase::Exit});
        }
    }
    std::swap(_state->Contacts, current);

    for (const auto& event : events)
    {
        const SContact& contact = event.Contact;
        for (int side = 0; side < 2; ++side)
        {
            const CRef<CCollider>& self = side == 0 ? contact.A : contact.B;
            const CRef<CCollider>& other = side == 0 ? contact.B : contact.A;
            if (!self || !other)
            {
                continue;
            }
            auto [own, bodyObject] = ListenersOf(*self);
            if (contact.Trigger)
            {
                auto tell = [&](ITriggerListener& listener)
                {
                    if (!other)
                    {
                        return;
                    }
                    switch (event.Phase)
                    {
                    case EPhase::Enter:
                        listener.OnTriggerEnter(*other);
                        break;
                    case EPhase::Stay:
                        listener.OnTriggerStay(*other);
                        break;
                    case EPhase::Exit:
                        listener.OnTriggerExit(*other);
                        break;
                    }
                };
                TellObject<ITriggerListener>(own, tell);
                TellObject<ITriggerListener>(bodyObject, tell);
                continue;
            }
            SCollision collision;
            collision.Other = other;
            collision.OtherBody = other->AttachedBody();
            collision.Point = contact.Point;
            collision.Normal = side == 0 ? contact.Normal : -contact.Normal;
            collision.RelativeVelocity = side == 0 ? contact.RelativeVelocity : -contact.RelativeVelocity;
            collision.Impulse = contact.Impulse;
            auto tell = [&](ICollisionListener& listener)
            {
                if (!collision.Other)
                {
                    return;
                }
                switch (event.Phase)
                {
                case EPhase::Enter:
                    listener.OnCollisionEnter(collision);
                    break;
                case EPhase::Stay:
                    listener.OnCollisionStay(collision);
                    break;
                case EPhase::Exit:
                    listener.OnCollisionExit(collision);
                    break;
                }
            };
            TellObject<ICollisionListener>(own, tell);
            TellObject<ICollisionListener>(bodyObject, tell);
        }
    }
}

// Stepping.

void CPhysicsWorld::Synchronize()
{
    Reconcile();
    FollowObjects();
}

void CPhysicsWorld::SetGravity(vec3 gravity)
{
    _settings.Gravity = gravity;
    _state->World.setGravity(ToBullet(gravity));
    for (auto& body : _state->Bodies)
    {
        if (body->InWorld && body->Body->UsesGravity())
        {
            body->Rigid->setGravity(ToBullet(gravity));
            body->Rigid->activate(true);
        }
    }
}

void CPhysicsWorld::Advance(float scaledDelta)
{
    if (!(scaledDelta > 0) || !(_settings.FixedStep > 0))
    {
        return;
    }
    _accumulated += scaledDelta;
    int steps = 0;
    while (_accumulated >= _settings.FixedStep && steps < _settings.MaxStepsPerFrame)
    {
        _accumulated -= _settings.FixedStep;
        RunStep();
        ++steps;
    }
    if (steps == _settings.MaxStepsPerFrame && _accumulated >= _settings.FixedStep)
    {
        _accumulated = 0;
    }
}

void CPhysicsWorld::Step()
{
    RunStep();
}

void CPhysicsWorld::RunStep()
{
    Synchronize();
    _state->World.stepSimulation(_settings.FixedStep, 0);
    ++_steps;
    WriteBack();
    ReportContacts();
    // What listeners changed is taken in before anyone queries or steps again.
    Reconcile();
    _stepped();
}

// Queries.

std::optional<SRaycastHit> CPhysicsWorld::Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask mask, ETriggerQuery triggers)
{
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0))
    {
        return std::nullopt;
    }
    Synchronize();
    std::vector<SRawHit>& raw = _state->Hits;
    raw.clear();
    vec3 end = origin + unit * maxDistance;
    CRayCollector collector({mask, triggers}, false, raw, origin, end);
    _state->World.rayTest(ToBullet(origin), ToBullet(end), collector);
    if (raw.empty())
    {
        return std::nullopt;
    }
    const SRawHit& hit = raw.front();
    return SRaycastHit{CRef<CCollider>(hit.Collider), hit.Point, hit.Normal, hit.Fraction * maxDistance};
}

void CPhysicsWorld::RaycastAll(vec3 origin, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits, LayerMask mask,
                               ETriggerQuery triggers)
{
    hits.clear();
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0))
    {
        return;
    }
    Synchronize();
    std::vector<SRawHit>& raw = _state->Hits;
    raw.clear();
    vec3 end = origin + unit * maxDistance;
    CRayCollector collector({mask, triggers}, true, raw, origin, end);
    _state->World.rayTest(ToBullet(origin), ToBullet(end), collector);
    StableSort(raw, [](const SRawHit& a, const SRawHit& b) { return a.Fraction < b.Fraction; });
    for (const auto& hit : raw)
    {
        hits.push_back(SRaycastHit{CRef<CCollider>(hit.Collider), hit.Point, hit.Normal, hit.Fraction * maxDistance});
    }
}

void CPhysicsWorld::RaycastThrough(vec3 origin, vec3 direction, float maxDistance, std::vector<SRayPassage>& passages, LayerMask mask,
                                   ETriggerQuery triggers)
{
    passages.clear();
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0))
    {
        return;
    }
    Synchronize();
    vec3 end = origin + unit * maxDistance;
    std::vector<SRawHit>& forward = _state->Hits;
    std::vector<SRawHit>& backward = _state->BackHits;
    forward.clear();
    backward.clear();
    CRayCollector forwardCollector({mask, triggers}, true, forward, origin, end);
    _state->World.rayTest(ToBullet(origin), ToBullet(end), forwardCollector);
    CRayCollector backwardCollector({mask, triggers}, true, backward, end, origin);
    _state->World.rayTest(ToBullet(end), ToBullet(origin), backwardCollector);

    struct SCrossing
    {
        float Distance;
        vec3 Point;
        vec3 Normal;
        bool Entering;
    };
    std::vector<CCollider*> order;
    for (const auto& hit : forward)
    {
        if (std::find(order.begin(), order.end(), hit.Collider) == order.end())
        {
            order.push_back(hit.Collider);
        }
    }
    for (const auto& hit : backward)
    {
        if (std::find(order.begin(), order.end(), hit.Collider) == order.end())
        {
            order.push_back(hit.Collider);
        }
    }
    for (CCollider* collider : order)
    {
        std::vector<SCrossing> entries;
        std::vector<SCrossing> exits;
        for (const auto& hit : forward)
        {
            if (hit.Collider == collider)
            {
                entries.push_back({hit.Fraction * maxDistance, hit.Point, hit.Normal, true});
            }
        }
        for (const auto& hit : backward)
        {
            if (hit.Collider == collider)
            {
                exits.push_back({(1.0f - hit.Fraction) * maxDistance, hit.Point, hit.Normal, false});
            }
        }
        auto byDistance = [](const SCrossing& a, const SCrossing& b) { return a.Distance < b.Distance; };
        StableSort(entries, byDistance);
        StableSort(exits, byDistance);
        auto passage = [&](const SCrossing* in, const SCrossing* out)
        {
            SRayPassage made;
            made.Collider = CRef<CCollider>(collider);
            made.Entry = in ? in->Distance : 0.0f;
            made.EntryPoint = in ? in->Point : origin;
            made.EntryNormal = in ? in->Normal : -unit;
            made.Exit = out ? out->Distance : maxDistance;
            made.ExitPoint = out ? out->Point : end;
            made.ExitNormal = out ? out->Normal : unit;
            passages.push_back(made);
        };
        bool solidShape = collider->Shape().Kind != EColliderShape::Mesh || collider->Shape().Convex;
        if (solidShape)
        {
            // A convex shape is crossed once: in at its nearest face, out at its farthest.
            passage(entries.empty() ? nullptr : &entries.front(), exits.empty() ? nullptr : &exits.back());
            continue;
        }
        // Triangles are hit from both sides, so every surface is met by both rays: merge them and pair them in order.
        // A ray through an edge hits both triangles beside it, so crossings this close are one.
        std::vector<SCrossing> crossings;
        for (const auto* list : {&entries, &exits})
        {
            for (const auto& crossing : *list)
            {
                bool seen = std::any_of(crossings.begin(), crossings.end(),
                                        [&](const SCrossing& c) { return std::abs(c.Distance - crossing.Distance) < 1e-3f; });
                if (!seen)
                {
                    crossings.push_back(crossing);
                }
            }
        }
        StableSort(crossings, byDistance);
        for (std::size_t i = 0; i < crossings.size(); i += 2)
        {
            passage(&crossings[i], i + 1 < crossings.size() ? &crossings[i + 1] : nullptr);
        }
    }
    StableSort(passages, [](const SRayPassage& a, const SRayPassage& b) { return a.Entry < b.Entry; });
}

std::optional<SRaycastHit> CPhysicsWorld::SphereCast(vec3 origin, float radius, vec3 direction, float maxDistance, LayerMask mask,
                                                     ETriggerQuery triggers)
{
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0) || !(radius > 0))
    {
        return std::nullopt;
    }
    Synchronize();
    btSphereShape sphere(radius);
    std::vector<SRawHit>& raw = _state->Hits;
    raw.clear();
    CSweepCollector collector({mask, triggers}, false, raw);
    _state->World.convexSweepTest(&sphere, ToBullet(origin, quat(1, 0, 0, 0)), ToBullet(origin + unit * maxDistance, quat(1, 0, 0, 0)),
                                  collector);
    if (raw.empty())
    {
        return std::nullopt;
    }
    const SRawHit& hit = raw.front();
    return SRaycastHit{CRef<CCollider>(hit.Collider), hit.Point, hit.Normal, hit.Fraction * maxDistance};
}

void CPhysicsWorld::SphereCastAll(vec3 origin, float radius, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits,
                                  LayerMask mask, ETriggerQuery triggers)
{
    hits.clear();
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0) || !(radius > 0))
    {
        return;
    }
    Synchronize();
    btSphereShape sphere(radius);
    std::vector<SRawHit>& raw = _state->Hits;
    raw.clear();
    CSweepCollector collector({mask, triggers}, true, raw);
    _state->World.convexSweepTest(&sphere, ToBullet(origin, quat(1, 0, 0, 0)), ToBullet(origin + unit * maxDistance, quat(1, 0, 0, 0)),
                                  collector);
    StableSort(raw, [](const SRawHit& a, const SRawHit& b) { return a.Fraction < b.Fraction; });
    for (const auto& hit : raw)
    {
        hits.push_back(SRaycastHit{CRef<CCollider>(hit.Collider), hit.Point, hit.Normal, hit.Fraction * maxDistance});
    }
}

void CPhysicsWorld::OverlapSphere(vec3 center, float radius, std::vector<CRef<CCollider>>& colliders, LayerMask mask,
                                  ETriggerQuery triggers)
{
    colliders.clear();
    Synchronize();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(ToBullet(center, quat(1, 0, 0, 0)));
    COverlapCollector collector({mask, triggers}, query, colliders);
    _state->World.contactTest(&query, collector);
}

void CPhysicsWorld::OverlapBox(vec3 center, vec3 halfExtents, quat rotation, std::vector<CRef<CCollider>>& colliders, LayerMask mask,
                               ETriggerQuery triggers)
{
    colliders.clear();
    Synchronize();
    vec3 half = glm::max(glm::abs(halfExtents), vec3(1e-4f));
    btBoxShape box(ToBullet(half));
    box.setMargin(std::min(DefaultMargin, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    btCollisionObject query;
    query.setCollisionShape(&box);
    query.setWorldTransform(ToBullet(center, rotation));
    COverlapCollector collector({mask, triggers}, query, colliders);
    _state->World.contactTest(&query, collector);
}

std::optional<SPenetration> CPhysicsWorld::ComputePenetration(const CCollider& moving, const CCollider& fixed)
{
    Synchronize();
    if (!moving._entry || !fixed._entry || !moving._entry->Shape.Shape || !fixed._entry->Shape.Shape || &moving == &fixed)
    {
        return std::nullopt;
    }
    // Each collider's own shape where it stands now, away from whatever body carries it.
    auto place = [](btCollisionObject& object, const CCollider& collider)
    {
        SPlacedShape placed = collider.Placed();
        object.setCollisionShape(collider._entry->Shape.Shape.get());
        object.setWorldTransform(ToBullet(placed.Position, placed.Rotation));
    };
    btCollisionObject a;
    btCollisionObject b;
    place(a, moving);
    place(b, fixed);
    CPenetrationCollector collector(a);
    _state->World.contactPairTest(&a, &b, collector);
    return collector.Found;
}

} // namespace Platform
