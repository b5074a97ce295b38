// Keeping Bullet's objects where the scene's are: catching up with moved objects and changed layers before a step or a
// query, and writing dynamic bodies back to their objects after a step.

#include "platform/core/Sort.h"
#include "platform/physics/PhysicsWorldState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Platform
{

namespace Detail
{
namespace
{

/// Brings a moving standalone collider's box in the broad phase up to date. The tree keeps each box a little larger
/// than its collider; while the collider stays inside it, the tree has nothing to change, so it is not asked. Once the
/// collider leaves it, the box given is grown by `FollowMargin`, so that a bone or a rider moving on needs no tree
/// update and no search for new pairs on the next frames either.
void UpdateFollowedBounds(SWorldState& state, btRigidBody& object)
{
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // The same bounds the world works out for its own update, contact threshold included.
    btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if ((max - min).length2() >= btScalar(1e12) || !proxy->leaf)
    {
        state.World.updateSingleAabb(&object);
        return;
    }
    if (proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max)))
    {
        return;
    }
    btVector3 margin(FollowMargin, FollowMargin, FollowMargin);
    state.Broadphase.setAabb(proxy, min - margin, max + margin, &state.Dispatcher);
}

/// Wakes a moving standalone collider that steps need, or puts one to sleep that they do not. Asleep, the step neither
/// works out its velocity from its last move nor its box; queries still find it, as the query catches it up first.
void SetAwake(btRigidBody& object, bool awake)
{
    if (awake == (object.getActivationState() != ISLAND_SLEEPING))
    {
        return;
    }
    if (awake)
    {
        // Wherever it was carried while asleep, it starts from rest there: a catch-up is no motion to push bodies with.
        object.setInterpolationWorldTransform(object.getWorldTransform());
        object.forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
    object.forceActivationState(ISLAND_SLEEPING);
}

bool IsMovingStandalone(const SColliderEntry& entry)
{
    return entry.Place == EColliderPlace::Standalone && entry.Moving && entry.Object;
}

/// Whether a standalone collider's scale moved away from the one its shape was built at, so the shape is built again.
bool ScaleChanged(const SColliderEntry& entry, vec3 scale)
{
    return glm::any(glm::greaterThan(glm::abs(scale - entry.Scale), vec3(1e-5f)));
}

/// Room for rounding between where a collider's centre is worked out here and where the world places its shape.
constexpr float ReachSlack = 0.01f;

/// Whether a moved standalone collider, where its object stands now, lies too far from what a query can reach for the
/// query to meet it. Only the centre's world position is worked out for that; one that must be built again because its
/// scale changed is never left out.
bool OutOfReach(SColliderEntry& entry, const SQueryReach& reach)
{
    const CCollider& collider = *entry.Collider;
    const CTransform& transform = collider.Object().Transform();
    if (const std::uint64_t version = transform.Version(); version != entry.ReachVersion)
    {
        if (ScaleChanged(entry, glm::abs(transform.LossyScale())))
        {
            return false;
        }
        entry.ReachCenter = transform.TransformPoint(collider.Center());
        entry.ReachVersion = version;
    }
    const vec3 center = entry.ReachCenter;
    const vec3 offset = center - ClosestOnSegment(center, reach.From, reach.To);
    const float allowed = entry.Reach + reach.Radius + ReachSlack;
    return glm::dot(offset, offset) > allowed * allowed;
}

/// The square a coordinate pair lies in, or none for one too far out (or not a number) to be filed.
std::optional<std::pair<std::int32_t, std::int32_t>> CellOf(float x, float z)
{
    constexpr float limit = 1e9f;
    const float cellX = std::floor(x / CReachGrid::CellSize);
    const float cellZ = std::floor(z / CReachGrid::CellSize);
    if (!(std::abs(cellX) < limit && std::abs(cellZ) < limit))
    {
        return std::nullopt;
    }
    return std::pair(static_cast<std::int32_t>(cellX), static_cast<std::int32_t>(cellZ));
}

std::int64_t CellKey(std::int32_t x, std::int32_t z)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z));
}

/// Whether the segment, seen from above, passes within `margin` of the square: the square widened by the margin on
/// every side is cut against the segment, one axis at a time.
bool SegmentNearCell(vec3 from, vec3 to, std::int32_t x, std::int32_t z, float margin)
{
    float enter = 0;
    float leave = 1;
    const auto clip = [&](float start, float end, std::int32_t cell)
    {
        const float low = static_cast<float>(cell) * CReachGrid::CellSize - margin;
        const float high = static_cast<float>(cell + 1) * CReachGrid::CellSize + margin;
        const float delta = end - start;
        if (delta == 0)
        {
            return start >= low && start <= high;
        }
        float near = (low - start) / delta;
        float far = (high - start) / delta;
        if (near > far)
        {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        return enter <= leave;
    };
    return clip(from.x, to.x, x) && clip(from.z, to.z, z);
}

} // namespace

