#include "game/hits/ExplosionObject.h"

#include "game/bullettime/BulletTimeController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/HitInfo.h"
#include "game/hits/TimedExplosionHandler.h"

namespace Morvik
{

void CExplosionObject::Inject(CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler, CEnemyHealth& enemyHealth,
                              CBulletTimeController& bulletTimeController)
{
    SetExplosionHandler(&explosionHandler);
    SetTimedExplosionHandler(&timedExplosionHandler);
    _enemyHealth = &enemyHealth;
    _bulletTimeController = &bulletTimeController;
}

void CExplosionObject::Initialize()
{
    _hitId = Platform::SUniqueId::New();
}

float CExplosionObject::Damage() const
{
    // A blast deals what one enemy of this mission can take.
    return _enemyHealth ? _enemyHealth->EnemyHealth() : 0.0f;
}

void CExplosionObject::Hit(const CHitInfo& hitInfo)
{
    if (Exploded())
    {
        return;
    }
    const bool byBlast =
        hitInfo.DamageSourceType == EDamageSourceType::Explosion || hitInfo.DamageSourceType == EDamageSourceType::ExplosionAmmo;
    const bool bulletTime = _bulletTimeController && _bulletTimeController->IsBulletTimeActive();
    if (byBlast && hitInfo.DamageSourceType == EDamageSourceType::Explosion && !bulletTime && TimedExplosionHandler())
    {
        // The chain reaction: the next link waits its delay on game time, so blasts never nest within one another
        // (except under the kill camera, which wants the whole chain in its shot).
        Platform::CRef<CExplosionObject> self(this);
        TimedExplosionHandler()->AddTimedExplosive(
            [self]
            {
                if (auto* object = self.Get(); object && !object->Exploded())
                {
                    object->SetExploded(true);
                    object->Explosion();
                }
            });
        OnHit(hitInfo);
        return;
    }
    ExplodeNow(hitInfo);
}

void CExplosionObject::ExplodeNow(const CHitInfo& hitInfo)
{
    SetExploded(true);
    Explosion();
    OnHit(hitInfo);
}

void CExplosionObject::OnReturnToPool()
{
    ResetExplosion();
}

} // namespace Morvik
