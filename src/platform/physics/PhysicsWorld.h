#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{

class CCollider;
class CRigidBody;
class CJoint;
class CObject;
class CFrameLoop;

/// Whether a query sees trigger colliders.
enum class ETriggerQuery
{
    Ignore,
    Collide,
};

struct SPhysicsSettings
{
    vec3 Gravity{0, -9.81f, 0};
    /// Seconds of scaled time a step covers.
    float FixedStep = 1.0f / 60.0f;
    /// Steps a frame may run to catch up; the time beyond is dropped, so a slow frame does not snowball.
    int MaxStepsPerFrame = 6;
};

/// Where a ray or a swept sphere met a collider.
struct SRaycastHit
{
    CRef<CCollider> Collider;
    vec3 Point{0, 0, 0};
    /// Facing back towards the ray.
    vec3 Normal{0, 0, 0};
    /// Along the ray from its origin.
    float Distance = 0;

    CObject& Object() const;
    /// The body that carries the collider, unset for static geometry.
    CRef<CRigidBody> Body() const;
};

/// One stretch of a ray inside a collider: where it went in and where it came out. A bullet that loses power in
/// cover reads the thickness. A ray that starts inside enters at 0; one that ends inside leaves at its length.
struct SRayPassage
{
    CRef<CCollider> Collider;
    float Entry = 0;
    float Exit = 0;
    vec3 EntryPoint{0, 0, 0};
    vec3 EntryNormal{0, 0, 0};
    vec3 ExitPoint{0, 0, 0};
    vec3 ExitNormal{0, 0, 0};

    float Thickness() const { return Exit - Entry; }
};

/// How far to move one collider, and which way, to part it from another.
struct SPenetration
{
    vec3 Direction{0, 0, 0};
    float Distance = 0;
};

namespace Detail
{
struct SWorldState;
struct SColliderEntry;
struct SBodyEntry;
struct SJointEntry;
struct SQueryReach;
} // namespace Detail

/// The one physics world of the process: rigid bodies, colliders and joints of every scene, stepped in fixed steps
/// of scaled time (none while the time scale is 0), with ray, sphere and overlap queries. Components join it when
/// enabled, whether it exists yet or not; queries and steps first catch up with what moved in the scene.
///
///     auto hit = CPhysicsWorld::Current().Raycast(muzzle, forward, 5000, CPhysicsLayers::Mask({"Ground", "Enemy"}));
///     if (hit) { hit->Collider->Object() ... }
class CPhysicsWorld final : public CLifetimeOwner
{
public:
    explicit CPhysicsWorld(SPhysicsSettings settings = {});
    /// Steps on the loop's physics phase with the frame's scaled delta.
    CPhysicsWorld(CFrameLoop& loop, SPhysicsSettings settings = {});
    ~CPhysicsWorld();
    CPhysicsWorld(const CPhysicsWorld&) = delete;
    CPhysicsWorld& operator=(const CPhysicsWorld&) = delete;

    /// The world of this process; throws CReferenceError when none exists.
    static CPhysicsWorld& Current();
    static bool HasCurrent();

    /// Runs as many fixed steps as the scaled time allows, keeping the remainder for the next call.
    void Advance(float scaledDelta);
    /// One fixed step, whatever the clock.
    void Step();
    /// Takes in components that joined or changed and objects that moved; queries and steps do this themselves. Standalone
    /// colliders that moved off the given layers wait for a later call that asks for theirs: a query asks only for its
    /// mask's, so rays at the ground leave the hit zones on animated bones to the step, and of those only for the ones
    /// it can reach, so a bullet's short ray catches up the hit zones around it and no others.
    void Synchronize(LayerMask layers = AllLayers);

    float FixedStep() const { return _settings.FixedStep; }
    std::int64_t StepCount() const { return _steps; }
    vec3 Gravity() const { return _settings.Gravity; }

    /// Runs after every step, once bodies are written back and contacts are told: ragdolls copy their pose here.
    CSignal<>& Stepped() { return _stepped; }

    /// The nearest hit along a ray (the direction need not be of unit length).
    std::optional<SRaycastHit> Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask mask = AllLayers,
                                       ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// Every hit along a ray, nearest first, into a list that is cleared first (keep it to avoid allocating).
    void RaycastAll(vec3 origin, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits, LayerMask mask = AllLayers,
                    ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// Every stretch of the ray inside a collider, by entry distance.
    void RaycastThrough(vec3 origin, vec3 direction, float maxDistance, std::vector<SRayPassage>& passages, LayerMask mask = AllLayers,
                        ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// The first collider a sphere meets when swept along a ray. Colliders it starts in are not seen.
    std::optional<SRaycastHit> SphereCast(vec3 origin, float radius, vec3 direction, float maxDistance, LayerMask mask = AllLayers,
                                          ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// Every collider a swept sphere meets, nearest first.
    void SphereCastAll(vec3 origin, float radius, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits,
                       LayerMask mask = AllLayers, ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// The colliders that touch or overlap a sphere, each once.
    void OverlapSphere(vec3 center, float radius, std::vector<CRef<CCollider>>& colliders, LayerMask mask = AllLayers,
                       ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// The colliders that touch or overlap a turned box, each once.
    void OverlapBox(vec3 center, vec3 halfExtents, quat rotation, std::vector<CRef<CCollider>>& colliders, LayerMask mask = AllLayers,
                    ETriggerQuery triggers = ETriggerQuery::Ignore);
    /// How to move `moving` out of `fixed`, as both stand now; empty when they do not overlap or either is not in the world.
    std::optional<SPenetration> ComputePenetration(const CCollider& moving, const CCollider& fixed);

private:
    friend class CCollider;
    friend class CRigidBody;
    friend class CJoint;

    // The enabled components of the process, whether a world exists or not.
    static void Enlist(CCollider& collider);
    static void Enlist(CRigidBody& body);
    static void Enlist(CJoint& joint);
    static void Delist(CCollider& collider);
    static void Delist(CRigidBody& body);
    static void Delist(CJoint& joint);
    /// A component changed in a way that the world must rebuild.
    static void Touch();
    static void Touch(CCollider& collider);

    void Remove(CCollider& collider);
    void Remove(CRigidBody& body);
    void Remove(CJoint& joint);
    void RebuildBodies(const std::vector<Detail::SBodyEntry*>& bodies);
    void RebuildBody(Detail::SBodyEntry& entry);
    void Detach(Detail::SColliderEntry& entry);
    void Attach(Detail::SColliderEntry& entry, Detail::SBodyEntry* body);
    void CreateConstraint(Detail::SJointEntry& entry);
    void DestroyConstraint(Detail::SJointEntry& entry);
    void Refilter(Detail::SColliderEntry& entry);
    void Refilter(Detail::SBodyEntry& entry);
    Detail::SBodyEntry* BodyFor(const CCollider& collider) const;
    void RunStep();
    void Reconcile();
    /// The layers a step needs caught up: only a dynamic body or a trigger makes a pair worth testing, so a collider
    /// that meets neither can wait where the world has it.
    LayerMask StepLayers() const;
    /// Catches up before a query: of the moved standalone colliders on its layers, only those that it can reach.
    void Synchronize(LayerMask layers, const Detail::SQueryReach& reach);
    void FollowObjects(LayerMask layers, bool forStep, const Detail::SQueryReach* reach = nullptr);
    void WriteBack();
    void ReportContacts();

    SPhysicsSettings _settings;
    std::unique_ptr<Detail::SWorldState> _state;
    float _accumulated = 0;
    std::int64_t _steps = 0;
    std::uint64_t _reconciled = 0;
    CSignal<> _stepped;
};

} // namespace Platform
