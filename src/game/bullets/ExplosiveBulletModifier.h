#pragma once

#include "game/bullets/IBulletModifier.h"

namespace Morvik
{

class CExplosionHandler;
class CHitHandler;
class CPerkImpactVfxHandler;

/// Explosive ammunition: it stops at its first impact and explodes there, except that once a real target (a character,
/// vehicle, drone or explosive) lies on the cast it passes shoot-through things in front of it with a plain hit.
class CExplosiveBulletModifier final : public IBulletModifier
{
public:
    CExplosiveBulletModifier(CHitHandler& hitHandler, CPerkImpactVfxHandler& perkImpactVfxHandler, CExplosionHandler& explosionHandler,
                             float forceBonus);

    static constexpr float RadiusExplosion = 2.0f;

    void OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet) override;
    void PreCalculate(const CSortedRaycastHits& sortedHits) override;
    bool CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact) override;
    CDamageResult CalculateDamage(IImpactable& impactable, float damageGun) override;
    float AgentDamageReduction(float damage, float resistancePercent) const override;
    void ResetShootData() override;

    static bool IsExplosible(const IImpactable& impactable);

private:
    CHitHandler& _hitHandler;
    CPerkImpactVfxHandler& _perkImpactVfxHandler;
    CExplosionHandler& _explosionHandler;
    float _forceExplosionMultiplier;
    float _alertRadius = 7.0f;
    float _cameraShakeDuration = 0.2f;
    float _cameraShakePower = 0.0f;
    bool _hasEnemyHit = false;
};

} // namespace Morvik
