/*
 * Looks for what makes a shot worth firing and leaves it in the caller's buffer. Both strategies
 * start with the area check along the scope ray, and the physical one turns to objects on the ray
 * itself only if the buffer is still empty afterwards.
 */
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/gun/IPrecheckShootStrategy.h"
#include "game/hits/IImpactable.h"
#include "game/world/Layer.h"

namespace Morvik
{

void CGameEntityPrecheckShootStrategy::ExecuteNonAlloc(SImpactableBuffer& results)
{
    _raycastShoot.CheckAreaRaycastShootNonAlloc(_raycastShoot.GetRayFromScope(), results.Items, results.Capacity);
}

void CPhysicalPrecheckShootStrategy::ExecuteNonAlloc(SImpactableBuffer& results)
{
    const Platform::SRay ray = _raycastShoot.GetRayFromScope();
    _raycastShoot.CheckAreaRaycastShootNonAlloc(ray, results.Items, results.Capacity);
    if (!results.Empty())
    {
        return;
    }
    // Nothing alive near the line of fire: a barrel or a crate on it is worth the shot too.
    for (const auto& hit : _raycastShoot.RaycastDistance(
             ray, CRaycastShoot::MaxDistance, CLayerMask::Of(CLayer::PhysicalObjects) | CLayerMask::Of(CLayer::DestroyableObjects)))
    {
        // Hits without a collider, or whose object has no IImpactable, are skipped. Once the
        // buffer is at capacity Add drops the rest, so earlier hits win.
        if (auto* impactable = hit.Collider ? hit.Collider->Object().GetComponent<IImpactable>() : nullptr)
        {
            results.Add(impactable);
        }
    }
}

} // namespace Morvik
