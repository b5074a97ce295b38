/*
 * Turns the hull towards a direction by a limited step per call and reports the turn as a steering
 * angle, or zero once it faces that way.
 */
#include "game/vehicles/tank/TankRotationStrategy.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleRotation.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

bool CTankRotationStrategy::CanMove(Platform::vec3 direction) const
{
    const Platform::quat look = VehicleRotation::LookRotation(direction);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle, so the tolerance allows about 0.16 degrees.
    return std::abs(glm::dot(look, _model.GroundTransform().Rotation())) > FacingTolerance;
}

void CTankRotationStrategy::Execute(Platform::vec3 direction, float deltaTime)
{
    if (CanMove(direction))
    {
        _model.SetSteeringAngle(0.0f);
        return;
    }
    Platform::CTransform& body = _model.GroundTransform();
    const Platform::vec3 before = body.Forward();
    body.SetRotation(
        VehicleRotation::RotateTowards(body.Rotation(), VehicleRotation::LookRotation(direction), _model.TurningSpeed() * deltaTime));
    // Taken from the turn really made in this step: 0.6 degrees gives 24, while 2 degrees would
    // give 80 and is held at 45.
    const float steering =
        std::clamp(SteeringAngleCoef * VehicleRotation::SignedYaw(before, body.Forward()), -MaxSteeringAngle, MaxSteeringAngle);
    _model.SetSteeringAngle(steering);
}

} // namespace Morvik
