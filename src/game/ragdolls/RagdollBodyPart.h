#pragma once

#include "platform/content/Fields.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "data/missions/EBodyPart.h"

namespace Morvik
{

class CCharacterBodyPart;

/// What a ragdoll's bone is doing.
enum class ERagdollState : int
{
    None = 0,
    Falling = 1,
    Recovering = 2,
};
ENUM_NAMES(ERagdollState, None, Falling, Recovering)

/// One bone of a ragdoll: a rigid body joined to its parent bone, which drives the matching bone of the character
/// model it is laid over while it falls, and blends back to the model's animation while the character recovers.
class CRagdollBodyPart final : public Platform::CComponent
{
public:
    /// On the first use only: remembers the bone's resting pose and its joint's partner.
    void Setup();
    void Link(CCharacterBodyPart& characterBodyPart);
    void Unlink();
    void Fall();
    void Recover(float portion);
    void ApplyForce(Platform::vec3 hitPoint, Platform::vec3 force);

    /// After the physics step: a falling bone carries the model's bone with it.
    void FollowPhysics();
    /// After the frame's animation: a recovering bone blends the model's bone from the ragdoll pose to its own.
    void BlendRecovery();

    ServerData::EBodyPart Part() const { return _part; }
    CCharacterBodyPart* LinkedBodyPart() const { return _linked.Get(); }
    Platform::CRigidBody& RigidBody() const { return *_rigidBody; }
    ERagdollState State() const { return _state; }

private:
    ServerData::EBodyPart _part = ServerData::EBodyPart::None;
    Platform::CRef<Platform::CRigidBody> _rigidBody;
    Platform::COptionalRef<Platform::CJoint> _joint;
    Platform::CRef<Platform::CRigidBody> _connectedBody;
    Platform::CRef<CCharacterBodyPart> _linked;
    ERagdollState _state = ERagdollState::None;
    float _recoverState = 0.0f;
    Platform::vec3 _firstLocalPosition{0.0f};
    Platform::quat _firstLocalRotation{1, 0, 0, 0};
    bool _isFirstUseDone = false;

    AUTHORED_FIELDS(CRagdollBodyPart, _part, _rigidBody, _joint)
};

} // namespace Morvik
