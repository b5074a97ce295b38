#pragma once

#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CRaycaster;
class CSortedRaycastHits;
class IImpactable;

/// The rays of the player's shot, along the scope's line of sight, cast through the mission's raycaster.
class CRaycastShoot final
{
public:
    CRaycastShoot(Platform::CTransform& scopePoint, float missShootRadius, CRaycaster& raycaster, OrvaneEngine::IEventBus& eventBus);

    static constexpr float MaxDistance = 5000.0f;

    /// From the scope point along its forward axis (zero when that axis is degenerate).
    Platform::SRay GetRayFromScope() const;
    const CSortedRaycastHits& RaycastDistance(const Platform::SRay& ray, float distance);
    const CSortedRaycastHits& RaycastDistance(const Platform::SRay& ray, float distance, Platform::LayerMask layerMask);
    const CSortedRaycastHits& RaycastDirection(Platform::vec3 from, Platform::vec3 to);
    /// Casts one step of the flight, then moves the ray's origin and the passed distance on by the step.
    const CSortedRaycastHits& RaycastsByStep(float stepSize, float& passedDistance, Platform::SRay& currentRay);
    /// Past 5000 units, or outside the level's shoot bounds.
    bool IsReachedBorder(const Platform::SRay& ray, float passedDistance);
    /// The impactables that make a shot worth firing: a sphere of the miss-shoot radius swept along the ray.
    void CheckAreaRaycastShootNonAlloc(const Platform::SRay& ray, std::vector<IImpactable*>& results, std::size_t capacity);

private:
    Platform::CTransform& _scopePoint;
    float _missShootRadius;
    CRaycaster& _raycaster;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
