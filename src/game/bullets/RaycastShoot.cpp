/*
 * Casts the player's shot through the shared raycaster, either in one go or step by step along the
 * flight. For a stepped flight the caller keeps the ray and the passed distance, RaycastsByStep
 * advances both, and IsReachedBorder tells when to stop. The hit lists returned are references to
 * the raycaster's reused result, so each must be read before the next cast. A separate sphere
 * sweep finds things near the line that are worth shooting at.
 */
#include "game/bullets/RaycastShoot.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/hits/IImpactable.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/shooting/Raycaster.h"
#include "game/world/Layer.h"

namespace Morvik
{

CRaycastShoot::CRaycastShoot(Platform::CTransform& scopePoint, float missShootRadius, CRaycaster& raycaster,
                             OrvaneEngine::IEventBus& eventBus)
    : _scopePoint(scopePoint), _missShootRadius(missShootRadius), _raycaster(raycaster), _eventBus(eventBus)
{
}

Platform::SRay CRaycastShoot::GetRayFromScope() const
{
    return Platform::SRay{_scopePoint.Position(), CRaycaster::SafeDirection(_scopePoint.Forward())};
}

const CSortedRaycastHits& CRaycastShoot::RaycastDistance(const Platform::SRay& ray, float distance)
{
    return _raycaster.RaycastDirection(ray, distance);
}

const CSortedRaycastHits& CRaycastShoot::RaycastDistance(const Platform::SRay& ray, float distance, Platform::LayerMask layerMask)
{
    return _raycaster.RaycastDirection(ray, distance, layerMask);
}

const CSortedRaycastHits& CRaycastShoot::RaycastDirection(Platform::vec3 from, Platform::vec3 to)
{
    return _raycaster.RaycastDirection(from, to);
}

const CSortedRaycastHits& CRaycastShoot::RaycastsByStep(float stepSize, float& passedDistance, Platform::SRay& currentRay)
{
    // The cast has to come before the move, or the stretch from the current origin would be
    // skipped. With a step of 50 along (0, 0, 1), an origin at z 100 is cast from 100 and then
    // moved to 150.
    const CSortedRaycastHits& hits = RaycastDistance(currentRay, stepSize);
    passedDistance += stepSize;
    // A zero direction leaves the origin in place, but the passed distance still grows, so the
    // distance limit is reached all the same.
    currentRay.Origin += currentRay.Direction * stepSize;
    return hits;
}

bool CRaycastShoot::IsReachedBorder(const Platform::SRay& ray, float passedDistance)
{
    // Exactly 5000 is still within the limit. Testing the distance first also spares the bounds
    // request once the limit is passed.
    if (passedDistance > MaxDistance)
    {
        return true;
    }
    // Something must answer this request, as the response is read without a check.
    auto response = _eventBus.ProcessTask<CGetLevelBoundsRequest, CGetLevelBoundsResponse>(CGetLevelBoundsRequest(ray.Origin));
    return !response.value().IsWithinBounds;
}

void CRaycastShoot::CheckAreaRaycastShootNonAlloc(const Platform::SRay& ray, std::vector<IImpactable*>& results, std::size_t capacity)
{
    results.clear();
    for (const auto& hit : _raycaster.SphereCastNonAlloc(ray, _missShootRadius, MaxDistance, CLayerMask::GameEntities()))
    {
        // At capacity the remaining hits are walked but ignored; a capacity of 0 leaves the list
        // empty.
        if (!hit.Collider || results.size() >= capacity)
        {
            continue;
        }
        auto* impactable = hit.Collider->Object().GetComponent<IImpactable>();
        if (impactable && impactable->TriggerShoot())
        {
            // Repeats are not filtered, so an impactable reached through two hits is listed twice.
            // The pointers are not owned.
            results.push_back(impactable);
        }
    }
}

} // namespace Morvik
