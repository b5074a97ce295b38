/*
 * Gives the barrel its own steps around the shared explosive behaviour: a report when the player
 * hits it, then the blast, the visual and the removal from the scene. A player's shot goes through
 * Hit to the base class, which marks the barrel exploded and calls back into Explosion here. The
 * return to the pool undoes both the mark and the deactivation.
 */
#include "game/hits/ExplosionBarrel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/HitInfo.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/vfx/VfxId.h"
#include "game/world/player/PlayerRotation.h"

namespace Morvik
{

void CExplosionBarrel::Inject(CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler, CEnemyHealth& enemyHealth,
                              CBulletTimeController& bulletTimeController, OrvaneEngine::IEventBus& eventBus,
                              CPlayerRotation* playerRotation)
{
    CExplosionObject::Inject(explosionHandler, timedExplosionHandler, enemyHealth, bulletTimeController);
    _eventBus = &eventBus;
    _playerRotation = playerRotation;
}

void CExplosionBarrel::Hit(const CHitInfo& hitInfo)
{
    // The report has to go out before the base Hit, which marks a shot barrel as exploded and
    // would make this test fail. Later hits on a spent barrel report nothing.
    if (hitInfo.DamageSourceType == EDamageSourceType::Player && !Exploded() && _eventBus)
    {
        // Scaled by the config's metre multiplier; without a player rotation service the distance
        // is reported as 0.
        const float distance = _playerRotation ? glm::distance(hitInfo.HitPoint, _playerRotation->Position().Position()) *
                                                     CGameplayConfig::DistanceMetersMultiplier
                                               : 0.0f;
        _eventBus->Send(CTargetHitSignal::OnExplosionHit(distance, _attachedToVehicle));
    }
    CExplosionObject::Hit(hitInfo);
}

void CExplosionBarrel::Explosion()
{
    CExplosive::Explosion();
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(Transform(), static_cast<EVfxId>(_explosionVfx));
    }
    Object().SetActive(false);
}

void CExplosionBarrel::OnReturnToPool()
{
    ResetExplosion();
    Object().SetActive(true);
}

REGISTER_COMPONENT(CExplosionBarrel);

} // namespace Morvik
