// Rays, sweeps, overlaps and penetration, each first catching up with the moved objects it can meet.

#include "platform/core/Sort.h"
#include "platform/physics/PhysicsWorldState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace Platform
{

namespace Detail
{
namespace
{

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
        if (tag == ColliderTag && static_cast<const SColliderEntry*>(object->getUserPointer())->Deferred)
        {
            // Moved where the query cannot meet it, or onto other layers; the world still has it where it was.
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

/// A hit's normal in world space, of unit length wherever it has a length at all.
vec3 WorldNormal(const btVector3& normal, const btCollisionObject* object, bool normalInWorldSpace)
{
    vec3 out = FromBullet(normalInWorldSpace ? normal : object->getWorldTransform().getBasis() * normal);
    return glm::length(out) > 0 ? glm::normalize(out) : out;
}

/// What the ray and the sweep collectors share: the filter, and keeping either the nearest hit or every one.
template <class TCallback>
class CHitCollector : public TCallback
{
public:
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.AcceptsProxy(proxy); }

protected:
    CHitCollector(SQueryFilter filter, bool all, std::vector<SRawHit>& hits) : _filter(filter), _all(all), _hits(hits)
    {
        this->m_collisionFilterGroup = -1;
        this->m_collisionFilterMask = -1;
    }

    /// The collider that the part of an object belongs to, or null when the query does not take it.
    CCollider* Accepted(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* shapeInfo) const
    {
        CCollider* collider = ResolveCollider(object, shapeInfo ? shapeInfo->m_triangleIndex : -1);
        return _filter.AcceptsCollider(collider) ? collider : nullptr;
    }

    /// Keeps the hit as the nearest so far, or among all of them; with onePerCollider a collider that reports again
    /// keeps only its nearest hit. Answers what the world asks of the callback: the fraction to search within.
    btScalar Keep(const SRawHit& hit, bool onePerCollider)
    {
        if (!_all)
        {
            _hits.assign(1, hit);
            this->m_closestHitFraction = hit.Fraction;
            return hit.Fraction;
        }
        auto kept = std::find_if(_hits.begin(), _hits.end(), [&](const SRawHit& other) { return other.Collider == hit.Collider; });
        if (!onePerCollider || kept == _hits.end())
        {
            _hits.push_back(hit);
        }
        else if (hit.Fraction < kept->Fraction)
        {
            *kept = hit;
        }
        return this->m_closestHitFraction;
    }

private:
    SQueryFilter _filter;
    bool _all;
    std::vector<SRawHit>& _hits;
};

class CRayCollector final : public CHitCollector<btCollisionWorld::RayResultCallback>
{
public:
    CRayCollector(SQueryFilter filter, bool all, std::vector<SRawHit>& hits, vec3 from, vec3 to)
        : CHitCollector(filter, all, hits), _from(from), _to(to)
    {
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        CCollider* collider = Accepted(result.m_collisionObject, result.m_localShapeInfo);
        if (!collider)
        {
            return m_closestHitFraction;
        }
        float fraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        // Every crossing of a mesh counts, so that a ray through one can be paired into passages.
        return Keep({collider, fraction, _from + (_to - _from) * fraction,
                     WorldNormal(result.m_hitNormalLocal, result.m_collisionObject, normalInWorldSpace)},
                    false);
    }

private:
    vec3 _from;
    vec3 _to;
};

class CSweepCollector final : public CHitCollector<btCollisionWorld::ConvexResultCallback>
{
public:
    CSweepCollector(SQueryFilter filter, bool all, std::vector<SRawHit>& hits) : CHitCollector(filter, all, hits) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        CCollider* collider = Accepted(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!collider)
        {
            return m_closestHitFraction;
        }
        // Several parts of one collider (triangles of a mesh) report apart; keep the nearest.
        return Keep({collider, result.m_hitFraction, FromBullet(result.m_hitPointLocal),
                     WorldNormal(result.m_hitNormalLocal, result.m_hitCollisionObject, normalInWorldSpace)},
                    true);
    }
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

/// Casts a ray from one point to another into the hits, which it clears first.
void CastRay(SWorldState& state, vec3 from, vec3 to, SQueryFilter filter, bool all, std::vector<SRawHit>& hits)
{
    hits.clear();
    CRayCollector collector(filter, all, hits, from, to);
    state.World.rayTest(ToBullet(from), ToBullet(to), collector);
}

/// Sweeps a sphere from one point to another into the hits, which it clears first.
void SweepSphere(SWorldState& state, vec3 from, float radius, vec3 to, SQueryFilter filter, bool all, std::vector<SRawHit>& hits)
{
    btSphereShape sphere(radius);
    hits.clear();
    CSweepCollector collector(filter, all, hits);
    state.World.convexSweepTest(&sphere, ToBullet(from, quat(1, 0, 0, 0)), ToBullet(to, quat(1, 0, 0, 0)), collector);
}

SRaycastHit ToRaycastHit(const SRawHit& hit, float maxDistance)
{
    return SRaycastHit{CRef<CCollider>(hit.Collider), hit.Point, hit.Normal, hit.Fraction * maxDistance};
}

/// The only hit kept, if any.
std::optional<SRaycastHit> NearestHit(const std::vector<SRawHit>& raw, float maxDistance)
{
    if (raw.empty())
    {
        return std::nullopt;
    }
    return ToRaycastHit(raw.front(), maxDistance);
}

/// Where a cast along a direction ends, or nothing for one that goes nowhere: no direction, no length or NaN.
std::optional<vec3> CastEnd(vec3 origin, vec3 direction, float maxDistance)
{
    vec3 unit = NormalizedOrZero(direction);
    if (unit == vec3(0) || !(maxDistance > 0))
    {
        return std::nullopt;
    }
    return origin + unit * maxDistance;
}

/// Every hit kept, nearest first.
void AllHits(std::vector<SRawHit>& raw, float maxDistance, std::vector<SRaycastHit>& hits)
{
    StableSort(raw, [](const SRawHit& a, const SRawHit& b) { return a.Fraction < b.Fraction; });
    for (const auto& hit : raw)
    {
        hits.push_back(ToRaycastHit(hit, maxDistance));
    }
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

// Queries.

std::optional<SRaycastHit> CPhysicsWorld::Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask mask, ETriggerQuery triggers)
{
    auto end = CastEnd(origin, direction, maxDistance);
    if (!end)
    {
        return std::nullopt;
    }
    Synchronize(mask, {origin, *end, 0});
    CastRay(*_state, origin, *end, {mask, triggers}, false, _state->Hits);
    return NearestHit(_state->Hits, maxDistance);
}

void CPhysicsWorld::RaycastAll(vec3 origin, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits, LayerMask mask,
                               ETriggerQuery triggers)
{
    hits.clear();
    auto end = CastEnd(origin, direction, maxDistance);
    if (!end)
    {
        return;
    }
    Synchronize(mask, {origin, *end, 0});
    CastRay(*_state, origin, *end, {mask, triggers}, true, _state->Hits);
    AllHits(_state->Hits, maxDistance, hits);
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
    vec3 end = origin + unit * maxDistance;
    Synchronize(mask, {origin, end, 0});
    std::vector<SRawHit>& forward = _state->Hits;
    std::vector<SRawHit>& backward = _state->BackHits;
    CastRay(*_state, origin, end, {mask, triggers}, true, forward);
    CastRay(*_state, end, origin, {mask, triggers}, true, backward);

    struct SCrossing
    {
        float Distance;
        vec3 Point;
        vec3 Normal;
        bool Entering;
    };
    std::vector<CCollider*> order;
    for (const auto* hits : {&forward, &backward})
    {
        for (const auto& hit : *hits)
        {
            if (std::find(order.begin(), order.end(), hit.Collider) == order.end())
            {
                order.push_back(hit.Collider);
            }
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
    auto end = CastEnd(origin, direction, maxDistance);
    if (!end || !(radius > 0))
    {
        return std::nullopt;
    }
    Synchronize(mask, {origin, *end, radius});
    SweepSphere(*_state, origin, radius, *end, {mask, triggers}, false, _state->Hits);
    return NearestHit(_state->Hits, maxDistance);
}

void CPhysicsWorld::SphereCastAll(vec3 origin, float radius, vec3 direction, float maxDistance, std::vector<SRaycastHit>& hits,
                                  LayerMask mask, ETriggerQuery triggers)
{
    hits.clear();
    auto end = CastEnd(origin, direction, maxDistance);
    if (!end || !(radius > 0))
    {
        return;
    }
    Synchronize(mask, {origin, *end, radius});
    SweepSphere(*_state, origin, radius, *end, {mask, triggers}, true, _state->Hits);
    AllHits(_state->Hits, maxDistance, hits);
}

void CPhysicsWorld::OverlapSphere(vec3 center, float radius, std::vector<CRef<CCollider>>& colliders, LayerMask mask,
                                  ETriggerQuery triggers)
{
    colliders.clear();
    btSphereShape sphere(std::max(radius, 1e-4f));
    Synchronize(mask, {center, center, sphere.getRadius()});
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
    vec3 half = glm::max(glm::abs(halfExtents), vec3(1e-4f));
    Synchronize(mask, {center, center, glm::length(half) + DefaultMargin});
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
