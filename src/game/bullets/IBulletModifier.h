#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

class CBaseBullet;
class CSortedRaycastHits;
class IImpactable;
struct SShootImpactInfo;

/// How a modifier's damage calculation went for one thing on the ray.
enum class EDamageResult : int
{
    None = 0,
    Success = 1,
    /// The bullet has no damage left and stops here.
    ImpulseEnd = 2,
    /// That damageable was already hit in this shot; the hit is dropped.
    EqualsId = 3,
};
ENUM_NAMES(EDamageResult, None, Success, ImpulseEnd, EqualsId)

/// The answer of a modifier's damage calculation.
class CDamageResult final
{
public:
    CDamageResult(float damage, EDamageResult typeResult) : _typeResult(typeResult), _damage(damage) {}

    EDamageResult TypeResult() const { return _typeResult; }
    float Damage() const { return _damage; }

private:
    EDamageResult _typeResult;
    float _damage;
};

/// The behaviour of one kind of ammunition: the damage each thing on the ray receives, whether the bullet goes on,
/// and what delivering an impact does. It keeps per-shot state, which the bullet resets at every shot.
class IBulletModifier
{
public:
    virtual ~IBulletModifier() = default;

    virtual void OnHit(const SShootImpactInfo& shootImpact, CBaseBullet& baseBullet) = 0;
    virtual void PreCalculate(const CSortedRaycastHits& sortedHits) = 0;
    virtual bool CanBulletContinueTrajectory(const SShootImpactInfo& shootImpact) = 0;
    virtual CDamageResult CalculateDamage(IImpactable& impactable, float damageGun) = 0;
    virtual float AgentDamageReduction(float damage, float resistancePercent) const = 0;
    virtual void ResetShootData() = 0;
};

} // namespace Morvik
