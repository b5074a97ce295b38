/*
 * Gives struck objects two reactions: losing health until they break, and being pushed through
 * their rigid body. The breakable kinds share ApplyHit, whose result tells the caller whether the
 * object held; CPhysicalDestroyableObject pushes only on true, while CRigidbodyObject pushes on
 * each hit and keeps no health. Breaking sets up the configured visuals first and switches the
 * object off last.
 */
#include "game/impacts/DestroyableObject.h"

#include "platform/content/Template.h"
#include "game/hits/HitInfo.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

REGISTER_COMPONENT(CDestroyableObject);
REGISTER_COMPONENT(CPhysicalDestroyableObject);
REGISTER_COMPONENT(CRigidbodyObject);

namespace Detail
{

void PushBody(Platform::CRigidBody& body, Platform::vec3 force, EForceMode forceMode)
{
    // An impulse changes a body's speed by impulse / mass, so a wanted speed change is multiplied
    // by the mass first: a change of 3 on a mass of 4 becomes an impulse of 12.
    body.AddImpulse(forceMode == EForceMode::VelocityChange ? force * body.Mass() : force);
}

} // namespace Detail

void CDestroyableObject::Hit(const CHitInfo& hitInfo)
{
    ApplyHit(hitInfo);
}

bool CDestroyableObject::ApplyHit(const CHitInfo& hitInfo)
{
    if (hitInfo.DamageSourceType == EDamageSourceType::Explosion || hitInfo.DamageSourceType == EDamageSourceType::ExplosionAmmo)
    {
        _healthPoint = 0;
    }
    else
    {
        const int before = _healthPoint;
        _healthPoint -= 1;
        // A hit outside a blast costs one point whatever its damage. With 2 points the first hit
        // leaves 1 and returns true; the next finds 1 and goes on to Destroy.
        if (before >= 2)
        {
            return true;
        }
    }
    Destroy();
    return false;
}

void CDestroyableObject::Destroy()
{
    // An object without destroy visuals only counts its hits down; it is never switched off.
    if (_destroyVfxInfos.empty())
    {
        return;
    }
    for (const SDestroyVfxInfo& info : _destroyVfxInfos)
    {
        if (!_vfxCollection || !info.VfxTransform)
        {
            // A missing collection or transform costs only this visual; the object is still
            // switched off.
            continue;
        }
        auto& visual = _vfxCollection->Get<CTimedVisual>(info.VfxId);
        visual.Setup(*_vfxCollection);
        visual.SetTransform(info.VfxTransform->Transform());
        visual.SetScaleStartParticleSize(info.Scale);
    }
    Object().SetActive(false);
}

void CPhysicalDestroyableObject::Hit(const CHitInfo& hitInfo)
{
    if (ApplyHit(hitInfo))
    {
        AddImpulse(hitInfo.HitDirection * hitInfo.RagdollForce, EForceMode::Impulse);
    }
}

float CPhysicalDestroyableObject::Velocity() const
{
    return glm::length(_rigidbody->Velocity());
}

void CPhysicalDestroyableObject::AddImpulse(Platform::vec3 force, EForceMode forceMode)
{
    Detail::PushBody(*_rigidbody, force, forceMode);
}

void CRigidbodyObject::Hit(const CHitInfo& hitInfo)
{
    AddImpulse(hitInfo.HitDirection * hitInfo.RagdollForce, EForceMode::Impulse);
}

float CRigidbodyObject::Velocity() const
{
    return glm::length(_rigidbody->Velocity());
}

void CRigidbodyObject::AddImpulse(Platform::vec3 force, EForceMode forceMode)
{
    Detail::PushBody(*_rigidbody, force, forceMode);
}

} // namespace Morvik