bool CReachGrid::File(SColliderEntry& entry, LayerMask layers)
{
    const auto cell = CellOf(entry.ReachCenter.x, entry.ReachCenter.z);
    if (!cell || !(entry.Reach <= MaxFiledReach))
    {
        return false;
    }
    // A square's list stays where it is as the map grows, so an entry keeps the one it was last filed in.
    if (const std::int64_t key = CellKey(cell->first, cell->second); key != entry.Cell || !entry.CellList)
    {
        entry.Cell = key;
        entry.CellList = &_cells[key];
    }
    entry.Filed = true;
    entry.FiledLayers = layers;
    std::vector<SColliderEntry*>& list = *entry.CellList;
    entry.CellSlot = list.size();
    list.push_back(&entry);
    ++_count;
    _layers |= layers;
    _reach = std::max(_reach, entry.Reach);
    return true;
}

void CReachGrid::Unfile(SColliderEntry& entry)
{
    std::vector<SColliderEntry*>& list = *entry.CellList;
    SColliderEntry* last = list.back();
    list[entry.CellSlot] = last;
    last->CellSlot = entry.CellSlot;
    list.pop_back();
    entry.Filed = false;
    if (--_count == 0)
    {
        _layers = 0;
        _reach = 0;
    }
}

void CReachGrid::TakeCell(std::vector<SColliderEntry*>& cell, LayerMask layers, std::vector<SColliderEntry*>& out)
{
    std::size_t kept = 0;
    for (SColliderEntry* entry : cell)
    {
        if ((entry->FiledLayers & layers) != 0)
        {
            entry->Filed = false;
            out.push_back(entry);
            --_count;
            continue;
        }
        entry->CellSlot = kept;
        cell[kept++] = entry;
    }
    cell.resize(kept);
}

void CReachGrid::Take(const SQueryReach* reach, LayerMask layers, std::vector<SColliderEntry*>& out)
{
    std::optional<std::pair<std::int32_t, std::int32_t>> first;
    std::optional<std::pair<std::int32_t, std::int32_t>> last;
    // The squares that the query's segment, widened by its radius and by the farthest filed reach, passes over.
    const float margin = reach ? reach->Radius + _reach + ReachSlack : 0;
    const auto near = [&](std::int32_t x, std::int32_t z) { return SegmentNearCell(reach->From, reach->To, x, z, margin); };
    if (reach)
    {
        first = CellOf(std::min(reach->From.x, reach->To.x) - margin, std::min(reach->From.z, reach->To.z) - margin);
        last = CellOf(std::max(reach->From.x, reach->To.x) + margin, std::max(reach->From.z, reach->To.z) + margin);
    }
    if (!first || !last)
    {
        for (auto& [key, cell] : _cells)
        {
            TakeCell(cell, layers, out);
        }
    }
    else if (const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(last->first) - first->first + 1),
             depth = static_cast<std::uint64_t>(static_cast<std::int64_t>(last->second) - first->second + 1);
             width * depth > _cells.size())
    {
        // A long ray crosses more squares than are in use: the used ones are looked at instead.
        for (auto& [key, cell] : _cells)
        {
            const auto x = static_cast<std::int32_t>(static_cast<std::uint64_t>(key) >> 32);
            const auto z = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
            if (!cell.empty() && x >= first->first && x <= last->first && z >= first->second && z <= last->second && near(x, z))
            {
                TakeCell(cell, layers, out);
            }
        }
    }
    else
    {
        for (std::int32_t x = first->first; x <= last->first; ++x)
        {
            for (std::int32_t z = first->second; z <= last->second; ++z)
            {
                if (auto found = _cells.find(CellKey(x, z)); found != _cells.end() && near(x, z))
                {
                    TakeCell(found->second, layers, out);
                }
            }
        }
    }
    if (_count == 0)
    {
        _layers = 0;
        _reach = 0;
    }
}

void SMovedColliders::Defer(SColliderEntry& entry, LayerMask layers, bool centerKnown)
{
    entry.Deferred = true;
    if (centerKnown && Filed.File(entry, layers))
    {
        return;
    }
    Deferred.push_back(&entry);
    DeferredLayers |= layers;
}

} // namespace Detail

using namespace Detail;

