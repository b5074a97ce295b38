#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/hits/IImpactable.h"

namespace Morvik
{

/// How a push is given to a loose object.
enum class EForceMode : int
{
    /// Mass times speed, at once.
    Impulse = 0,
    /// A change of speed at once, whatever the mass.
    VelocityChange = 1,
};
ENUM_NAMES(EForceMode, Impulse, VelocityChange)

/// A loose object that shots and crashes push.
class IPhysicalObject
{
public:
    virtual ~IPhysicalObject() = default;
    /// The speed of its body.
    virtual float Velocity() const = 0;
    virtual void AddImpulse(Platform::vec3 force, EForceMode forceMode) = 0;
};

/// The impact settings every struck scene object carries: the surface, whether a bullet goes on through it, and the
/// size of its impact effect. Shared by the plain surfaces and by those that also take hits.
template <class TInterface>
class CImpactSurface : public Platform::CComponent, public TInterface
{
public:
    EImpactId ImpactId() const override { return _impactId; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return false; }
    bool IsShootThrough() const override { return _isShootThrough; }
    float ImpactScale() const override { return _impactScale; }

    void SetImpact(EImpactId impactId, bool isShootThrough, float impactScale = 1.0f)
    {
        _impactId = impactId;
        _isShootThrough = isShootThrough;
        _impactScale = impactScale;
    }

protected:
    EImpactId _impactId = EImpactId::Concrete;
    bool _isShootThrough = true;
    float _impactScale = 1.0f;

    AUTHORED_FIELDS(CImpactSurface, _impactId, _isShootThrough, _impactScale)
};

/// A surface of the level that bullets strike: it picks the impact effect and says whether a bullet goes on through
/// it. Every solid collider of a level carries one (or a kind that takes hits); a wall is not shoot-through,
/// foliage and thin props are.
class CImpactableObject final : public CImpactSurface<IImpactable>
{
};

/// A struck object that also takes the hit: it has its own hit id, made when it starts, so one bullet hits it once.
class CInteractableImpactObject : public CImpactSurface<IImpactDamageable>, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Initialize() override;
    Platform::SUniqueId HitId() const override { return _hitId; }
    bool IsReduceDamage() const override { return false; }

protected:
    void Awake() override;

private:
    Platform::SUniqueId _hitId;
};

} // namespace Morvik
