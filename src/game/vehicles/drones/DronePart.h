#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

class CAgentAlerter;
class IDroneHealth;

/// A hittable piece of a drone (its body, or the chest a key drone carries), with its collider on the same object.
/// Bullets and blasts that strike it go to the drone's health; a shot that passes near it alerts the drone.
class CDronePart final : public Platform::CComponent, public IDronePart, public IAlertableObject, public OrvaneEngine::IOnReturnToPool
{
public:
    void Setup(IDroneHealth& droneHealth, CAgentAlerter& alerter);
    void OnReturnToPool() override;

    EImpactId ImpactId() const override { return EImpactId::Metal; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    /// Counts for the shot's checks while the drone lives.
    bool TriggerShoot() const override { return !IsDroneDead(); }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return _impactScale; }
    Platform::SUniqueId HitId() const override;
    bool IsDroneDead() const override;

    void Hit(const CHitInfo& hitInfo) override;
    void TryAlert() override;

private:
    float _impactScale = 1.0f;
    /// How hard a shot pushes the falling wreck.
    float _hitForceMultiplier = 1.0f;
    Platform::CRef<IDroneHealth> _droneHealth;
    Platform::CRef<CAgentAlerter> _alerter;

    AUTHORED_FIELDS(CDronePart, _impactScale, _hitForceMultiplier)
};

} // namespace Morvik
