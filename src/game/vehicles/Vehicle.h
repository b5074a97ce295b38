#pragma once

#include "data/missions/MissionScriptIds.h"

#include <memory>

namespace Morvik
{

class CAgent;

/// A vehicle or drone of a mission.
// PENDING: movement, damage, crews' disembarking and the vehicle states come with the vehicles.
class IVehicle
{
public:
    virtual ~IVehicle() = default;
    virtual ServerData::EVehicleId VehicleId() const = 0;
};

/// A vehicle that carries a crew: a driver, passengers, and on some a gunner.
class ITransport : public IVehicle
{
public:
    virtual void SetDriver(std::shared_ptr<CAgent> driver) = 0;
    virtual void AddPassenger(std::shared_ptr<CAgent> passenger) = 0;
    virtual bool CanCarrySpecial() const = 0;
    virtual void SetSpecial(std::shared_ptr<CAgent> special) = 0;
};

} // namespace Morvik
