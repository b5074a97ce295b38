/*
 * Puts methods in front of the animator's parameters, so gameplay code needs neither their names
 * nor their ids. State setters write a value and return; the calls that take callbacks also store
 * them, and clip events run them later through OnAnimationEvent. Stored callbacks last until
 * another call replaces them or Clear drops them, which also happens on return to the pool.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"

#include <functional>

namespace Morvik
{

/// Owns a character model's animator graph and exposes every parameter the game drives as one operation; relays the
/// clips' shot and end events to whoever started the clip, and rotates the idle variant so a crowd does not move in step.
class CCharacterAnimator final : public Platform::CComponent, public Platform::IAnimationEventListener, public OrvaneEngine::IOnReturnToPool
{
public:
    using CCallback = std::function<void()>;

    // In seconds, compared with the summed frame time in Update.
    static constexpr float VariantRotationInterval = 0.5f;

    // Parameter names; the graph must define each (see CheckGraph).
    static constexpr const char* IsHurtName = "IsHurt";
    static constexpr const char* IsCrouchingName = "IsCrouching";
    static constexpr const char* InCombatName = "InCombat";
    // The text differs from the constant's name here; the graph is matched by the text.
    static constexpr const char* InClimbName = "IsClimbing";
    static constexpr const char* RunName = "Run";
    static constexpr const char* ShootName = "Shoot";
    static constexpr const char* RecoverName = "Recover";
    static constexpr const char* ParalysisName = "Paralysis";
    static constexpr const char* AnimationSpeedName = "AnimationSpeed";
    static constexpr const char* MoveAnimationSpeedName = "MoveAnimationSpeed";
    static constexpr const char* AlertedName = "Alerted";
    static constexpr const char* DrivingName = "Driving";
    static constexpr const char* SittingName = "Sitting";
    static constexpr const char* SpecialName = "Special";
    static constexpr const char* WalkDirectionName = "WalkDirection";
    static constexpr const char* AnimationVariantName = "AnimationVariant";
    static constexpr const char* IsMountingName = "IsMounting";
    static constexpr const char* MountAngleName = "MountAngle";
    static constexpr const char* IsParachutingName = "IsParachuting";
    // Clip events.
    static constexpr const char* ShootEventName = "animation_Shoot";
    // Compared as text with the event's name, so a clip must carry exactly this spelling.
    static constexpr const char* EndEventName = "animation_End";

    /// Throws with the graph's name and what is missing when the graph lacks a parameter or has one of the wrong kind.
    static void CheckGraph(const Platform::CAnimatorGraph& graph, std::string_view graphName);

    Platform::CAnimator& Animator();

    void Setup();
    void SetAnimatorEnabled(bool enabled);
    void DisableAnimator() { SetAnimatorEnabled(false); }

    void SetIsHurt(bool isHurt);
    void SetIsCrouching(bool isCrouching);
    void SetInCombat(bool inCombat);
    void SetAlerted(bool alerted);
    void SetDriving(bool driving);
    void SetSitting(bool sitting);
    void Run(float moveAnimationSpeed);
    void StopRun();
    void SetAnimationSpeed(float animationSpeed);
    void SetWalkDirection(float walkDirection);
    void SetMountAngle(float angle);
    // Writes nothing to the animator: the new count applies from the next pick. Below 1 it stops
    // both the picks and the timer.
    void SetMaxRandomVariantCount(int variantCount) { _maxRandomVariantCount = variantCount; }
    void RandomizeAnimationVariant();

    // Either callback may be empty; its event then does nothing. onShotFired can run many times
    // for one call.
    void Shoot(CCallback onShotFired, CCallback onAnimationEnd);
    void StopShoot();
    void SetSpecial(CCallback onAnimationEnd);
    void SetSpecial(CCallback onShotFired, CCallback onAnimationEnd);
    void SetRopeClimb();
    void SetRopeClimbEnd(CCallback onAnimationEnd);
    void Recover(CCallback onAnimationEnd);
    void Paralysis(CCallback onAnimationEnd);
    void Mount(CCallback onAnimationEnd);
    // Takes no callback: the one given to Mount stays stored.
    void StopMount();
    void Parachute();
    void StopParachute(CCallback onAnimationEnd);

    void animation_Shoot();
    void animation_End();
    void OnAnimationEvent(Platform::CAnimator& animator, const Platform::SAnimationEvent& event) override;

    void OnReturnToPool() override { Clear(); }
    void Clear();

    // The last value set, not the product written for running.
    float AnimationSpeed() const { return _animationSpeed; }
    float MoveAnimationSpeed() const { return _moveAnimationSpeed; }

protected:
    void Update() override;

private:
    Platform::CRef<Platform::CAnimator> _animator;
    // Run by shot events, and only while layer 0 is not in a transition.
    CCallback _onShot;
    // One slot for every kind of clip, so two waits for an end cannot overlap.
    CCallback _onAnimationDone;
    float _animationSpeed = 0;
    float _moveAnimationSpeed = 0;
    // Authored per model; SetMaxRandomVariantCount can replace it at run time.
    int _maxRandomVariantCount = 2;
    float _variantTimer = 0;
    // Not reset by Clear, so a pooled model is checked once in its life.
    bool _graphChecked = false;

    AUTHORED_FIELDS(CCharacterAnimator, _maxRandomVariantCount)
};

} // namespace Morvik
