#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

class btRigidBody;

namespace Platform
{

namespace Detail
{
struct SBodyEntry;
}

/// Makes its object move by physics: the colliders on the object and on its descendants (down to another body)
/// become one moving shape. The world writes the body's pose back to the object after each step. A kinematic body
/// is moved by its object instead (an animated bone) and pushes dynamic ones aside.
///
///     {"type": "CRigidBody", "fields": {"mass": 8, "kinematic": true}}
class CRigidBody final : public CComponent
{
public:
    ~CRigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _kinematic; }
    /// Switching to dynamic keeps the body where its object stands, at rest.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    float Drag() const { return _drag; }
    float AngularDrag() const { return _angularDrag; }

    vec3 Velocity() const;
    void SetVelocity(vec3 velocity);
    /// Radians a second about each world axis.
    vec3 AngularVelocity() const;
    void SetAngularVelocity(vec3 velocity);
    /// A push through the centre of mass, in mass times speed.
    void AddImpulse(vec3 impulse);
    /// A push at a world point, which also turns the body.
    void AddImpulseAtPosition(vec3 impulse, vec3 point);

    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CPhysicsWorld;
    void Changed();
    /// The built body, when nothing waits to rebuild it; pushes given meanwhile wait for the rebuilt one.
    btRigidBody* Settled() const;

    struct SPendingImpulse
    {
        vec3 Impulse;
        vec3 Point;
        bool AtPoint;
    };

    float _mass = 1.0f;
    bool _kinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;

    Detail::SBodyEntry* _entry = nullptr;
    std::uint64_t _settingsVersion = 1;
    // Until the world builds the body, what was asked of it waits here.
    vec3 _pendingVelocity{0, 0, 0};
    vec3 _pendingAngularVelocity{0, 0, 0};
    bool _velocityPending = false;
    bool _spinPending = false;
    std::vector<SPendingImpulse> _pendingImpulses;

    AUTHORED_FIELDS(CRigidBody, _mass, _kinematic, _useGravity, _drag, _angularDrag)
};

} // namespace Platform
