#pragma once

#include "platform/math/Math.h"

namespace Platform
{
class CTransform;
}

namespace Morvik
{

/// Banks a flying body into its flight: nose down when it flies forward, rolled into a sideways move, both in
/// proportion to its speed, blended in at the tilt speed. Its heading stays whatever it is.
class CFlyingVehicleTilt final
{
public:
    CFlyingVehicleTilt(Platform::CTransform& modelTransform, float tiltSpeed, float tiltAmount, float maxSpeed)
        : _modelTransform(modelTransform), _tiltAmount(tiltAmount), _maxSpeed(maxSpeed), _tiltSpeed(tiltSpeed)
    {
    }

    void UpdateTilt(Platform::vec3 moveDirection, float speed, float deltaTime);

private:
    Platform::CTransform& _modelTransform;
    /// The most it banks, in degrees.
    float _tiltAmount;
    float _maxSpeed;
    /// Share of the way to the target bank per second.
    float _tiltSpeed;
};

} // namespace Morvik
