#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

namespace Platform
{

class CCollider;
class CRigidBody;

/// One contact between two solid colliders, as one of them sees it.
struct SCollision
{
    /// The other collider, and the body that carries it (unset for static geometry).
    CRef<CCollider> Other;
    CRef<CRigidBody> OtherBody;
    /// The deepest contact point, and the normal pointing from the other collider towards this one.
    vec3 Point{0, 0, 0};
    vec3 Normal{0, 0, 0};
    /// How fast the two surfaces met, this one's velocity less the other's.
    vec3 RelativeVelocity{0, 0, 0};
    /// The push the step gave at the contacts (mass times speed).
    float Impulse = 0;
};

/// Implemented by a component that wants to hear about the collisions of colliders on its object. When the collider
/// belongs to a body on another object, that object's components hear too. Destroying objects from inside is safe.
class ICollisionListener
{
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const SCollision& /*collision*/) {}
    virtual void OnCollisionStay(const SCollision& /*collision*/) {}
    virtual void OnCollisionExit(const SCollision& /*collision*/) {}
};

/// Implemented by a component that wants to hear what enters, stays in and leaves a trigger on its object, and the
/// triggers that colliders of its object go through. A collider that is disabled or destroyed leaves without an exit.
class ITriggerListener
{
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(CCollider& /*other*/) {}
    virtual void OnTriggerStay(CCollider& /*other*/) {}
    virtual void OnTriggerExit(CCollider& /*other*/) {}
};

} // namespace Platform
