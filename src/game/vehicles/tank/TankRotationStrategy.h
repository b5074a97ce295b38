#pragma once

#include "game/vehicles/VehicleMovement.h"

namespace Morvik
{

/// A tank turns on the spot: it may drive only once its hull faces its way, and until then it turns at the model's
/// turning speed in degrees a second, its tracks told how hard it steers.
class CTankRotationStrategy final : public IVehicleRotationStrategy, public IVehicleRequiredRotation
{
public:
    static constexpr float SteeringAngleCoef = 40.0f;
    static constexpr float MaxSteeringAngle = 45.0f;
    /// How near to the same two rotations must be for the hull to count as facing its way.
    static constexpr float FacingTolerance = 0.999999f;

    explicit CTankRotationStrategy(IGroundVehicleModel& model) : _model(model) {}

    bool CanMove(Platform::vec3 direction) const override;
    void Execute(Platform::vec3 direction, float deltaTime) override;

private:
    IGroundVehicleModel& _model;
};

} // namespace Morvik
