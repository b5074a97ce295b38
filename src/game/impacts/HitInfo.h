#pragma once

#include "game/impacts/EDamageSourceType.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace Morvik
{

class CBaseBullet;
class IDamageSource;
class IEffect;

/// The one description of a hit that every damage path hands to what it struck: the player's bullets, enemy bullets,
/// explosions and turret shells. It never changes once made. The source and the bullet are the shot's own and are
/// only valid while the hit is being delivered; keep the values, not those pointers.
class CHitInfo final
{
public:
    using CEffects = std::vector<std::shared_ptr<IEffect>>;

    CHitInfo(float damage, float ragdollForce, const IDamageSource* damageSource, EDamageSourceType damageSourceType,
             Platform::vec3 hitPoint, Platform::vec3 hitDirection, Platform::vec3 hitSource, float hitDistance,
             CEffects appliedEffects = {}, CBaseBullet* bullet = nullptr)
        : _damage(damage),
          _ragdollForce(ragdollForce),
          _damageSource(damageSource),
          _damageSourceType(damageSourceType),
          _hitPoint(hitPoint),
          _hitDirection(hitDirection),
          _hitSource(hitSource),
          _hitDistance(hitDistance),
          _appliedEffects(std::move(appliedEffects)),
          _bullet(bullet)
    {
    }

    float Damage() const { return _damage; }
    /// How hard ragdolls and loose objects are pushed.
    float RagdollForce() const { return _ragdollForce; }
    /// The bullet or explosive that caused the hit; null when none is known.
    const IDamageSource* DamageSource() const { return _damageSource; }
    EDamageSourceType DamageSourceType() const { return _damageSourceType; }
    Platform::vec3 HitPoint() const { return _hitPoint; }
    /// Which way what hit was travelling.
    Platform::vec3 HitDirection() const { return _hitDirection; }
    /// Where the shot came from.
    Platform::vec3 HitSource() const { return _hitSource; }
    float HitDistance() const { return _hitDistance; }
    /// Damage-over-time and status effects made for this hit; empty when there are none.
    const CEffects& AppliedEffects() const { return _appliedEffects; }
    /// The player's bullet; null for every other source.
    CBaseBullet* Bullet() const { return _bullet; }

private:
    float _damage;
    float _ragdollForce;
    const IDamageSource* _damageSource;
    EDamageSourceType _damageSourceType;
    Platform::vec3 _hitPoint;
    Platform::vec3 _hitDirection;
    Platform::vec3 _hitSource;
    float _hitDistance;
    CEffects _appliedEffects;
    CBaseBullet* _bullet;
};

} // namespace Morvik
