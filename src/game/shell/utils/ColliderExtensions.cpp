/*
 * Measures how far a collider sinks into others and sums the corrections. GetPenetrationInLayers
 * gathers candidates with a box query around the source's bounds, then hands the first few to
 * ComputePenetration, which asks the current physics world for direction and distance. The
 * candidates sit in one static vector, so queries must not nest or run on several threads at once.
 */
#include "game/shell/utils/ColliderExtensions.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace Morvik
{

namespace ColliderDetail
{

/// Shared by every query, so a query allocates nothing once it has run once.
std::vector<Platform::CRef<Platform::CCollider>>& OverlapCache()
{
    static std::vector<Platform::CRef<Platform::CCollider>> cache;
    return cache;
}

} // namespace ColliderDetail

bool CColliderExtensions::GetPenetrationInLayers(const Platform::CCollider* source, Platform::LayerMask layerMask,
                                                 Platform::vec3& totalCorrection)
{
    totalCorrection = Platform::vec3(0);
    if (!source)
    {
        return false;
    }
    const Platform::SBounds bounds = source->WorldBounds();
    auto& overlaps = ColliderDetail::OverlapCache();
    overlaps.clear();
    Platform::CPhysicsWorld::Current().OverlapBox(bounds.Center, bounds.Extents, source->Transform().Rotation(), overlaps, layerMask);
    bool found = false;
    const std::size_t considered = overlaps.size() < OverlapCacheSize ? overlaps.size() : OverlapCacheSize;
    for (std::size_t i = 0; i < considered; ++i)
    {
        const Platform::CCollider* other = overlaps[i] ? &*overlaps[i] : nullptr;
        // The source can turn up in its own query. Skipped entries still use up a place: with the
        // source, a wall and a crate found in that order, only the wall is tested.
        if (!other || other == source)
        {
            continue;
        }
        Platform::vec3 direction(0);
        float distance = 0;
        if (ComputePenetration(source, other, direction, distance))
        {
            // Corrections add up: two colliders pushing upwards by 0.2 and 0.3 give 0.5.
            totalCorrection += direction * distance;
            found = true;
        }
    }
    return found;
}

bool CColliderExtensions::ComputePenetration(const Platform::CCollider* source, const Platform::CCollider* other, Platform::vec3& direction,
                                             float& distance)
{
    direction = Platform::vec3(0);
    distance = 0;
    if (!source || !other)
    {
        return false;
    }
    const auto penetration = Platform::CPhysicsWorld::Current().ComputePenetration(*source, *other);
    if (!penetration)
    {
        return false;
    }
    direction = penetration->Direction;
    distance = penetration->Distance;
    return true;
}

} // namespace Morvik
