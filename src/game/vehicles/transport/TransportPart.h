#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/ICharacterBodyPart.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CTransportDamageHandler;

/// A hittable piece of a vehicle, with its collider on the same object. Every part reports the vehicle's one hit id,
/// so a bullet or a blast counts once for the whole vehicle. Armoured parts take only blasts.
class CTransportPart final : public Platform::CComponent, public ITransportPart, public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    void SetDamageHandler(CTransportDamageHandler& damageHandler);
    void OnReturnToPool() override { _damageHandler = nullptr; }

    EImpactId ImpactId() const override { return EImpactId::Metal; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return _bulletCanHit; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override;
    bool BulletCanHit() const override { return _bulletCanHit; }
    bool IsAboutToDie() const override;

    void Hit(const CHitInfo& hitInfo) override;

private:
    bool _bulletCanHit = true;
    Platform::CRef<CTransportDamageHandler> _damageHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CTransportPart, _bulletCanHit)
};

} // namespace Morvik
