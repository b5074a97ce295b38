#pragma once

#include "game/actors/EAgentState.h"
#include "platform/core/Ref.h"

#include <memory>

namespace ServerData
{
class CMissionSpawn;
} // namespace ServerData

namespace Morvik
{

class CWaypoint;
class IVehicle;

/// Creates the vehicles and drones of the mission's waves.
// PENDING: no vehicle models exist yet; every creation answers none and the wave goes on without it.
class CVehicleFactory final
{
public:
    std::shared_ptr<IVehicle> Create(const ServerData::CMissionSpawn& spawn);
    std::shared_ptr<IVehicle> CreateDrone(const ServerData::CMissionSpawn& spawn, bool requiredToMission, EAgentState initialState);
    std::shared_ptr<IVehicle> CreateKeyDrone(Platform::CRef<CWaypoint> spawnPoint);
};

} // namespace Morvik
