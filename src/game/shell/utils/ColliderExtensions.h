#pragma once

#include "platform/math/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace Platform
{
class CCollider;
}

namespace Morvik
{

/// Pushing a collider out of the geometry it sinks into (the motorbike crash).
class CColliderExtensions final
{
public:
    /// At most this many overlaps are looked at; further ones are not seen.
    static constexpr std::size_t OverlapCacheSize = 2;

    /// The sum of direction times distance over the colliders of the mask that overlap the source's bounds (at most
    /// two of them) and for which a penetration is found; false, with a zero correction, when there is none or no
    /// source.
    static bool GetPenetrationInLayers(const Platform::CCollider* source, Platform::LayerMask layerMask, Platform::vec3& totalCorrection);
    /// The physics engine's penetration test of the two colliders where they stand; false, with zero results, when
    /// either is missing or they do not touch.
    static bool ComputePenetration(const Platform::CCollider* source, const Platform::CCollider* other, Platform::vec3& direction,
                                   float& distance);
};

} // namespace Morvik
