/*
 * Lets only blasts through to the shared explosive logic, which calls Explosion here at once or
 * after the chain delay. The vehicle then deals its own blast, plays a fixed visual and swaps
 * models, staying in the scene as a wreck.
 */
#include "game/hits/ExplosionVehicle.h"

#include "platform/content/Template.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/HitInfo.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/vfx/VfxId.h"

namespace Morvik
{

void CExplosionVehicle::Hit(const CHitInfo& hitInfo)
{
    // Bullets do nothing to it; only blasts set it off.
    if (hitInfo.DamageSourceType == EDamageSourceType::ExplosionAmmo || hitInfo.DamageSourceType == EDamageSourceType::Explosion)
    {
        CExplosionObject::Hit(hitInfo);
    }
}

void CExplosionVehicle::Explosion()
{
    CExplosive::Explosion();
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(Transform(), EVfxId::ExplosionVan);
    }
    // Either model may be unset; the other is still switched.
    if (_normalModel)
    {
        _normalModel->SetActive(false);
    }
    if (_destroyedModel)
    {
        _destroyedModel->SetActive(true);
    }
}

REGISTER_COMPONENT(CExplosionVehicle);

} // namespace Morvik
