#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "game/impacts/ImpactableObject.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxId.h"

#include <vector>

namespace Morvik
{

/// A visual played where an object breaks, and how much larger its particles are.
struct SDestroyVfxInfo
{
    EVfxId VfxId = EVfxId::None;
    Platform::CRef<Platform::CObject> VfxTransform;
    float Scale = 1.0f;

    AUTHORED_FIELDS(SDestroyVfxInfo, VfxId, VfxTransform, Scale)
};

/// An object that breaks after a number of bullets, or at once in a blast: it plays its destroy visuals and switches
/// its object off.
class CDestroyableObject : public CInteractableImpactObject
{
public:
    void Inject(CVfxCollection& vfxCollection) { _vfxCollection = &vfxCollection; }

    int HealthPoint() const { return _healthPoint; }
    void Hit(const CHitInfo& hitInfo) override;

protected:
    /// The destroy rules; true when the object survived.
    bool ApplyHit(const CHitInfo& hitInfo);

private:
    void Destroy();

    int _healthPoint = 1;
    std::vector<SDestroyVfxInfo> _destroyVfxInfos;
    Platform::CServiceRef<CVfxCollection> _vfxCollection;

    AUTHORED_FIELDS_EXTEND(CDestroyableObject, CImpactSurface<IImpactDamageable>, _healthPoint, _destroyVfxInfos)
};

/// A breakable object that shots also push while it holds.
class CPhysicalDestroyableObject final : public CDestroyableObject, public IPhysicalObject
{
public:
    void Hit(const CHitInfo& hitInfo) override;
    float Velocity() const override;
    void AddImpulse(Platform::vec3 force, EForceMode forceMode) override;

private:
    Platform::CRef<Platform::CRigidBody> _rigidbody;

    AUTHORED_FIELDS_EXTEND(CPhysicalDestroyableObject, CDestroyableObject, _rigidbody)
};

/// A loose object that shots only push.
class CRigidbodyObject final : public CInteractableImpactObject, public IPhysicalObject
{
public:
    void Hit(const CHitInfo& hitInfo) override;
    float Velocity() const override;
    void AddImpulse(Platform::vec3 force, EForceMode forceMode) override;

private:
    Platform::CRef<Platform::CRigidBody> _rigidbody;

    AUTHORED_FIELDS_EXTEND(CRigidbodyObject, CImpactSurface<IImpactDamageable>, _rigidbody)
};

} // namespace Morvik
