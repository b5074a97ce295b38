#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "game/hits/IImpactable.h"

namespace Morvik
{

/// One impact of a player's shot: what was hit, where, and with what damage and push.
struct SShootImpactInfo
{
    SShootImpactInfo() = default;
    SShootImpactInfo(Platform::CRef<IImpactable> impactable, Platform::vec3 hitPoint, Platform::vec3 hitNormal, Platform::vec3 hitDirection,
                     float hitDistance)
        : Impactable(impactable), HitPoint(hitPoint), HitNormal(hitNormal), HitDirection(hitDirection), HitDistance(hitDistance)
    {
    }
    SShootImpactInfo(Platform::CRef<IImpactable> impactable, float damage, float ragdollForce, Platform::vec3 hitPoint,
                     Platform::vec3 hitNormal, Platform::vec3 hitDirection, float hitDistance)
        : Impactable(impactable),
          HitPoint(hitPoint),
          HitNormal(hitNormal),
          HitDirection(hitDirection),
          Damage(damage),
          RagdollForce(ragdollForce),
          HitDistance(hitDistance)
    {
    }

    /// Set, and its target still alive.
    bool IsValid() const { return static_cast<bool>(Impactable); }

    Platform::CRef<IImpactable> Impactable;
    Platform::vec3 HitPoint{0};
    Platform::vec3 HitNormal{0};
    /// The shot's unit direction.
    Platform::vec3 HitDirection{0};
    /// What the modifier computed, before any body-part resistance.
    float Damage = 0;
    float RagdollForce = 0;
    /// Scene units from the muzzle to the hit point.
    float HitDistance = 0;
};

} // namespace Morvik
