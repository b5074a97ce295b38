/*
 * Turns speed and steering into the flags of the animator graph. SetVelocity and SetSteeringAngle
 * each store their value and push all the flags again through Apply, so the graph follows the
 * latest pair. Setup must come before Clear can drop the time scale subscription.
 */
#include "game/vehicles/tank/TankAnimator.h"

#include "platform/animation/Animator.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameTime.h"

namespace Morvik
{

void CTankAnimator::Setup(OrvaneEngine::IEventBus& eventBus, const CGameTime& gameTime)
{
    _eventBus = &eventBus;
    _gameTime = &gameTime;
    // The signal reports changes only, so the scale already in force is read separately below.
    _gameTimeScaleGuid = eventBus.Subscribe(this, &CTankAnimator::OnGameTimeScaleChanged);
    // A tank that rolls in during slow motion starts slowed down.
    _animator->SetFloat("AnimationSpeed", gameTime.GameTimeScale());
}

void CTankAnimator::Clear()
{
    if (_eventBus && _gameTimeScaleGuid)
    {
        _eventBus->Unsubscribe(_gameTimeScaleGuid);
    }
    _gameTimeScaleGuid = {};
    _eventBus = nullptr;
    _steeringAngle = 0.0f;
    _velocityCoef = 0.0f;
    Apply();
}

void CTankAnimator::OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal)
{
    _animator->SetFloat("AnimationSpeed", signal.NewTimeScale);
}

void CTankAnimator::SetVelocity(float velocity)
{
    _velocityCoef = velocity;
    // The order of calls matters: at speed 0.3 this drops a steering of 20 set earlier, while a
    // steering of 20 set afterwards stays and turns the tank on the spot.
    if (velocity <= MovementDeadZone)
    {
        _steeringAngle = 0.0f;
    }
    Apply();
}

void CTankAnimator::SetSteeringAngle(float degrees)
{
    _steeringAngle = degrees;
    Apply();
}

void CTankAnimator::PlayShot(float fireDirection)
{
    _animator->SetFloat("FireDirection", fireDirection);
    _animator->SetTrigger("Fire");
}

bool CTankAnimator::IsMovingForward() const
{
    // Excludes turning, so at most one direction flag is set: at speed 0.8, 5 degrees still counts
    // as forward, 6 as right.
    return _velocityCoef > MovementDeadZone && _steeringAngle >= -SteeringDeadZone && _steeringAngle <= SteeringDeadZone;
}

void CTankAnimator::Apply()
{
    _animator->SetBool("Left", IsTurningLeft());
    _animator->SetBool("Right", IsTurningRight());
    _animator->SetBool("Forward", IsMovingForward());
    // The routes never back a tank up.
    _animator->SetBool("Backward", false);
}

} // namespace Morvik
