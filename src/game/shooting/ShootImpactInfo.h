#pragma once

#include "platform/math/Math.h"

namespace Morvik
{

class IImpactable;

/// One hit of a player's shot, as the bullet hands it on.
struct SShootImpactInfo
{
    SShootImpactInfo() = default;
    SShootImpactInfo(IImpactable* impactable, Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::vec3 hitDirection,
                     float hitDistance)
        : Impactable(impactable), HitPoint(hitPoint), HitNormal(hitNormal), HitDirection(hitDirection), HitDistance(hitDistance)
    {
    }
    SShootImpactInfo(IImpactable* impactable, float damage, float ragdollForce, Platform::vec3 hitPoint, Platform::vec3 hitNormal,
                     Platform::vec3 hitDirection, float hitDistance)
        : Impactable(impactable),
          HitPoint(hitPoint),
          HitNormal(hitNormal),
          HitDirection(hitDirection),
          Damage(damage),
          RagdollForce(ragdollForce),
          HitDistance(hitDistance)
    {
    }

    bool IsValid() const { return Impactable != nullptr; }

    /// What was struck; it lives in the scene at least until the hit has been applied.
    IImpactable* Impactable = nullptr;
    Platform::vec3 HitPoint{0.0f};
    Platform::vec3 HitNormal{0.0f};
    /// The shot's direction.
    Platform::vec3 HitDirection{0.0f};
    float Damage = 0.0f;
    float RagdollForce = 0.0f;
    /// From the shoot position to the hit point.
    float HitDistance = 0.0f;
};

} // namespace Morvik
