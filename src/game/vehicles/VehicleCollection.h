#pragma once

#include <memory>
#include <vector>

namespace Morvik
{

class IVehicle;

/// The vehicles and drones of the running mission.
// PENDING: releasing the vehicles when the mission is left comes with the vehicles.
class CVehicleCollection final
{
public:
    void Add(std::shared_ptr<IVehicle> vehicle) { _vehicles.push_back(std::move(vehicle)); }
    const std::vector<std::shared_ptr<IVehicle>>& Vehicles() const { return _vehicles; }
    void Clear() { _vehicles.clear(); }

private:
    std::vector<std::shared_ptr<IVehicle>> _vehicles;
};

} // namespace Morvik
