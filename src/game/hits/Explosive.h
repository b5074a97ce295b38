#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "game/hits/IImpactable.h"
#include "game/hits/MaterialStatePreset.h"

namespace Morvik
{

class CExplosionHandler;
class CTimedExplosionHandler;

/// The base of explosive scene components: barrels, explodable vehicles, vehicle models. It explodes once until
/// reset, with its own radius, push and camera shake.
class CExplosive : public Platform::CComponent, public IDamageSource, public ICharacterMaterialHitReactionProvider
{
public:
    /// The hit-reaction look of the first override provider below it that has one.
    bool TryGetCharacterMaterialHitReaction(CMaterialHitReactionPreset& preset) const override;

    CExplosionHandler* ExplosionHandler() const { return _explosionHandler.Get(); }
    void SetExplosionHandler(CExplosionHandler* handler) { _explosionHandler = handler; }
    CTimedExplosionHandler* TimedExplosionHandler() const { return _timedExplosionHandler.Get(); }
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
    Platform::CServiceRef<CExplosionHandler> _explosionHandler;
    Platform::CServiceRef<CTimedExplosionHandler> _timedExplosionHandler;
    bool _exploded = false;

    AUTHORED_FIELDS(CExplosive, _radiusExplosion, _radiusAlert, _explosionForce, _cameraShakePower, _cameraShakeDuration)
};

/// Tunes the blast of the explosive above it: a push multiplier and the look the characters it strikes flash with.
class CExplosiveOverridesProvider final : public Platform::CComponent
{
public:
    float RagdollForceMultiplier() const { return _ragdollForceMultiplier; }
    /// The look, when this provider sets one.
    const CMaterialHitReactionPreset* CharacterHitReactionPreset() const
    {
        return _hasCharacterHitReaction ? &_characterHitReaction : nullptr;
    }

private:
    float _ragdollForceMultiplier = 1.0f;
    bool _hasCharacterHitReaction = false;
    CMaterialHitReactionPreset _characterHitReaction;

    AUTHORED_FIELDS(CExplosiveOverridesProvider, _ragdollForceMultiplier, _hasCharacterHitReaction, _characterHitReaction)
};

} // namespace Morvik
