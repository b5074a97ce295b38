#pragma once

#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/drones/FlyingVehicleTilt.h"

#include <functional>

namespace Morvik
{

class CScriptedVehicleModel;

/// Rotations and angles the vehicles' strategies share.
namespace VehicleRotation
{
/// The rotation that looks along the direction, with world up above.
Platform::quat LookRotation(Platform::vec3 direction);
/// Normalised linear interpolation toward the target by a fraction clamped to [0, 1].
Platform::quat Interpolate(Platform::quat from, Platform::quat to, float fraction);
/// The signed angle in degrees from one forward to the other about world up; positive turns right.
float SignedYaw(Platform::vec3 from, Platform::vec3 to);
/// Degrees in [-180, 180).
float SignedAngle(float degrees);
/// The angle in degrees between two rotations; 0 when they are the same to within what floats can tell.
float Angle(Platform::quat from, Platform::quat to);
/// Turns from one rotation toward the other by at most the given degrees, landing exactly on it when nearer.
Platform::quat RotateTowards(Platform::quat from, Platform::quat to, float maxDegrees);
} // namespace VehicleRotation

/// Boats, vans, trucks and humvees: the body turns toward its way at the model's turning speed and the front wheels
/// steer by how fast it turns.
class CGroundVehicleRotationStrategy : public IVehicleRotationStrategy
{
public:
    static constexpr float SteeringAngleCoef = 40.0f;
    static constexpr float MaxSteeringAngle = 45.0f;

    explicit CGroundVehicleRotationStrategy(IGroundVehicleModel& model) : _model(model) {}
    void Execute(Platform::vec3 direction, float deltaTime) override;

protected:
    /// Turns the body toward the target and gives the model the steering angle it took.
    float TurnToward(Platform::quat target, float deltaTime);
    IGroundVehicleModel& Model() const { return _model; }

private:
    IGroundVehicleModel& _model;
};

/// A bike turns only about its yaw and leans into its turns, more the faster it goes.
class CBikeRotationStrategy final : public CGroundVehicleRotationStrategy
{
public:
    static constexpr float MaxBodyAngle = 40.0f;
    static constexpr float BodyRotationMultiplier = 4.0f;

    CBikeRotationStrategy(IGroundVehicleModel& model, std::function<float()> getCurrentSpeed)
        : CGroundVehicleRotationStrategy(model), _getCurrentSpeed(std::move(getCurrentSpeed))
    {
    }
    void Execute(Platform::vec3 direction, float deltaTime) override;

private:
    std::function<float()> _getCurrentSpeed;
};

/// A helicopter yaws toward its way and leans a little into its flight, forward and into turns, as a drone does.
class CFlyingVehicleRotationStrategy final : public IVehicleRotationStrategy
{
public:
    CFlyingVehicleRotationStrategy(CScriptedVehicleModel& model, float tiltAmount, float tiltSpeed, float maxSpeed,
                                   std::function<float()> getCurrentSpeed);
    void Execute(Platform::vec3 direction, float deltaTime) override;

private:
    CScriptedVehicleModel& _model;
    CFlyingVehicleTilt _tilt;
    std::function<float()> _getCurrentSpeed;
};

} // namespace Morvik
