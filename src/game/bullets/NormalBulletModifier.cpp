/*
 * Works out how much damage ordinary, piercing and hostage-rescue rounds deal to each thing on
 * their way, and whether they fly on. Two pieces of per-shot state carry over between
 * CalculateDamage calls: the damage lost so far and the ids already hit. Calls must therefore come
 * in the order the bullet meets things, and ResetShootData must run between shots. The two derived
 * modifiers change single decisions and leave the rest to the base.
 */
#include "game/bullets/NormalBulletModifier.h"

#include "game/bullets/HitHandler.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/PiercingBulletModifier.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/mission/GameplayConfig.h"

#include <algorithm>

namespace Morvik
{

CNormalBulletModifier::CNormalBulletModifier(const CGameplayConfig& gameplayConfig, CHitHandler& hitHandler)
    : _gameplayConfig(gameplayConfig), _hitHandler(hitHandler)
{
}

void CNormalBulletModifier::OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet)
{
    _hitHandler.ProcessHit(shootImpact, baseBullet);
}

void CNormalBulletModifier::PreCalculate(const CSortedRaycastHits& /*sortedHits*/) {}

bool CNormalBulletModifier::CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact)
{
    return shootImpact.IsValid() && shootImpact.Impactable->IsShootThrough();
}

CDamageResult CNormalBulletModifier::CalculateDamage(IImpactable& impactable, float damageGun)
{
    float damage = damageGun;
    if (auto* damageable = dynamic_cast<IImpactDamageable*>(&impactable))
    {
        // std::clamp needs damageGun to be zero or more. With 100 gun damage and 30 lost the
        // target gets 70; with 120 lost it gets 0 and the bullet ends.
        damage = std::clamp(damageGun - _damageReduction, 0.0f, damageGun);
        // Used up before repeated: a second zone of an already hit character still ends a spent bullet.
        if (damage <= 0)
        {
            return CDamageResult(0, EDamageResult::ImpulseEnd);
        }
        // insert reports false for an id already present; returning here also keeps a second zone
        // of one character from adding to the reduction again.
        if (!_hitIds.insert(damageable->HitId()).second)
        {
            return CDamageResult(0, EDamageResult::EqualsId);
        }
    }
    if (impactable.IsReduceDamage())
    {
        // With a config value of 0.25 and 100 gun damage, the first target takes 100 and adds 25,
        // the second takes 75 and adds 18.75, the third takes 56.25. Things that are not
        // damageable add from the full gun damage.
        _damageReduction += damage * _gameplayConfig.DamageReductionPerCollisionPercent();
    }
    return CDamageResult(damage, EDamageResult::Success);
}

float CNormalBulletModifier::AgentDamageReduction(float damage, float resistancePercent) const
{
    // The resistance is a fraction: 0.3 turns 50 damage into 35.
    return (1.0f - resistancePercent) * damage;
}

void CNormalBulletModifier::ResetShootData()
{
    // Left over, these would make the next shot start weakened and skip targets hit by this one.
    _damageReduction = 0;
    _hitIds.clear();
}

bool CPiercingBulletModifier::CanBulletContinueTrajectory(const SShootImpactInfo& /*shootImpact*/)
{
    return true;
}

CDamageResult CPiercingBulletModifier::CalculateDamage(IImpactable& impactable, float damageGun)
{
    const CDamageResult normal = CNormalBulletModifier::CalculateDamage(impactable, damageGun);
    if (normal.TypeResult() == EDamageResult::EqualsId)
    {
        return normal;
    }
    // The reduced damage is thrown away: with 100 gun damage and 60 already lost the base answers
    // 40, and this still returns 100.
    return CDamageResult(damageGun, EDamageResult::Success);
}

void CHostageRescueBulletModifier::OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet)
{
    // Freeing a hostage must not wound the hostage the bullet passes.
    if (dynamic_cast<IHostageBodyPart*>(shootImpact.Impactable.Get()))
    {
        // Skipping ProcessHit also leaves out the impact signal, the flame and the alert for this
        // body part.
        return;
    }
    CNormalBulletModifier::OnHit(shootImpact, baseBullet);
}

} // namespace Morvik
