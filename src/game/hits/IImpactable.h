#pragma once

#include "platform/core/UniqueId.h"
#include "game/hits/EImpactId.h"

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CHitInfo;

/// Anything a hit can come from: the player's bullet, an explosive, an enemy's bullet. It has no operations;
/// receivers compare or downcast it.
class IDamageSource
{
public:
    virtual ~IDamageSource() = default;
};

/// What a bullet ray can strike. Implementers are scene components, so a CRef can hold them.
/// A component that implements this must override Transform to return its own (CComponent::Transform()).
class IImpactable
{
public:
    virtual ~IImpactable() = default;

    /// The surface, which chooses the impact effect.
    virtual EImpactId ImpactId() const = 0;
    /// Where impact effects attach.
    virtual Platform::CTransform& Transform() const = 0;
    /// A bullet that passes it loses part of its damage for what lies behind.
    virtual bool IsReduceDamage() const = 0;
    /// It counts for the shot's precheck and alert (a live enemy near the line of fire).
    virtual bool TriggerShoot() const = 0;
    /// A normal bullet goes on behind it.
    virtual bool IsShootThrough() const = 0;
    /// Size factor of the impact effect.
    virtual float ImpactScale() const = 0;
};

/// What takes hits. One bullet or blast damages each HitId at most once.
class IDamageable
{
public:
    virtual ~IDamageable() = default;

    virtual Platform::SUniqueId HitId() const = 0;
    virtual void Hit(const CHitInfo& hitInfo) = 0;
};

/// A damageable with a place in the world: what blasts reach and enemy shooters aim at.
class IDamageableTransform : public virtual IDamageable
{
public:
    virtual Platform::CTransform& Transform() const = 0;
};

/// Something a bullet strikes that also takes the hit.
class IImpactDamageable : public IImpactable, public virtual IDamageableTransform
{
public:
    Platform::CTransform& Transform() const override = 0;
};

/// An object that a shot passing near it alerts.
class IAlertableObject
{
public:
    virtual ~IAlertableObject() = default;
    virtual void TryAlert() = 0;
};

} // namespace Morvik
