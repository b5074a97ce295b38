#pragma once

#include "game/hits/IImpactable.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Morvik
{

class CExplosionHandler;
class CTimedExplosionHandler;

/// The base of explosive scene components: barrels, explodable vehicles, vehicle models. It explodes once until
/// reset, with its own radius, push and camera shake.
class CExplosive : public Platform::CComponent, public IDamageSource
{
public:
    CExplosionHandler* ExplosionHandler() const { return _explosionHandler; }
    void SetExplosionHandler(CExplosionHandler* handler) { _explosionHandler = handler; }
    CTimedExplosionHandler* TimedExplosionHandler() const { return _timedExplosionHandler; }
    void SetTimedExplosionHandler(CTimedExplosionHandler* handler) { _timedExplosionHandler = handler; }

    /// What one blast of it deals.
    virtual float Damage() const = 0;
    virtual bool CanExplodeByShoot() const = 0;
    virtual void Explosion();

    bool Exploded() const { return _exploded; }
    /// Explodes when it has not yet; true when it did now.
    bool TryExplode();
    void ResetExplosion() { _exploded = false; }
    float RadiusExplosion() const { return _radiusExplosion; }
    /// The blast's push times every override provider's multiplier below it.
    float ExplosionForce() const;

protected:
    void SetExploded(bool exploded) { _exploded = exploded; }

    float _radiusExplosion = 5.0f;
    float _radiusAlert = 15.0f;
    float _explosionForce = 30.0f;
    float _cameraShakePower = 1.0f;
    float _cameraShakeDuration = 0.5f;

private:
    CExplosionHandler* _explosionHandler = nullptr;
    CTimedExplosionHandler* _timedExplosionHandler = nullptr;
    bool _exploded = false;

    AUTHORED_FIELDS(CExplosive, _radiusExplosion, _radiusAlert, _explosionForce, _cameraShakePower, _cameraShakeDuration)
};

/// Tunes the blast of the explosive above it: a push multiplier.
class CExplosiveOverridesProvider final : public Platform::CComponent
{
public:
    float RagdollForceMultiplier() const { return _ragdollForceMultiplier; }

private:
    float _ragdollForceMultiplier = 1.0f;

    AUTHORED_FIELDS(CExplosiveOverridesProvider, _ragdollForceMultiplier)
};

} // namespace Morvik