LayerMask CPhysicsWorld::StepLayers() const
{
    LayerMask responders = 0;
    for (const auto& entry : _state->Colliders)
    {
        if (entry->Place == EColliderPlace::Standalone && entry->Object && CPairFilter::CanRespond(*entry->Object))
        {
            responders |= LayerBit(entry->Layer) | LayerBit(entry->Collider->Object().Layer());
        }
    }
    for (const auto& entry : _state->Bodies)
    {
        if (entry->InWorld && CPairFilter::CanRespond(*entry->Rigid))
        {
            responders |= LayerBit(entry->Layer) | LayerBit(entry->Body->Object().Layer());
        }
    }
    LayerMask layers = responders;
    for (int layer = 0; layer < CPhysicsLayers::Count; ++layer)
    {
        if ((CPhysicsLayers::CollisionMask(layer) & responders) != 0)
        {
            layers |= LayerBit(layer);
        }
    }
    return layers;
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

void CPhysicsWorld::FollowObjects(LayerMask layers, bool forStep, const SQueryReach* reach)
{
    auto& world = _state->World;
    bool layersChanged = _state->LayersVersion != CPhysicsLayers::Version();
    _state->LayersVersion = CPhysicsLayers::Version();
    if (layersChanged)
    {
        layers = AllLayers;
        // Every collider takes the new masks now, wherever it is.
        reach = nullptr;
        for (auto& entry : _state->Colliders)
        {
            if (entry->Place == EColliderPlace::Standalone)
            {
                entry->OnFollowedChanged();
            }
        }
    }
    if (forStep && layers != _state->StepLayers)
    {
        // A dynamic body or a trigger came, went or changed layer: the colliders that nothing meets any more sleep, and
        // those that it meets wake, where the world has them. Those that moved since wake below, once they are caught up.
        _state->StepLayers = layers;
        for (auto& entry : _state->Colliders)
        {
            if (IsMovingStandalone(*entry))
            {
                const bool met = (LayerBit(entry->Layer) & layers) != 0;
                if (!met || !entry->Queued)
                {
                    SetAwake(*entry->Object, met);
                }
            }
        }
    }
    // Only colliders whose transform or layer changed are looked at, in the order of the world's list, as a walk over
    // all of them would meet them; a level has hundreds of hit zones, and queries come many times a frame.
    std::vector<SColliderEntry*>& moved = _state->MovedScratch;
    SMovedColliders& queue = _state->Moved;
    moved.clear();
    std::swap(moved, queue.Fresh);
    if ((queue.DeferredLayers & layers) != 0)
    {
        moved.insert(moved.end(), queue.Deferred.begin(), queue.Deferred.end());
        queue.Deferred.clear();
        queue.DeferredLayers = 0;
    }
    if ((queue.Filed.Layers() & layers) != 0)
    {
        queue.Filed.Take(reach, layers, moved);
    }
    std::size_t kept = 0;
    for (SColliderEntry* entry : moved)
    {
        const LayerMask filed = LayerBit(entry->Layer) | LayerBit(entry->Collider->Object().Layer());
        // Neither where the world has it nor where it is now can the asked layers meet it, or the query cannot reach
        // where it is now. Queries pass over it where the world has it until it is caught up.
        // Out of reach, its centre was just worked out for where it stands, so it waits in the grid; on other layers, in the list.
        const bool otherLayers = (filed & layers) == 0;
        if (entry->Place == EColliderPlace::Standalone && (otherLayers || (reach && OutOfReach(*entry, *reach))))
        {
            queue.Defer(*entry, filed, !otherLayers);
            if (forStep && IsMovingStandalone(*entry))
            {
                SetAwake(*entry->Object, false);
            }
            continue;
        }
        entry->Queued = false;
        entry->Deferred = false;
        moved[kept++] = entry;
    }
    moved.resize(kept);
    const auto byOrder = [](const SColliderEntry* a, const SColliderEntry* b) { return a->Order < b->Order; };
    if (!std::is_sorted(moved.begin(), moved.end(), byOrder))
    {
        std::sort(moved.begin(), moved.end(), byOrder);
    }
    for (SColliderEntry* entry : moved)
    {
        if (entry->Place != EColliderPlace::Standalone || entry->Queued)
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
            if (ScaleChanged(*entry, scale))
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
                object.forceActivationState(DISABLE_DEACTIVATION);
            }
            UpdateFollowedBounds(*_state, object);
            entry->TransformVersion = version;
        }
        if (layersChanged || collider.Object().Layer() != entry->Layer)
        {
            Refilter(*entry);
        }
        if (IsMovingStandalone(*entry))
        {
            SetAwake(*entry->Object, (LayerBit(entry->Layer) & _state->StepLayers) != 0);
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

} // namespace Platform
