#pragma once

#include "engine/utils/NonAllocList.h"
#include "game/shooting/SortedRaycastHits.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CRaycaster;
class IImpactable;

/// The aim of the mission weapon and the queries a bullet walks its flight with: the scope ray, the sweep around the
/// line of fire, the step-wise raycasts and the level border test.
class CRaycastShoot final
{
public:
    /// The sweep's radius: the configured miss radius, three times as wide until the tutorial mission is done.
    static float MissShootRadiusFor(float radiusMissShoot, bool isTutorialMissionCompleted);

    CRaycastShoot(Platform::CRef<Platform::CObject> scopePoint, float missShootRadius, CRaycaster& raycaster,
                  OrvaneEngine::IEventBus& eventBus);

    float MissShootRadius() const { return _missShootRadius; }

    /// From the scope point along its forward axis.
    Platform::SRay GetRayFromScope() const;
    /// Fills the list with the trigger-shoot impactables that a sphere of the miss radius meets along the ray.
    void CheckAreaRaycastShootNonAlloc(const Platform::SRay& ray, OrvaneEngine::CNonAllocList<IImpactable*>& results);
    const CSortedRaycastHits& RaycastDistance(const Platform::SRay& ray, float distance);
    const CSortedRaycastHits& RaycastDistance(const Platform::SRay& ray, float distance, Platform::LayerMask layerMask);
    /// Point to point against the hittable layers, the full shot distance (the kill camera's check).
    const CSortedRaycastHits& RaycastDirection(Platform::vec3 from, Platform::vec3 to);
    /// One step of a flight: casts the ray over the step, then moves its origin and the travelled distance on.
    const CSortedRaycastHits& RaycastsByStep(float stepSize, float& passedDistance, Platform::SRay& currentRay);
    /// The flight ends past the shot distance or when the ray's origin leaves the level bounds.
    bool IsReachedBorder(const Platform::SRay& ray, float passedDistance);

    CRaycaster& Raycaster() const { return _raycaster; }

private:
    Platform::CRef<Platform::CObject> _scopePoint;
    float _missShootRadius;
    CRaycaster& _raycaster;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
