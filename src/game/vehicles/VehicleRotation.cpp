/*
 * Turns vehicle bodies toward their driving direction and holds the angle helpers this needs. Each
 * strategy's Execute takes a direction and a tick length, and blends the body's rotation by a
 * share of turning speed times time. Ground vehicles derive their steering angle from the yaw
 * actually turned, and bikes derive their lean from that steering. Flying vehicles change only the
 * yaw here and then hand over to the tilt. Angles are in degrees, with yaw 0 facing +z.
 */
#include "game/vehicles/VehicleRotation.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleModel.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

// Direction (1, 0, 0) gives yaw 90, and (0, 1, 1) gives pitch -45, so looking up is a negative
// pitch. The length of the direction does not matter, and roll is 0.
Platform::quat VehicleRotation::LookRotation(Platform::vec3 direction)
{
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const float pitch = -glm::degrees(std::atan2(direction.y, horizontal));
    return Platform::EulerToQuat(Platform::vec3(pitch, yaw, 0));
}

Platform::quat VehicleRotation::Interpolate(Platform::quat from, Platform::quat to, float fraction)
{
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the blend take the short way round.
    if (glm::dot(from, to) < 0)
    {
        to = -to;
    }
    return glm::normalize(from * (1.0f - t) + to * t);
}

float VehicleRotation::SignedYaw(Platform::vec3 from, Platform::vec3 to)
{
    const Platform::vec2 a(from.x, from.z);
    const Platform::vec2 b(to.x, to.z);
    // A vector with no horizontal part has no heading, so the turn counts as 0.
    if (glm::dot(a, a) <= 0 || glm::dot(b, b) <= 0)
    {
        return 0.0f;
    }
    // Positive from +z toward +x: a turn to the right seen from above.
    return glm::degrees(std::atan2(a.y * b.x - a.x * b.y, glm::dot(a, b)));
}

// Wraps into -180 up to but not including 180: 270 becomes -90 and -190 becomes 170. fmod keeps
// the sign of its input, hence the correction for negative results.
float VehicleRotation::SignedAngle(float degrees)
{
    float angle = std::fmod(degrees + 180.0f, 360.0f);
    if (angle < 0)
    {
        angle += 360.0f;
    }
    return angle - 180.0f;
}

float VehicleRotation::Angle(Platform::quat from, Platform::quat to)
{
    // The absolute value treats a quaternion and its negative as equal, and the cap at 1 keeps
    // rounding from pushing acos out of its range.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // Differences below about 0.16 degrees count as none, so RotateTowards then lands exactly on
    // its target.
    return dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(dot));
}

Platform::quat VehicleRotation::RotateTowards(Platform::quat from, Platform::quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle <= maxDegrees)
    {
        return to;
    }
    if (maxDegrees <= 0)
    {
        return from;
    }
    // The quaternion slerp takes the short way round.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

float CGroundVehicleRotationStrategy::TurnToward(Platform::quat target, float deltaTime)
{
    Platform::CTransform& body = _model.GroundTransform();
    const Platform::vec3 before = body.Forward();
    body.SetRotation(VehicleRotation::Interpolate(body.Rotation(), target, _model.TurningSpeed() * deltaTime));
    // The steering follows the turn made in this tick, so it returns to 0 once the body faces its
    // target.
    const float steering =
        std::clamp(SteeringAngleCoef * VehicleRotation::SignedYaw(before, body.Forward()), -MaxSteeringAngle, MaxSteeringAngle);
    _model.SetSteeringAngle(steering);
    return steering;
}

void CGroundVehicleRotationStrategy::Execute(Platform::vec3 direction, float deltaTime)
{
    TurnToward(VehicleRotation::LookRotation(direction), deltaTime);
}

void CBikeRotationStrategy::Execute(Platform::vec3 direction, float deltaTime)
{
    Platform::CTransform& body = Model().GroundTransform();
    const Platform::vec3 euler = body.EulerAngles();
    const float yaw = Platform::QuatToEuler(VehicleRotation::LookRotation(direction)).y;
    // Only the yaw comes from the direction. The current pitch and roll stay in the target, so
    // this turn does not undo the lean.
    const float steering = TurnToward(Platform::EulerToQuat(Platform::vec3(euler.x, yaw, euler.z)), deltaTime);

    const float maxSpeed = Model().MaxSpeed();
    const float share = maxSpeed > 0 ? std::clamp(_getCurrentSpeed() / maxSpeed, 0.0f, 1.0f) : 0.0f;
    // A smooth ramp that is flat at both ends: a quarter of top speed gives about 0.16 and half
    // gives 0.5, so a slow bike hardly leans.
    const float speedFactor = share * share * (3.0f - 2.0f * share);
    const float lean = std::clamp(-BodyRotationMultiplier * steering * speedFactor, -MaxBodyAngle, MaxBodyAngle);
    // Read again after the turn, because the older angles would pull the yaw back.
    const Platform::vec3 now = body.EulerAngles();
    const Platform::quat leaning = Platform::EulerToQuat(Platform::vec3(now.x, now.y, lean));
    body.SetRotation(glm::slerp(body.Rotation(), leaning, std::clamp(Model().TurningSpeed() * deltaTime, 0.0f, 1.0f)));
}

CFlyingVehicleRotationStrategy::CFlyingVehicleRotationStrategy(CScriptedVehicleModel& model, float tiltAmount, float tiltSpeed,
                                                               float maxSpeed, std::function<float()> getCurrentSpeed)
    : _model(model), _tilt(model.Transform(), tiltSpeed, tiltAmount, maxSpeed), _getCurrentSpeed(std::move(getCurrentSpeed))
{
}

void CFlyingVehicleRotationStrategy::Execute(Platform::vec3 direction, float deltaTime)
{
    Platform::CTransform& body = _model.Transform();
    const Platform::vec3 euler = body.EulerAngles();
    const float targetYaw = glm::degrees(std::atan2(direction.x, direction.z));
    // Takes the short way across the wrap: from yaw 350 to 10 the difference of -340 becomes +20.
    const float turn = VehicleRotation::SignedAngle(targetYaw - euler.y);
    const float yaw = euler.y + turn * std::clamp(_model.TurningSpeed() * deltaTime, 0.0f, 1.0f);
    body.SetRotation(Platform::EulerToQuat(Platform::vec3(euler.x, yaw, euler.z)));
    _tilt.UpdateTilt(direction, _getCurrentSpeed(), deltaTime);
}

} // namespace Morvik
