#pragma once

#include "game/bullets/NormalBulletModifier.h"

namespace Morvik
{

/// The kill camera's ammunition while it frees a hostage: normal ammunition that leaves the hostage's body unharmed.
class CHostageRescueBulletModifier final : public CNormalBulletModifier
{
public:
    using CNormalBulletModifier::CNormalBulletModifier;

    void OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet) override;
};

} // namespace Morvik
