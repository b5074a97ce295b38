#pragma once

#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "game/hits/ICharacterBodyPart.h"

#include <vector>

namespace Morvik
{

class CHostage;

/// The rope that ties a hostage: its collider takes bullets only during a rescue, and a player's bullet cuts it, so
/// its pieces fall and the hostage is freed.
class CHostageBinding final : public Platform::CComponent, public IHostageBinding
{
public:
    void EnableCollider();
    void Hit(const CHitInfo& hitInfo) override;

    EImpactId ImpactId() const override { return EImpactId::Rope; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return false; }
    bool TriggerShoot() const override { return true; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override { return _hitId; }
    bool IsRescueAvailable() const override;
    Platform::vec3 RopeCenterPosition() const override;
    bool IsColliderEnabled() const;

private:
    Platform::CRef<CHostage> _hostage;
    Platform::CRef<Platform::CCollider> _collider;
    std::vector<Platform::CRef<Platform::CRigidBody>> _ropeRigidbodies;
    std::vector<Platform::CRef<Platform::CCollider>> _ropeColliders;
    Platform::SUniqueId _hitId = Platform::SUniqueId::New();

    AUTHORED_FIELDS(CHostageBinding, _hostage, _collider, _ropeRigidbodies, _ropeColliders)
};

/// A collider on the hostage's body. A player's bullet there fails the mission unless a rescue is under way.
class CHostageBodyPart final : public Platform::CComponent, public IHostageBodyPart
{
public:
    void Hit(const CHitInfo& hitInfo) override;

    EImpactId ImpactId() const override { return EImpactId::FleshWithoutCollision; }
    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return false; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override;
    bool IsRescueAvailable() const override;
    IHostageBinding& Binding() const override;

private:
    Platform::CRef<CHostage> _hostage;

    AUTHORED_FIELDS(CHostageBodyPart, _hostage)
};

} // namespace Morvik
