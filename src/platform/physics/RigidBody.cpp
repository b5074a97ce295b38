/*
 * Keeps a body's settings and carries velocities and impulses to the Bullet body built for it.
 * Each settings change raises a version and touches the world; until the entry carries the same
 * version, Settled gives null and requests are held in the pending fields instead of going to a
 * body about to be replaced.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Template.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"

#include <btBulletDynamicsCommon.h>

namespace Platform
{

REGISTER_COMPONENT(CRigidBody);

namespace
{

btRigidBody* LiveRigid(Detail::SBodyEntry* entry)
{
    return entry && entry->InWorld ? entry->Rigid.get() : nullptr;
}

} // namespace

btRigidBody* CRigidBody::Settled() const
{
    auto* rigid = LiveRigid(_entry);
    // After SetMass takes the version from 1 to 2, an entry still at 1 counts as unsettled.
    return rigid && !_entry->Dirty && _entry->SettingsVersion == _settingsVersion ? rigid : nullptr;
}

CRigidBody::~CRigidBody()
{
    // The registry holds plain pointers, so a body has to leave it before its memory goes.
    CPhysicsWorld::Delist(*this);
}

void CRigidBody::OnEnable()
{
    CPhysicsWorld::Enlist(*this);
}

void CRigidBody::OnDisable()
{
    CPhysicsWorld::Delist(*this);
}

void CRigidBody::Changed()
{
    ++_settingsVersion;
    CPhysicsWorld::Touch();
}

void CRigidBody::SetMass(float mass)
{
    _mass = mass;
    Changed();
}

void CRigidBody::SetKinematic(bool kinematic)
{
    // Repeating the present value must not raise the version, which would unsettle the body for
    // nothing.
    if (_kinematic != kinematic)
    {
        _kinematic = kinematic;
        Changed();
    }
}

void CRigidBody::SetUseGravity(bool useGravity)
{
    _useGravity = useGravity;
    Changed();
}

vec3 CRigidBody::Velocity() const
{
    if (auto* rigid = LiveRigid(_entry))
    {
        const btVector3& v = rigid->getLinearVelocity();
        return {v.x(), v.y(), v.z()};
    }
    return _pendingVelocity;
}

void CRigidBody::SetVelocity(vec3 velocity)
{
    _pendingVelocity = velocity;
    if (auto* rigid = Settled())
    {
        rigid->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
        // Setting a velocity does not wake a sleeping Bullet body, and a sleeping one is not
        // moved.
        rigid->activate(true);
        return;
    }
    // The flag tells a requested velocity of zero from no request.
    _velocityPending = true;
}

vec3 CRigidBody::AngularVelocity() const
{
    if (auto* rigid = LiveRigid(_entry))
    {
        const btVector3& v = rigid->getAngularVelocity();
        return {v.x(), v.y(), v.z()};
    }
    return _pendingAngularVelocity;
}

void CRigidBody::SetAngularVelocity(vec3 velocity)
{
    _pendingAngularVelocity = velocity;
    if (auto* rigid = Settled())
    {
        rigid->setAngularVelocity(btVector3(velocity.x, velocity.y, velocity.z));
        rigid->activate(true);
        return;
    }
    _spinPending = true;
}

void CRigidBody::AddImpulse(vec3 impulse)
{
    if (auto* rigid = Settled())
    {
        rigid->applyCentralImpulse(btVector3(impulse.x, impulse.y, impulse.z));
        rigid->activate(true);
        return;
    }
    // Waiting impulses add up in a list, while a waiting velocity keeps only the last value.
    _pendingImpulses.push_back({impulse, vec3(0), false});
}

void CRigidBody::AddImpulseAtPosition(vec3 impulse, vec3 point)
{
    if (auto* rigid = Settled())
    {
        const btVector3& center = rigid->getCenterOfMassPosition();
        // Bullet wants the arm from the centre of mass: point (2, 1, 0) with centre (2, 0, 0)
        // gives (0, 1, 0).
        rigid->applyImpulse(btVector3(impulse.x, impulse.y, impulse.z), btVector3(point.x, point.y, point.z) - center);
        rigid->activate(true);
        return;
    }
    _pendingImpulses.push_back({impulse, point, true});
}

void CRigidBody::WakeUp()
{
    // A body waiting for a rebuild is woken too; without a live one the call is dropped.
    if (auto* rigid = LiveRigid(_entry))
    {
        rigid->activate(true);
    }
}

} // namespace Platform
