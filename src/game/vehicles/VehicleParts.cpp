/*
 * Animates the moving parts of vehicle models: wheels that steer, roll or spin, and doors that
 * open. Wheels store the steering angle or speed they are given and apply it on the next OnUpdate.
 * Doors record their closed pose on the first Setup, return to it on later ones, and tween to the
 * open pose in Open. Setup must therefore come before Open for the doors that derive their open
 * pose from the closed one.
 */
#include "game/vehicles/VehicleParts.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Morvik
{

namespace
{
/// The steering angle follows its target at the given rate.
float FollowSteering(float current, float target, float speed, float deltaTime)
{
    // The clamp keeps a long tick from overshooting. At speed 10 and a tick of 0.02 the share is
    // 0.2, so an angle of 0 with target 30 goes to 6, then 10.8.
    return current + (target - current) * std::clamp(speed * deltaTime, 0.0f, 1.0f);
}
} // namespace

void CSteeringVehicleWheel::OnUpdate(float deltaTime)
{
    _currentAngle = FollowSteering(_currentAngle, _targetAngle, _steeringSpeed, deltaTime);
    Transform().SetLocalRotation(Platform::EulerToQuat(Platform::vec3(0, _currentAngle, 0)));
}

void CVelocityVehicleWheel::OnUpdate(float deltaTime)
{
    const float roll = _turningSpeed * deltaTime * _velocity;
    // Multiplying on the right adds the roll about the wheel's own axis to the rotation it already
    // has.
    Transform().SetLocalRotation(Transform().LocalRotation() * Platform::EulerToQuat(Platform::vec3(roll, 0, 0)));
}

void CTurningVehicleWheel::OnUpdate(float deltaTime)
{
    const float angle = _turningSpeed * deltaTime;
    Platform::vec3 euler(0);
    switch (_turningAxis)
    {
    case EAxis::None:
        return;
    case EAxis::X:
        euler.x = angle;
        break;
    case EAxis::Y:
        euler.y = angle;
        break;
    case EAxis::Z:
        euler.z = angle;
        break;
    }
    Transform().SetLocalRotation(Transform().LocalRotation() * Platform::EulerToQuat(euler));
}

// Roll and steering are kept as separate angles and the rotation is rebuilt from both, so steering
// does not pile up in the rolled rotation.
void CSteeringVelocityVehicleWheel::OnUpdate(float deltaTime)
{
    _rollAngle += _velocity * deltaTime * _turningSpeed;
    _currentAngle = FollowSteering(_currentAngle, _targetAngle, _steeringSpeed, deltaTime);
    Transform().SetLocalRotation(Platform::EulerToQuat(Platform::vec3(_rollAngle, _currentAngle, 0)));
}

void CVehicleDoor::Setup()
{
    // Only the first call records the pose. Recording again after Open would take the opened pose
    // for the closed one.
    if (!_remembered)
    {
        _remembered = true;
        _closedRotation = Transform().LocalRotation();
    }
    Transform().SetLocalRotation(_closedRotation);
}

void CVehicleDoor::Open()
{
    // The end rotation is a full local rotation, not an offset from the closed one.
    Platform::TweenRotateLocal(Transform(), Platform::EulerToQuat(_endRotation), OpenDuration);
}

void CVanDoor::Setup()
{
    if (!_remembered)
    {
        _remembered = true;
        _closedPosition = Transform().LocalPosition();
        // The offset is not turned by the door's own rotation. With the default distance of 1.7, a
        // closed z of 0.5 opens to -1.2.
        _openPosition = _closedPosition - Platform::vec3(0, 0, 1) * _openDistance;
    }
    Transform().SetLocalPosition(_closedPosition);
}

void CVanDoor::Open()
{
    Platform::TweenMoveLocal(Transform(), _openPosition, OpenDuration);
}

void CMilitaryTruckFence::Setup()
{
    if (!_remembered)
    {
        _remembered = true;
        _closedAngles = Transform().LocalEulerAngles();
        // The open angle is added to the closed pose: a closed x of 10 with the default 90 opens
        // to 100.
        _openAngles = _closedAngles + Platform::vec3(_openAngle, 0, 0);
    }
    Transform().SetLocalEulerAngles(_closedAngles);
}

void CMilitaryTruckFence::Open()
{
    Platform::TweenRotateLocal(Transform(), Platform::EulerToQuat(_openAngles), OpenDuration);
}

REGISTER_COMPONENT(CSteeringVehicleWheel);
REGISTER_COMPONENT(CVelocityVehicleWheel);
REGISTER_COMPONENT(CTurningVehicleWheel);
REGISTER_COMPONENT(CSteeringVelocityVehicleWheel);
REGISTER_COMPONENT(CVehicleDoor);
REGISTER_COMPONENT(CVanDoor);
REGISTER_COMPONENT(CMilitaryTruckFence);

} // namespace Morvik
