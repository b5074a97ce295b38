/*
 * Moves a combat drone along one straight leg at a time. A state change sets the leg's two ends,
 * then Tick turns the drone, moves it, adjusts its speed and checks for arrival. On arrival it
 * tells the state and hovers until a new move state starts the next leg.
 */
#include "game/vehicles/drones/DroneMovement.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleRotation.h"
#include "game/vehicles/drones/DroneAudio.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/world/player/PlayerTarget.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

CDroneMovement::CDroneMovement(CDroneModel& model, CDroneState& state, CPlayerTarget* playerTarget)
    : _model(model), _state(state), _playerTarget(playerTarget)
{
    _state.OnStateChanged.Subscribe(this, &CDroneMovement::OnStateChanged);
}

void CDroneMovement::OnStateChanged()
{
    const EAgentState state = _state.State();
    // The state's name alone is not enough: the waypoint belongs to the drone's own move state, so
    // that must be the current one. Other states leave the last leg and the way of facing as they
    // were.
    if ((state != EAgentState::AlertMoving && state != EAgentState::SafeMoving) || !_state.IsMoving())
    {
        return;
    }
    _isStopping = false;
    _hoverTime = 0;
    _isRotatingToPlayer = state == EAgentState::AlertMoving;
    _nextPoint = _state.MoveState().TargetWaypoint;
    _currentPoint = _model.Transform().Position();
    _prevDistance = glm::distance(_nextPoint, _currentPoint);
}

void CDroneMovement::Tick(float deltaTime)
{
    UpdateRotation(deltaTime);
    Hovering(deltaTime);
    if (_isStopping)
    {
        return;
    }
    const Platform::vec3 position = _model.Transform().Position();
    UpdatePosition(deltaTime);
    UpdateSpeed(deltaTime, glm::distance(_nextPoint, position));
    TryStop(_nextPoint - position);
}

void CDroneMovement::UpdateRotation(float deltaTime)
{
    Platform::CTransform& transform = _model.Transform();
    Platform::vec3 direction =
        _isRotatingToPlayer && _playerTarget ? _playerTarget->Transform().Position() - transform.Position() : MoveVector();
    // With nowhere to look (at the player's very place, or a leg of no length) the drone keeps its facing.
    if (glm::dot(direction, direction) <= 1e-8f)
    {
        return;
    }
    direction = glm::normalize(direction);
    transform.SetRotation(VehicleRotation::Interpolate(transform.Rotation(), VehicleRotation::LookRotation(direction), deltaTime * 2.0f));
}

void CDroneMovement::Hovering(float deltaTime)
{
    if (!_isStopping)
    {
        return;
    }
    _hoverTime += deltaTime;
    Platform::CTransform& transform = _model.Transform();
    // The sine is a climb rate, not an offset: with amplitude 0.3 and frequency 2 the drone swings
    // between its stopping height and about 0.3 above it.
    const float rise = _model.HoverAmplitude() * std::sin(_hoverTime * _model.HoverFrequency()) * deltaTime;
    transform.SetPosition(transform.Position() + Platform::vec3(0, rise, 0));
}

void CDroneMovement::UpdatePosition(float deltaTime)
{
    const Platform::vec3 leg = MoveVector();
    if (glm::dot(leg, leg) <= 0)
    {
        return;
    }
    Platform::CTransform& transform = _model.Transform();
    transform.SetPosition(transform.Position() + glm::normalize(leg) * _currentSpeed * deltaTime);
}

void CDroneMovement::UpdateSpeed(float deltaTime, float endDistance)
{
    // At a top speed of 6 the drone starts to ease off 3 units from the point, and 1 unit away it
    // aims for 2. Acceleration is the share of the gap closed per second: at 2, a tick of 0.1 s
    // from rest toward 6 gives 1.2.
    _targetSpeed = _isStopping ? 0.0f : std::min(_model.MaxSpeed(), 2.0f * endDistance);
    _currentSpeed += (_targetSpeed - _currentSpeed) * _model.Acceleration() * deltaTime;
    _model.Audio().UpdateSpeed(_currentSpeed);
}

void CDroneMovement::TryStop(Platform::vec3 targetDirection)
{
    const float distance = glm::length(targetDirection);
    // The leg's direction is fixed, so a step can carry the drone past the point: 0.15 away and
    // then 0.2 counts as arrived, though neither is under 0.1.
    if (distance > _prevDistance || distance < PrecisionThreshold)
    {
        // Set before EndOfMove, with nothing written after it: if a listener starts the next leg
        // at once, OnStateChanged has already reset _isStopping and _prevDistance, and those
        // values must stand.
        _isStopping = true;
        _state.EndOfMove();
        return;
    }
    _prevDistance = distance;
}

} // namespace Morvik
