#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/vehicles/drones/DroneModel.h"

namespace Morvik
{

class CDroneModel;
class CDroneState;
class CPlayerTarget;

/// Flies a combat drone by straight legs toward the points its state names, easing off over the last stretch, and
/// bobs it gently while it hovers between legs. An alerted drone faces the player; a calm one faces its way.
class CDroneMovement final : public Platform::CLifetimeOwner, public IDroneMovement
{
public:
    static constexpr float PrecisionThreshold = 0.1f;

    /// The player is absent where a world has no player (the drone then faces its way).
    CDroneMovement(CDroneModel& model, CDroneState& state, CPlayerTarget* playerTarget);

    void Tick(float deltaTime);

    /// The leg, fixed while it is flown.
    Platform::vec3 MoveVector() const override { return _nextPoint - _currentPoint; }
    float CurrentSpeed() const override { return _currentSpeed; }
    bool IsHovering() const { return _isStopping; }
    Platform::vec3 NextPoint() const { return _nextPoint; }

private:
    void OnStateChanged();
    void UpdateRotation(float deltaTime);
    void Hovering(float deltaTime);
    void UpdatePosition(float deltaTime);
    void UpdateSpeed(float deltaTime, float endDistance);
    void TryStop(Platform::vec3 targetDirection);

    CDroneModel& _model;
    CDroneState& _state;
    Platform::CServiceRef<CPlayerTarget> _playerTarget;
    Platform::vec3 _nextPoint{0};
    Platform::vec3 _currentPoint{0};
    float _prevDistance = 0;
    float _currentSpeed = 0;
    float _targetSpeed = 0;
    bool _isStopping = false;
    bool _isRotatingToPlayer = false;
    float _hoverTime = 0;
};

} // namespace Morvik
