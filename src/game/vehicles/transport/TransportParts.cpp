/*
 * Gives a transport its moving rope, engine sounds, fall animation, ground detection, falling
 * pieces and the push it gives to objects it meets. The components don't call each other here:
 * each keeps its own state and is driven by its public methods, frame updates, physics contacts or
 * animation events. Callbacks handed in are used up by the first matching event. Where a component
 * has pool hooks, they undo what the last use changed, so a reused model starts from its authored
 * pose.
 */
#include "game/vehicles/transport/TransportParts.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "game/impacts/ImpactableObject.h"
#include "game/mission/GameplayConfig.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/world/Layer.h"

#include <algorithm>

namespace Morvik
{

void CHelicopterRope::Awake()
{
    _restPosition = _ropeBottomPoint->Transform().LocalPosition();
    _targetPosition = _restPosition;
}

void CHelicopterRope::RollDown(Platform::vec3 worldPoint)
{
    // The point is converted once into this object's space, so the target travels with the
    // helicopter while the rope rolls. Step compares it with the bottom point's local position,
    // which needs the bottom point to be a direct child.
    _targetPosition = Transform().InverseTransformPoint(worldPoint);
    _isRolling = true;
}

void CHelicopterRope::RollUp()
{
    _targetPosition = _restPosition;
    _isRolling = true;
}

void CHelicopterRope::Update()
{
    if (_isRolling)
    {
        Step(Platform::CScheduler::Current().DeltaTime());
    }
}

void CHelicopterRope::Step(float deltaTime)
{
    Platform::CTransform& bottom = _ropeBottomPoint->Transform();
    const float speed = _gameplayConfig ? _gameplayConfig->HelicopterClimbSpeed() : 1.0f;
    const Platform::vec3 toTarget = _targetPosition - bottom.LocalPosition();
    const float distance = glm::length(toTarget);
    const float step = speed * deltaTime;
    // Snapping avoids overshoot and also catches a distance of zero, which would otherwise divide
    // by zero below. At speed 2 and a frame of 0.1 the step is 0.2, so a remaining 0.15 is covered
    // at once.
    if (distance <= step)
    {
        bottom.SetLocalPosition(_targetPosition);
    }
    else
    {
        bottom.SetLocalPosition(bottom.LocalPosition() + toTarget / distance * step);
    }
    if (glm::distance(bottom.LocalPosition(), _targetPosition) < 0.00001f)
    {
        _isRolling = false;
    }
    StretchLine();
}

void CHelicopterRope::StretchLine()
{
    if (_ropeLine)
    {
        // The rope starts at this object's origin, so the length of the bottom's local position is
        // the rope's length. The floor of 0.01 keeps the scale from reaching zero.
        const float length = std::max(glm::length(_ropeBottomPoint->Transform().LocalPosition()), 0.01f);
        _ropeLine->Transform().SetLocalScale(Platform::vec3(1, length, 1));
    }
}

void CHelicopterRope::OnGetFromPool()
{
    // This relies on OnReturnToPool having put the bottom point back; otherwise a lowered position
    // would be taken as the rest position.
    _restPosition = _ropeBottomPoint->Transform().LocalPosition();
    _targetPosition = _restPosition;
    _isRolling = false;
    StretchLine();
}

void CHelicopterRope::OnReturnToPool()
{
    _ropeBottomPoint->Transform().SetLocalPosition(_restPosition);
    _isRolling = false;
    StretchLine();
}

void CHelicopterAudio::PlayOnce(const Platform::SSoundAsset& clip)
{
    if (!clip.IsSet())
    {
        return;
    }
    _source->SetClip(clip);
    _source->SetLoop(false);
    // An interrupted fade may have left the source quiet, so full volume is set for each clip.
    _source->SetVolume(1.0f);
    _source->Play();
}

void CHelicopterAudio::Setup()
{
    StopAllCurrentSound();
    PlayOnce(_startAudio);
    const auto clip = _source->Clip();
    const float length = clip ? clip->Length() : 0.0f;
    // The fade-out should end as the clip does: a clip of 3.5 seconds waits 2.5 and fades for 1. A
    // clip shorter than the fade starts fading at once.
    _switch = SwitchToLoop(std::max(length - ExchangeDuration, 0.0f));
}

Platform::CTask<> CHelicopterAudio::SwitchToLoop(float delay)
{
    co_await Platform::Delay(delay);
    co_await _source->FadeVolume(0.0f, ExchangeDuration);
    // The volume is zero here, so the loop starts silent and fades in. Without a loop clip the
    // source stays silent.
    if (_loopAudio.IsSet())
    {
        _source->SetClip(_loopAudio);
        _source->SetLoop(true);
        _source->Play();
        co_await _source->FadeVolume(1.0f, ExchangeDuration);
    }
    _switch.reset();
}

void CHelicopterAudio::StopAllCurrentSound()
{
    if (_switch)
    {
        // The member is emptied before the cancel, so code run by the cancel finds no switch
        // pending.
        auto pending = std::move(*_switch);
        _switch.reset();
        pending.Cancel();
    }
    // A fade still running would go on changing the volume of the next clip.
    _source->StopFades();
    _source->Stop();
}

void CHelicopterAudio::CrashSound()
{
    // Without this, a pending switch would later replace the crash sound with the rotor loop.
    StopAllCurrentSound();
    PlayOnce(_crashAudio);
}

void CHelicopterAudio::ExplosionSound()
{
    StopAllCurrentSound();
    PlayOnce(_explosionAudio);
}

void CTransportAnimator::PlayFallAnimation(std::function<void()> callback)
{
    _callback = std::move(callback);
    _animator->SetTrigger(FallTrigger);
}

void CTransportAnimator::OnAnimationEvent(Platform::CAnimator& /*animator*/, const Platform::SAnimationEvent& event)
{
    if (event.Name() != AnimationEndEvent || !_callback)
    {
        return;
    }
    // The callback is taken out before it runs, so it can start another fall animation and its new
    // callback is kept.
    auto callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

void CTransportAnimator::DisableAnimator()
{
    _animator->SetEnabled(false);
}

void CTransportAnimator::OnReturnToPool()
{
    _callback = nullptr;
    // DisableAnimator may have switched the animator off, so it is enabled again before the idle
    // state is played.
    _animator->SetEnabled(true);
    _animator->Play(_idleState, 0, 0.0f);
}

void CTransportCollisionDetection::OnTriggerEnter(Platform::CCollider& other)
{
    Touch(other);
}

void CTransportCollisionDetection::Touch(Platform::CCollider& other)
{
    // Contacts that come while nobody waits are ignored. Those rejected below leave the callback
    // armed for a later touch.
    if (!_onCollisionCallback)
    {
        return;
    }
    const int layer = other.Object().Layer();
    if (layer != CLayer::Ground && layer != CLayer::Ground2 && layer != CLayer::Obstacle)
    {
        return;
    }
    // The helicopter's own pieces and what the level marks as passable do not stop the fall.
    const auto* own = Object().GetComponentInParent<CHelicopterModel>();
    // The check on own matters: with no helicopter above this object, both lookups would give
    // null, compare equal and reject every obstacle that has no helicopter either.
    if ((own && other.Object().GetComponentInParent<CHelicopterModel>() == own) || other.Object().Name() == IgnoreTag)
    {
        return;
    }
    auto callback = std::move(_onCollisionCallback);
    _onCollisionCallback = nullptr;
    callback();
}

void CTransportFallRigidBody::Fall()
{
    _rigidBody->SetKinematic(false);
    _rigidBody->WakeUp();
    _isFalling = true;
}

void CTransportFallRigidBody::DisableRigidBody()
{
    // Motion is cleared while the body may still be dynamic, so no old speed is left when it next
    // falls.
    _rigidBody->SetVelocity(Platform::vec3(0));
    _rigidBody->SetAngularVelocity(Platform::vec3(0));
    _rigidBody->SetKinematic(true);
    _isFalling = false;
}

void CTransportFallRigidBody::Update()
{
    if (_isFalling)
    {
        Settle(Platform::CScheduler::Current().DeltaTime());
    }
}

void CTransportFallRigidBody::Settle(float deltaTime)
{
    const Platform::vec3 angular = AngularVelocity();
    // Calm means not dropping faster than 0.1 and turning slower than 0.1, since 0.01 is the
    // squared limit. Sideways speed is not looked at.
    if (Velocity().y > -0.1f && glm::dot(angular, angular) < 0.01f)
    {
        _stableTime += deltaTime;
    }
    // With calm frames of 0.2 seconds the sum is 0.2, 0.4, then 0.6, so the third one freezes the
    // piece.
    if (_stableTime > MaxStableTime)
    {
        DisableRigidBody();
    }
}

void CTransportFallRigidBody::OnGetFromPool()
{
    _localPosition = Transform().LocalPosition();
    _localRotation = Transform().LocalRotation();
}

void CTransportFallRigidBody::OnReturnToPool()
{
    // Physics lets go of the piece first, so it can't move it away from the pose restored below,
    // which OnGetFromPool recorded.
    DisableRigidBody();
    _stableTime = 0.0f;
    Transform().SetLocalPosition(_localPosition);
    Transform().SetLocalRotation(_localRotation);
}

void CTransportCollisionImpulse::Start()
{
    // The starting position must be known before the first physics step, or that step would
    // measure a jump from the world's origin.
    Setup();
    Platform::CPhysicsWorld::Current().Stepped().Connect(*this, [this] { OnPhysicsStep(); });
}

void CTransportCollisionImpulse::Setup()
{
    _previousPosition = Transform().Position();
    _currentVelocity = Platform::vec3(0);
}

void CTransportCollisionImpulse::OnPhysicsStep()
{
    const Platform::vec3 position = Transform().Position();
    // Speed comes from the distance covered, so it doesn't depend on how the vehicle is moved.
    // Covering 0.2 units in a step of 0.02 gives 10 units per second.
    _currentVelocity = (position - _previousPosition) / Platform::CPhysicsWorld::Current().FixedStep();
    _previousPosition = position;
}

void CTransportCollisionImpulse::OnCollisionEnter(const Platform::SCollision& collision)
{
    if (collision.Other)
    {
        Shove(collision.Other->Object(), true);
    }
}

void CTransportCollisionImpulse::OnCollisionStay(const Platform::SCollision& collision)
{
    if (collision.Other)
    {
        Shove(collision.Other->Object(), false);
    }
}

void CTransportCollisionImpulse::OnTriggerEnter(Platform::CCollider& other)
{
    Shove(other.Object(), true);
}

void CTransportCollisionImpulse::OnTriggerStay(Platform::CCollider& other)
{
    Shove(other.Object(), false);
}

void CTransportCollisionImpulse::Shove(Platform::CObject& other, bool impulseMode)
{
    auto* physical = other.GetComponentInParent<IPhysicalObject>();
    const float speedSquared = glm::dot(_currentVelocity, _currentVelocity);
    // The squared limit stands for a speed of 0.1. It also keeps the division below away from
    // zero.
    if (!physical || speedSquared < 0.01f)
    {
        return;
    }
    const float speed = std::sqrt(speedSquared);
    Platform::vec3 direction = _currentVelocity / speed;
    if (impulseMode)
    {
        direction += Platform::Up * _upwardForceMultiplier;
    }
    // A lasting contact pushes a little every step.
    const float multiplier =
        impulseMode ? _impulseForceMultiplier : _continuousForceMultiplier * Platform::CPhysicsWorld::Current().FixedStep();
    // Normalizing again means the lift tilts the push without making it stronger. At speed 10 with
    // a lift of 0.3 and a multiplier of 1, the impulse is about 9.6 forward and 2.9 up, 10 in
    // total.
    physical->AddImpulse(glm::normalize(direction) * speed * multiplier, EForceMode::Impulse);
}

REGISTER_COMPONENT(CHelicopterRope);
REGISTER_COMPONENT(CHelicopterAudio);
REGISTER_COMPONENT(CTransportAnimator);
REGISTER_COMPONENT(CTransportCollisionDetection);
REGISTER_COMPONENT(CTransportFallRigidBody);
REGISTER_COMPONENT(CTransportCollisionImpulse);

} // namespace Morvik
