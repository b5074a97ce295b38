#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Platform
{

class CRigidBody;

namespace Detail
{
struct SJointEntry;
}

/// How a joint lets its two bodies turn.
enum class EJointKind
{
    /// A ball joint whose twist axis may swing inside a cone and twist within a limit: shoulders, hips, neck.
    ConeTwist,
    /// A single axis of turning between two angles: elbows and knees.
    Hinge,
};
ENUM_NAMES(EJointKind, ConeTwist, Hinge)

/// Joins the rigid body on its object to a connected body (or to the world when none is set) at an anchor, with limits.
/// Ragdolls are bodies on bones joined this way. The joint is laid out from where both bodies stand when it is made.
///
///     {"type": "CJoint", "fields": {"connectedBody": "Hips/Spine#CRigidBody", "kind": "Hinge", "axis": [1, 0, 0],
///      "lowLimit": -120, "highLimit": 0}}
class CJoint final : public CComponent
{
public:
    ~CJoint() override;

    CRef<CRigidBody> ConnectedBody() const { return _connectedBody; }
    /// Re-joins (or, with none, pins to the world) from the bodies' present poses.
    void SetConnectedBody(CRef<CRigidBody> body);
    EJointKind Kind() const { return _kind; }
    void SetKind(EJointKind kind);
    /// In the object's own space.
    vec3 Anchor() const { return _anchor; }
    /// The twist axis (cone-twist) or the turning axis (hinge), in the object's own space.
    vec3 Axis() const { return _axis; }
    void SetAxis(vec3 axis);
    /// Degrees the twist axis may swing away from where it started, about the two axes across it.
    void SetSwingLimits(float first, float second);
    float SwingLimit1() const { return _swingLimit1; }
    float SwingLimit2() const { return _swingLimit2; }
    /// Degrees the body may twist about its axis, either way.
    void SetTwistLimit(float degrees);
    float TwistLimit() const { return _twistLimit; }
    /// Degrees a hinge may turn from where it started.
    void SetHingeLimits(float low, float high);
    float LowLimit() const { return _lowLimit; }
    float HighLimit() const { return _highLimit; }
    bool CollidesWithConnected() const { return _enableCollision; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CPhysicsWorld;
    void Changed();

    COptionalRef<CRigidBody> _connectedBody;
    EJointKind _kind = EJointKind::ConeTwist;
    vec3 _anchor{0, 0, 0};
    vec3 _axis{1, 0, 0};
    float _swingLimit1 = 30.0f;
    float _swingLimit2 = 30.0f;
    float _twistLimit = 20.0f;
    float _lowLimit = -90.0f;
    float _highLimit = 0.0f;
    bool _enableCollision = false;

    Detail::SJointEntry* _entry = nullptr;
    std::uint64_t _settingsVersion = 1;

    AUTHORED_FIELDS(CJoint, _connectedBody, _kind, _anchor, _axis, _swingLimit1, _swingLimit2, _twistLimit, _lowLimit, _highLimit,
                    _enableCollision)
};

} // namespace Platform
