#pragma once

#include "game/vehicles/Vehicle.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// A tank of a mission: a heavy vehicle that shells the player and may carry an explosive barrel on its hull.
// PENDING: the tanks themselves (their drive, turret, shells, destruction and models) are still to come; the vehicle
// factory makes none, so the tutorials that watch for tanks never see one.
class CTank : public IVehicle
{
public:
    /// The tank's scene object, with everything mounted on it below.
    virtual Platform::CObject& Object() const = 0;
};

} // namespace Morvik
