#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/Explosive.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

class CBulletTimeController;
class CEnemyHealth;

/// An explosive that bullets and blasts strike: shot, it explodes at once; caught in another blast it explodes after
/// the chain delay (at once while the kill camera runs). A blast of it deals what one enemy of the mission can take.
class CExplosionObject : public CExplosive,
                         public IImpactDamageable,
                         public IExplosible,
                         public OrvaneEngine::OrvaneFramework::IInitializable,
                         public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler, CEnemyHealth& enemyHealth,
                CBulletTimeController& bulletTimeController);
    void Initialize() override;

    Platform::SUniqueId HitId() const override { return _hitId; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1.0f; }
    float Damage() const override;

    void Hit(const CHitInfo& hitInfo) override;
    void OnReturnToPool() override;

protected:
    virtual void OnHit(const CHitInfo& /*hitInfo*/) {}
    void ExplodeNow(const CHitInfo& hitInfo);

private:
    Platform::SUniqueId _hitId;
    Platform::CServiceRef<CEnemyHealth> _enemyHealth;
    Platform::CServiceRef<CBulletTimeController> _bulletTimeController;
};

} // namespace Morvik
