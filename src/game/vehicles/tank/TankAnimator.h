#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/SignalsDb.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CAnimator;
}

namespace Morvik
{

class CGameTime;
struct CGameTimeScaleChangedSignal;

/// Tells a tank's animator graph how the tank drives and fires: the tracks roll forward or turn the tank on the
/// spot by its speed and steering, a shot rocks it away from the turret's bearing, and the graph runs at the game
/// time scale, so bullet time slows the tracks with everything else.
class CTankAnimator final : public Platform::CLifetimeOwner
{
public:
    /// A share of the top speed at or below which the tracks stand still.
    static constexpr float MovementDeadZone = 0.5f;
    /// Steering in degrees within which the tank drives straight.
    static constexpr float SteeringDeadZone = 5.0f;

    explicit CTankAnimator(Platform::CAnimator& animator) : _animator(&animator) {}

    void Setup(OrvaneEngine::IEventBus& eventBus, const CGameTime& gameTime);
    void Clear();

    /// The speed as a share of the top speed; at the dead zone or below the tank also stops turning.
    void SetVelocity(float velocity);
    void SetSteeringAngle(float degrees);
    /// 0 ahead, 1 to the right, 2 behind, 3 to the left, fractions between.
    void PlayShot(float fireDirection);

    bool IsMovingForward() const;
    bool IsTurning() const { return IsTurningLeft() || IsTurningRight(); }
    bool IsTurningLeft() const { return _steeringAngle < -SteeringDeadZone; }
    bool IsTurningRight() const { return _steeringAngle > SteeringDeadZone; }
    bool IsTracksMoving() const { return IsMovingForward() || IsTurning(); }

private:
    void OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal);
    void Apply();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<const CGameTime> _gameTime;
    Platform::CRef<Platform::CAnimator> _animator;
    float _steeringAngle = 0.0f;
    float _velocityCoef = 0.0f;
    OrvaneEngine::SSubscriptionId _gameTimeScaleGuid{};
};

} // namespace Morvik
