/*
 * Decides where an explosive round goes off and what it does to the thing it strikes. PreCalculate
 * looks through the hits of a cast and raises one flag when something explosible is among them;
 * that flag then steers both CanBulletContinueTrajectory and OnHit. It must therefore run before
 * those two, and ResetShootData must run between shots. An impact ends either as a plain hit or as
 * a blast, which a direct hit on the target may precede.
 */
#include "game/bullets/ExplosiveBulletModifier.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/HitHandler.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vfx/VfxId.h"

namespace Morvik
{

// The blast's push is three times the force bonus: a forceBonus of 1.2 gives 3.6.
CExplosiveBulletModifier::CExplosiveBulletModifier(CHitHandler& hitHandler, CPerkImpactVfxHandler& perkImpactVfxHandler,
                                                   CExplosionHandler& explosionHandler, float forceBonus)
    : _hitHandler(hitHandler),
      _perkImpactVfxHandler(perkImpactVfxHandler),
      _explosionHandler(explosionHandler),
      _forceExplosionMultiplier(3.0f * forceBonus)
{
}

bool CExplosiveBulletModifier::IsExplosible(const IImpactable& impactable)
{
    return dynamic_cast<const IExplosible*>(&impactable) != nullptr;
}

void CExplosiveBulletModifier::ResetShootData()
{
    _hasEnemyHit = false;
}

void CExplosiveBulletModifier::PreCalculate(const CSortedRaycastHits& sortedHits)
{
    // The flag is only raised here, so a target found on one cast still counts when a later cast
    // of the same shot finds none.
    if (_hasEnemyHit)
    {
        return;
    }
    for (const auto& hit : sortedHits)
    {
        if (!hit.Collider)
        {
            continue;
        }
        auto* impactable = hit.Collider->Object().GetComponent<IImpactable>();
        if (impactable && IsExplosible(*impactable))
        {
            _hasEnemyHit = true;
            return;
        }
    }
}

CDamageResult CExplosiveBulletModifier::CalculateDamage(IImpactable& /*impactable*/, float damageGun)
{
    // Full gun damage whatever the bullet has passed before; no per-shot reduction is kept here.
    return CDamageResult(damageGun, EDamageResult::Success);
}

float CExplosiveBulletModifier::AgentDamageReduction(float damage, float /*resistancePercent*/) const
{
    return damage;
}

bool CExplosiveBulletModifier::CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact)
{
    // With a real target ahead on the cast, glass and the like in front of it are passed; otherwise the first thing
    // the bullet meets is where it explodes.
    if (!_hasEnemyHit || !shootImpact.IsValid())
    {
        return false;
    }
    // An explosible that is also shoot-through still stops the bullet, since that is where it goes
    // off.
    return shootImpact.Impactable->IsShootThrough() && !IsExplosible(*shootImpact.Impactable);
}

void CExplosiveBulletModifier::OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet)
{
    if (!shootImpact.IsValid())
    {
        return;
    }
    IImpactable& impactable = *shootImpact.Impactable;
    if (_hasEnemyHit && !IsExplosible(impactable))
    {
        _hitHandler.ProcessHit(shootImpact, baseBullet);
        return;
    }
    // Stays empty for an ITransportPart or for something not damageable: neither gets a direct
    // hit, and the blast is given nothing to leave out.
    std::optional<Platform::SUniqueId> ignoreId;
    auto* damageable = dynamic_cast<IDamageable*>(&impactable);
    if (damageable && !dynamic_cast<ITransportPart*>(&impactable))
    {
        // The target takes the bullet itself; the blast then passes it by.
        ignoreId = damageable->HitId();
        _hitHandler.ProcessHit(shootImpact, baseBullet);
    }
    const Platform::vec3 hitPoint = shootImpact.HitPoint;
    const CCameraShakeSignal shake(_cameraShakePower, _cameraShakeDuration);
    // The blast starts from the bullet's own damage, not from shootImpact.Damage.
    _explosionHandler.Explosion(EDamageSourceType::ExplosionAmmo, hitPoint, RadiusExplosion, _forceExplosionMultiplier, baseBullet.Damage(),
                                &baseBullet, _alertRadius, shake, &baseBullet.EffectFactories(), ignoreId);
    _explosionHandler.PlayExplosionVfx(hitPoint, EVfxId::ExplosionBullet);
    // The struck object may be gone by now; the callee checks the impact again before using it.
    _perkImpactVfxHandler.TryShowExplosionFire(shootImpact, baseBullet);
}

} // namespace Morvik
