#pragma once

#include "game/bullets/NormalBulletModifier.h"

namespace Morvik
{

/// Piercing ammunition: passes everything up to the level border and hits every damageable once with full damage.
class CPiercingBulletModifier final : public CNormalBulletModifier
{
public:
    using CNormalBulletModifier::CNormalBulletModifier;

    bool CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact) override;
    CDamageResult CalculateDamage(IImpactable& impactable, float damageGun) override;
};

} // namespace Morvik
