#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/hits/ExplosionObject.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CPlayerRotation;

/// A gas tank or barrel: shot by the player it reports the hit, explodes, plays its visual and disappears.
class CExplosionBarrel final : public CExplosionObject
{
public:
    /// The container calls only this class's Inject, so it takes the explosion object's services first and passes
    /// them on: without them a shot barrel cannot blow up.
    void Inject(CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler, CEnemyHealth& enemyHealth,
                CBulletTimeController& bulletTimeController, OrvaneEngine::IEventBus& eventBus, CPlayerRotation* playerRotation);

    EImpactId ImpactId() const override { return EImpactId::Metal; }
    bool TriggerShoot() const override { return !Exploded(); }
    bool CanExplodeByShoot() const override { return true; }
    /// Strapped to a vehicle rather than standing loose in the scene.
    bool IsAttachedToVehicle() const { return _attachedToVehicle; }
    void Hit(const CHitInfo& hitInfo) override;
    void Explosion() override;
    void OnReturnToPool() override;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CPlayerRotation> _playerRotation;
    /// Strapped to a vehicle: its hit counts as a hit on the vehicle.
    bool _attachedToVehicle = false;
    int _explosionVfx = 4;

    AUTHORED_FIELDS_EXTEND(CExplosionBarrel, CExplosive, _attachedToVehicle, _explosionVfx)
};

} // namespace Morvik
