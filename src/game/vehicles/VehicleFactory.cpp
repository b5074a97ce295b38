#include "game/vehicles/VehicleFactory.h"

#include "data/missions/MissionSpawn.h"
#include "game/vehicles/Vehicle.h"
#include "platform/core/Log.h"

namespace Morvik
{

std::shared_ptr<IVehicle> CVehicleFactory::Create(const ServerData::CMissionSpawn& spawn)
{
    Platform::LogWarning("Vehicle at waypoint {} skipped: vehicles are not in the game yet.", static_cast<int>(spawn.WaypointId()));
    return nullptr;
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateDrone(const ServerData::CMissionSpawn& spawn, bool, EAgentState)
{
    Platform::LogWarning("Drone at waypoint {} skipped: drones are not in the game yet.", static_cast<int>(spawn.WaypointId()));
    return nullptr;
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateKeyDrone(Platform::CRef<CWaypoint>)
{
    Platform::LogWarning("Key drone skipped: drones are not in the game yet.");
    return nullptr;
}

} // namespace Morvik
