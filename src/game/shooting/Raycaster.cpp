/*
 * Runs ray and sphere queries against the current physics world into one reused hit vector. The
 * ray overloads all end in the one taking a ray, a distance and a mask, which clears or fills the
 * vector and then updates the sorted view. The sphere sweep overwrites the same vector but leaves
 * the sorted view without an update.
 */
#include "game/shooting/Raycaster.h"

#include "game/world/Layer.h"

#include <algorithm>

namespace Morvik
{

CRaycaster::CRaycaster() : _sortedHits(_raycastHits)
{
    // Room for more than the cap, since the world fills the list before it is cut to the cap.
    _raycastHits.reserve(4 * MaxImpactables);
}

Platform::vec3 CRaycaster::SafeDirection(Platform::vec3 vector)
{
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or undefined components. (0, 0, 2) becomes
    // (0, 0, 1), while a length of 0.00001 or less gives zero.
    return length > 1e-5f ? vector / length : Platform::vec3(0.0f);
}

const CSortedRaycastHits& CRaycaster::RaycastDirection(const Platform::SRay& ray, float distance)
{
    return RaycastDirection(ray, distance, CLayerMask::Hittable());
}

const CSortedRaycastHits& CRaycaster::RaycastDirection(const Platform::SRay& ray, float distance, Platform::LayerMask layerMask)
{
    const Platform::vec3 direction = SafeDirection(ray.Direction);
    if (direction == Platform::vec3(0.0f))
    {
        // A ray without a direction hits nothing; clearing drops the previous query's hits, so the
        // count below is 0.
        _raycastHits.clear();
    }
    else
    {
        // Triggers count: bone colliders of characters and loose parts may be triggers, and a shot must see them.
        Platform::CPhysicsWorld::Current().RaycastAll(ray.Origin, direction, distance, _raycastHits, layerMask,
                                                      Platform::ETriggerQuery::Collide);
    }
    // The cap is 17 * 3 = 51, so 60 reported hits give a count of 51 and 8 give 8.
    const int count = std::min(static_cast<int>(_raycastHits.size()), MaxImpactables);
    _sortedHits.UpdateSort(count);
    return _sortedHits;
}

const CSortedRaycastHits& CRaycaster::RaycastDirection(Platform::vec3 from, Platform::vec3 to, Platform::LayerMask layerMask)
{
    return RaycastDirection(from, to, MaxDistanceShoot, layerMask);
}

const CSortedRaycastHits& CRaycaster::RaycastDirection(Platform::vec3 from, Platform::vec3 to)
{
    return RaycastDirection(from, to, MaxDistanceShoot, CLayerMask::Hittable());
}

const CSortedRaycastHits& CRaycaster::RaycastDirection(Platform::vec3 from, Platform::vec3 to, float distance,
                                                       Platform::LayerMask layerMask)
{
    // The target sets only the direction, so hits beyond it are reported up to the distance. Equal
    // points give no hits.
    return RaycastDirection(Platform::SRay{from, SafeDirection(to - from)}, distance, layerMask);
}

std::span<const Platform::SRaycastHit> CRaycaster::SphereCastNonAlloc(const Platform::SRay& ray, float radius, float distance,
                                                                      Platform::LayerMask layerMask)
{
    const Platform::vec3 direction = SafeDirection(ray.Direction);
    if (direction == Platform::vec3(0.0f))
    {
        _raycastHits.clear();
        return {};
    }
    Platform::CPhysicsWorld::Current().SphereCastAll(ray.Origin, radius, direction, distance, _raycastHits, layerMask,
                                                     Platform::ETriggerQuery::Collide);
    const std::size_t count = std::min(_raycastHits.size(), static_cast<std::size_t>(MaxImpactables));
    return {_raycastHits.data(), count};
}

} // namespace Morvik
