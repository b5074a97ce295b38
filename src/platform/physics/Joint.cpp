/*
 * Keeps a joint enlisted with the physics world while it is enabled. The setters store their
 * values and then call Changed, which raises the settings version before touching the world.
 */
#include "platform/physics/Joint.h"

#include "platform/content/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace Platform
{

REGISTER_COMPONENT(CJoint);

CJoint::~CJoint()
{
    // Covers a joint destroyed while still enabled; one disabled earlier is delisted a second time
    // here, so Delist has to accept that.
    CPhysicsWorld::Delist(*this);
}

void CJoint::OnEnable()
{
    CPhysicsWorld::Enlist(*this);
}

void CJoint::OnDisable()
{
    CPhysicsWorld::Delist(*this);
}

void CJoint::Changed()
{
    ++_settingsVersion;
    CPhysicsWorld::Touch();
}

void CJoint::SetConnectedBody(CRef<CRigidBody> body)
{
    _connectedBody = body;
    Changed();
}

void CJoint::SetKind(EJointKind kind)
{
    _kind = kind;
    Changed();
}

void CJoint::SetAxis(vec3 axis)
{
    _axis = axis;
    Changed();
}

void CJoint::SetSwingLimits(float first, float second)
{
    _swingLimit1 = first;
    _swingLimit2 = second;
    Changed();
}

void CJoint::SetTwistLimit(float degrees)
{
    _twistLimit = degrees;
    Changed();
}

void CJoint::SetHingeLimits(float low, float high)
{
    _lowLimit = low;
    _highLimit = high;
    Changed();
}

} // namespace Platform
