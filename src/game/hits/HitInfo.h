#pragma once

#include "platform/math/Math.h"
#include "game/messages/gameplay/EDamageSourceType.h"

#include <memory>
#include <vector>

namespace Morvik
{

class CBaseBullet;
class IDamageSource;
class IEffect;

/// The description of one hit, handed to whatever was struck. It lives for the Hit call; a receiver that keeps
/// anything copies it (the effects are shared, as the target's effect manager keeps them running).
class CHitInfo final
{
public:
    CHitInfo(float damage, float ragdollForce, const IDamageSource* damageSource, EDamageSourceType damageSourceType,
             Platform::vec3 hitPoint, Platform::vec3 hitDirection, Platform::vec3 hitSource, float hitDistance,
             std::vector<std::shared_ptr<IEffect>> appliedEffects = {}, CBaseBullet* bullet = nullptr)
        : Damage(damage),
          RagdollForce(ragdollForce),
          DamageSource(damageSource),
          DamageSourceType(damageSourceType),
          HitPoint(hitPoint),
          HitDirection(hitDirection),
          HitSource(hitSource),
          HitDistance(hitDistance),
          AppliedEffects(std::move(appliedEffects)),
          Bullet(bullet)
    {
    }

    float Damage;
    float RagdollForce;
    /// The player's bullet, an explosive or an enemy's bullet; may be null.
    const IDamageSource* DamageSource;
    EDamageSourceType DamageSourceType;
    Platform::vec3 HitPoint;
    /// Unit vector.
    Platform::vec3 HitDirection;
    /// Where the hit came from.
    Platform::vec3 HitSource;
    /// Scene units; 0 for blasts.
    float HitDistance;
    /// Empty when the source carries no effects.
    std::vector<std::shared_ptr<IEffect>> AppliedEffects;
    /// Only for the player's direct hits.
    CBaseBullet* Bullet;
};

} // namespace Morvik
