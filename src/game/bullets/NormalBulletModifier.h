#pragma once

#include "platform/core/UniqueId.h"
#include "game/bullets/IBulletModifier.h"

#include <unordered_set>

namespace Morvik
{

class CGameplayConfig;
class CHitHandler;

/// Ordinary ammunition: stops at the first solid thing, hits each damageable once per shot, and every character or
/// damage-reducing object it passes lowers what the next one receives.
class CNormalBulletModifier : public IBulletModifier
{
public:
    CNormalBulletModifier(const CGameplayConfig& gameplayConfig, CHitHandler& hitHandler);

    void OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet) override;
    void PreCalculate(const CSortedRaycastHits& sortedHits) override;
    bool CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact) override;
    CDamageResult CalculateDamage(IImpactable& impactable, float damageGun) override;
    float AgentDamageReduction(float damage, float resistancePercent) const override;
    void ResetShootData() override;

protected:
    CHitHandler& HitHandler() const { return _hitHandler; }

private:
    const CGameplayConfig& _gameplayConfig;
    CHitHandler& _hitHandler;
    std::unordered_set<Platform::SUniqueId> _hitIds;
    float _damageReduction = 0;
};

} // namespace Morvik
