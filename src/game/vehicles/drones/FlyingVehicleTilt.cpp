#include "game/vehicles/drones/FlyingVehicleTilt.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleRotation.h"

#include <algorithm>

namespace Morvik
{

void CFlyingVehicleTilt::UpdateTilt(Platform::vec3 moveDirection, float speed, float deltaTime)
{
    // The direction is judged against the heading alone: read through the bank it already has, a full-speed
    // flight would settle short of the full bank.
    const float heading = _modelTransform.LocalEulerAngles().y;
    const Platform::quat headingRotation = Platform::EulerToQuat(Platform::vec3(0, heading, 0));
    const Platform::quat parent = _modelTransform.Rotation() * glm::inverse(_modelTransform.LocalRotation());
    Platform::vec3 local = glm::inverse(parent * headingRotation) * moveDirection;
    const float length = glm::length(local);
    local = length > 1e-5f ? local / length : Platform::vec3(0);
    const float share = _maxSpeed > 0 ? std::clamp(speed / _maxSpeed, 0.0f, 1.0f) : 0.0f;
    const float pitch = std::clamp(local.z * _tiltAmount * share, -_tiltAmount, _tiltAmount);
    const float roll = std::clamp(-local.x * _tiltAmount * share, -_tiltAmount, _tiltAmount);
    const Platform::quat target = headingRotation * Platform::EulerToQuat(Platform::vec3(pitch, 0, roll));
    _modelTransform.SetLocalRotation(VehicleRotation::Interpolate(_modelTransform.LocalRotation(), target, _tiltSpeed * deltaTime));
}

} // namespace Morvik
