/*
 * Moves one ragdoll bone between its resting pose, the model's pose and the physics simulation.
 * Setup must run before Link, because Link overwrites the transform that Setup records and Unlink
 * later restores. Fall and Recover just set the state, and the two per-frame methods read it to
 * choose whether the model's bone copies this one or blends away from it.
 */
#include "game/ragdolls/RagdollBodyPart.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "game/characters/CharacterBodyPart.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CRagdollBodyPart);

void CRagdollBodyPart::Setup()
{
    if (!_isFirstUseDone)
    {
        _isFirstUseDone = true;
        _firstLocalPosition = Transform().LocalPosition();
        _firstLocalRotation = Transform().LocalRotation();
        if (_joint)
        {
            _connectedBody = _joint->ConnectedBody();
        }
    }
    else if (_joint)
    {
        // Laid out again from where both bodies stand now, which is the bone's first pose.
        _joint->SetConnectedBody(_connectedBody);
        // Undoes the switch-off in Unlink.
        _joint->SetEnabled(true);
    }
}

void CRagdollBodyPart::Link(CCharacterBodyPart& characterBodyPart)
{
    _linked = Platform::CRef<CCharacterBodyPart>(characterBodyPart);
    const Platform::CTransform& bone = characterBodyPart.BoneTransform();
    Transform().SetPositionAndRotation(bone.Position(), bone.Rotation());
}

void CRagdollBodyPart::Unlink()
{
    _linked.Reset();
    // Restoring the pose here is what lets the next Setup reconnect the joint with the bone at
    // rest.
    Transform().SetLocalPosition(_firstLocalPosition);
    Transform().SetLocalRotation(_firstLocalRotation);
    // A parked ragdoll hangs from nothing: its joints wait, switched off, for the next use.
    if (_joint)
    {
        _joint->SetEnabled(false);
    }
    _rigidBody->SetKinematic(true);
    _state = ERagdollState::None;
    _recoverState = 0.0f;
}

void CRagdollBodyPart::Fall()
{
    _state = ERagdollState::Falling;
    _rigidBody->SetKinematic(false);
    // Starts the fall from rest, so speed left from an earlier use does not carry over. A hit's
    // impulse has to come after this.
    _rigidBody->SetVelocity(Platform::vec3(0.0f));
    _rigidBody->SetAngularVelocity(Platform::vec3(0.0f));
}

void CRagdollBodyPart::Recover(float portion)
{
    _state = ERagdollState::Recovering;
    _recoverState = portion;
}

void CRagdollBodyPart::ApplyForce(Platform::vec3 hitPoint, Platform::vec3 force)
{
    _rigidBody->AddImpulseAtPosition(force, hitPoint);
}

void CRagdollBodyPart::FollowPhysics()
{
    if (_state != ERagdollState::Falling || !_linked)
    {
        return;
    }
    _linked->BoneTransform().SetPositionAndRotation(Transform().Position(), Transform().Rotation());
}

void CRagdollBodyPart::BlendRecovery()
{
    if (_state != ERagdollState::Recovering || !_linked)
    {
        return;
    }
    // At 0 the model's bone takes the ragdoll's pose, at 1 it keeps its own, and at 0.25 it stands
    // a quarter of the way from the ragdoll to its own.
    const float t = std::clamp(_recoverState, 0.0f, 1.0f);
    Platform::CTransform& bone = _linked->BoneTransform();
    // The bone's current pose is the blend's target, so animation must have written it this frame;
    // otherwise the last blended result would be blended again.
    const Platform::vec3 position = Transform().Position() + (bone.Position() - Transform().Position()) * t;
    const Platform::quat rotation = glm::slerp(Transform().Rotation(), bone.Rotation(), t);
    bone.SetPositionAndRotation(position, rotation);
}

} // namespace Morvik
