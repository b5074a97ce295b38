#pragma once

#include "platform/math/Math.h"

namespace Morvik
{

class CBaseBullet;
class CVfxCollection;
struct SShootImpactInfo;

/// The visuals of ammo perks: the flames of fire ammunition on surfaces and around blasts.
class CPerkImpactVfxHandler final
{
public:
    explicit CPerkImpactVfxHandler(CVfxCollection& vfxCollection) : _vfxCollection(vfxCollection) {}

    static constexpr float ExplosionFireRadius = 0.5f;
    static constexpr int ExplosionBurnVfxCount = 4;

    void ShowExplosionPerkImpacts(const SShootImpactInfo& impactInfo, CBaseBullet& bullet) { TryShowExplosionFire(impactInfo, bullet); }
    /// With fire ammunition, burn visuals around a blast on a scene object.
    void TryShowExplosionFire(const SShootImpactInfo& impactInfo, CBaseBullet& bullet);
    /// With fire ammunition, one flame per shot on the first thing hit that is not a character.
    void TryShowSurfaceFire(const SShootImpactInfo& impactInfo, CBaseBullet& bullet);

private:
    CVfxCollection& _vfxCollection;
};

} // namespace Morvik
