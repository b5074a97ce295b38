#pragma once

#include "data/missions/SpawnInfo.h"
#include "game/actors/EAgentState.h"
#include "platform/core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace Platform
{
class CContainer;
}

namespace ServerData
{
class CMissionSpawn;
} // namespace ServerData

namespace Morvik
{

class CPointHandler;
class CVehiclePool;
class CWaypoint;
class IVehicle;
struct SVehicleServices;

/// Turns a wave's vehicle spawn into a vehicle on its spawn point, with its model from the pool and its route,
/// set up and ticking before it is handed back.
class CVehicleFactory final
{
public:
    using CMovementPath = std::pair<std::vector<Platform::CRef<CWaypoint>>, std::vector<ServerData::CWaitPoint>>;

    CVehicleFactory(CVehiclePool& vehiclePool, CPointHandler& pointHandler, Platform::CContainer& container);
    ~CVehicleFactory();

    /// The transport spawn; none for a kind no vehicle class stands for.
    std::shared_ptr<IVehicle> Create(const ServerData::CMissionSpawn& spawn);
    std::shared_ptr<IVehicle> CreateDrone(const ServerData::CMissionSpawn& spawn, bool requiredToMission, EAgentState initialState);
    std::shared_ptr<IVehicle> CreateKeyDrone(Platform::CRef<CWaypoint> spawnPoint);
    /// The spawn's route waypoints in order with its stops; both empty without a route.
    CMovementPath GetMovementPath(const ServerData::CMissionSpawn& spawn) const;

private:
    const SVehicleServices& Services();

    CVehiclePool& _vehiclePool;
    CPointHandler& _pointHandler;
    Platform::CContainer& _container;
    std::unique_ptr<SVehicleServices> _services;
};

} // namespace Morvik
