/*
 * Turns bullets on the rope and on the hostage's body into calls on the shared CHostage, which
 * holds the rescue state and decides what a hit means. Both kinds of part react only to the
 * player's hits. The rope also drops its own pieces and stops taking bullets once the hostage is
 * freed.
 */
#include "game/hostages/HostageBinding.h"

#include "platform/content/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "game/hits/HitInfo.h"
#include "game/hostages/Hostage.h"

namespace Morvik
{

REGISTER_COMPONENT(CHostageBinding);
REGISTER_COMPONENT(CHostageBodyPart);

void CHostageBinding::EnableCollider()
{
    _collider->SetEnabled(true);
}

bool CHostageBinding::IsColliderEnabled() const
{
    return _collider->IsEnabled();
}

bool CHostageBinding::IsRescueAvailable() const
{
    return _hostage->IsRescueAvailable();
}

Platform::vec3 CHostageBinding::RopeCenterPosition() const
{
    return _collider->WorldBounds().Center;
}

void CHostageBinding::Hit(const CHitInfo& hitInfo)
{
    if (hitInfo.DamageSourceType != EDamageSourceType::Player)
    {
        return;
    }
    // The cut rope falls apart in pieces.
    for (const Platform::CRef<Platform::CCollider>& piece : _ropeColliders)
    {
        if (piece)
        {
            piece->SetEnabled(true);
        }
    }
    // A kinematic body ignores gravity and forces, so the pieces hang in place until this is
    // cleared.
    for (const Platform::CRef<Platform::CRigidBody>& piece : _ropeRigidbodies)
    {
        if (piece)
        {
            piece->SetKinematic(false);
        }
    }
    _hostage->OnBindingShot();
    // OnBindingShot may refuse the hit, so the collider goes off only after the hostage confirms
    // it is free.
    if (_hostage->IsFreed())
    {
        _collider->SetEnabled(false);
    }
}

void CHostageBodyPart::Hit(const CHitInfo& hitInfo)
{
    if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        _hostage->OnPlayerHit();
    }
}

Platform::SUniqueId CHostageBodyPart::HitId() const
{
    // The body's colliders all answer with the hostage's id, so a bullet that passes through
    // several of them counts as one hit.
    return _hostage->HitId();
}

bool CHostageBodyPart::IsRescueAvailable() const
{
    return _hostage->IsRescueAvailable();
}

IHostageBinding& CHostageBodyPart::Binding() const
{
    return _hostage->Binding();
}

} // namespace Morvik
