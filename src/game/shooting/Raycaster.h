#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/math/Math.h"
#include "game/bullets/SortedRaycastHits.h"

#include <span>
#include <vector>

namespace Morvik
{

/// The mission's physics queries for shots, over one shared buffer of hits. Every query overwrites the buffer and
/// answers with the same sorted view, so a caller reads the result before it asks again; nothing is allocated per shot.
class CRaycaster final : public Platform::CLifetimeOwner
{
public:
    static constexpr float MaxDistanceShoot = 5000.0f;
    static constexpr int CollidersPerCharacter = 17;
    static constexpr int SphereCastCharacterCount = 3;
    static constexpr int MaxImpactables = CollidersPerCharacter * SphereCastCharacterCount;

    CRaycaster();

    /// Along a ray over a distance, against the hittable layers.
    const CSortedRaycastHits& RaycastDirection(const Platform::SRay& ray, float distance);
    /// Along a ray over a distance, against the given layers: the core query.
    const CSortedRaycastHits& RaycastDirection(const Platform::SRay& ray, float distance, Platform::LayerMask layerMask);
    /// From one point towards another, the full shot distance.
    const CSortedRaycastHits& RaycastDirection(Platform::vec3 from, Platform::vec3 to, Platform::LayerMask layerMask);
    const CSortedRaycastHits& RaycastDirection(Platform::vec3 from, Platform::vec3 to);
    const CSortedRaycastHits& RaycastDirection(Platform::vec3 from, Platform::vec3 to, float distance, Platform::LayerMask layerMask);

    /// The colliders a sphere meets when swept along a ray, in the order the physics engine reports them, at most
    /// `MaxImpactables`; the same buffer, so read it before the next query.
    std::span<const Platform::SRaycastHit> SphereCastNonAlloc(const Platform::SRay& ray, float radius, float distance,
                                                              Platform::LayerMask layerMask);

    /// A unit direction, or zero when the vector is too short to have one.
    static Platform::vec3 SafeDirection(Platform::vec3 vector);

private:
    std::vector<Platform::SRaycastHit> _raycastHits;
    CSortedRaycastHits _sortedHits;
};

} // namespace Morvik
