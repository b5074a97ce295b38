#pragma once

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"

#include <functional>
#include <optional>
#include <string>

namespace Morvik
{

class CGameplayConfig;

/// The helicopter's rope: its bottom end rolls down to where the crew lands and back up once they are out.
class CHelicopterRope final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool, public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(const CGameplayConfig& gameplayConfig) { _gameplayConfig = &gameplayConfig; }

    void RollDown(Platform::vec3 worldPoint);
    void RollUp();
    void OnGetFromPool() override;
    void OnReturnToPool() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float deltaTime);
    void StretchLine();

    Platform::CRef<Platform::CObject> _ropeBottomPoint;
    /// The rope itself, one unit long down its own -y, stretched to reach the bottom point.
    Platform::COptionalRef<Platform::CObject> _ropeLine;
    Platform::CServiceRef<const CGameplayConfig> _gameplayConfig;
    Platform::vec3 _restPosition{0};
    Platform::vec3 _targetPosition{0};
    bool _isRolling = false;

    AUTHORED_FIELDS(CHelicopterRope, _ropeBottomPoint, _ropeLine)
};

/// The helicopter's sounds: the engine starting up and then its rotor loop, the crash and the explosion.
class CHelicopterAudio final : public Platform::CComponent
{
public:
    static constexpr float ExchangeDuration = 1.0f;

    /// The start-up sound, then the loop once it has nearly run out.
    void Setup();
    void StopAllCurrentSound();
    void CrashSound();
    void ExplosionSound();

private:
    Platform::CTask<> SwitchToLoop(float delay);
    void PlayOnce(const Platform::SSoundAsset& clip);

    Platform::CRef<Platform::CAudioSource> _source;
    Platform::SSoundAsset _startAudio;
    Platform::SSoundAsset _loopAudio;
    Platform::SSoundAsset _crashAudio;
    Platform::SSoundAsset _explosionAudio;
    std::optional<Platform::CTask<>> _switch;

    AUTHORED_FIELDS(CHelicopterAudio, _source, _startAudio, _loopAudio, _crashAudio, _explosionAudio)
};

/// Plays a vehicle's "Fall" clip and says when it has run out (its anim_AnimationEnd event).
class CTransportAnimator final : public Platform::CComponent, public Platform::IAnimationEventListener, public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr const char* FallTrigger = "Fall";
    static constexpr const char* AnimationEndEvent = "anim_AnimationEnd";

    void PlayFallAnimation(std::function<void()> callback);
    void DisableAnimator();
    void OnAnimationEvent(Platform::CAnimator& animator, const Platform::SAnimationEvent& event) override;
    void OnReturnToPool() override;

private:
    Platform::CRef<Platform::CAnimator> _animator;
    /// The state a model leaves the pool in, so a reused helicopter does not start where its last one fell.
    std::string _idleState = "Flying";
    std::function<void()> _callback;

    AUTHORED_FIELDS(CTransportAnimator, _animator, _idleState)
};

/// A trigger around a falling helicopter that tells the first touch of the ground or of an obstacle.
class CTransportCollisionDetection final : public Platform::CComponent,
                                           public Platform::ITriggerListener,
                                           public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr const char* IgnoreTag = "IgnoreHelicopterCollision";

    /// Runs the callback at the next touch, once.
    void CheckForCollision(std::function<void()> callback) { _onCollisionCallback = std::move(callback); }
    void Clear() { _onCollisionCallback = nullptr; }
    void OnReturnToPool() override { Clear(); }
    void OnTriggerEnter(Platform::CCollider& other) override;
    /// What a touch does; the trigger's own contacts call it.
    void Touch(Platform::CCollider& other);

private:
    std::function<void()> _onCollisionCallback;
};

/// A piece of a helicopter that drops by physics once the wreck hits the ground, and comes to rest.
class CTransportFallRigidBody final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool, public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr float MaxStableTime = 0.5f;

    void Fall();
    void DisableRigidBody();
    Platform::vec3 Velocity() const { return _rigidBody->Velocity(); }
    Platform::vec3 AngularVelocity() const { return _rigidBody->AngularVelocity(); }
    bool IsFalling() const { return _isFalling; }
    void OnGetFromPool() override;
    void OnReturnToPool() override;
    /// One frame of settling.
    void Settle(float deltaTime);

protected:
    void Update() override;

private:
    Platform::CRef<Platform::CRigidBody> _rigidBody;
    bool _isFalling = false;
    float _stableTime = 0.0f;
    Platform::vec3 _localPosition{0};
    Platform::quat _localRotation{1, 0, 0, 0};

    AUTHORED_FIELDS(CTransportFallRigidBody, _rigidBody)
};

/// A moving van shoves the physical objects it drives into, with a little lift on first contact.
class CTransportCollisionImpulse final : public Platform::CComponent, public Platform::ICollisionListener, public Platform::ITriggerListener
{
public:
    void Setup();
    void OnCollisionEnter(const Platform::SCollision& collision) override;
    void OnCollisionStay(const Platform::SCollision& collision) override;
    void OnTriggerEnter(Platform::CCollider& other) override;
    void OnTriggerStay(Platform::CCollider& other) override;

protected:
    void Start() override;

private:
    void OnPhysicsStep();
    void Shove(Platform::CObject& other, bool impulseMode);

    float _impulseForceMultiplier = 1.0f;
    float _continuousForceMultiplier = 1.0f;
    float _upwardForceMultiplier = 0.3f;
    Platform::vec3 _previousPosition{0};
    Platform::vec3 _currentVelocity{0};

    AUTHORED_FIELDS(CTransportCollisionImpulse, _impulseForceMultiplier, _continuousForceMultiplier, _upwardForceMultiplier)
};

} // namespace Morvik
