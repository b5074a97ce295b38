#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/missions/MissionScriptIds.h"
#include "data/missions/SpawnInfo.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/mission/events/MissionVehicles.h"
#include "game/mission/targets/ShowAgent.h"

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
struct SDroneServices;
struct STankServices;
struct SVehicleServices;

/// Turns a wave's vehicle spawn into a vehicle on its spawn point, with its model from the pool and its route,
/// set up and ticking before it is handed back.
class CVehicleFactory final : public IVehicleFactory
{
public:
    using CMovementPath = std::pair<std::vector<Platform::CRef<CWaypoint>>, std::vector<ServerData::CWaitPoint>>;

    CVehicleFactory(CVehiclePool& vehiclePool, CPointHandler& pointHandler, Platform::CContainer& container);
    ~CVehicleFactory();

    /// The markers; a world without a HUD spawns drones without them.
    void Inject(IShowAgentProvider* showAgentProvider) { _showAgentProvider = showAgentProvider; }

    std::shared_ptr<IVehicle> Create(const ServerData::CMissionSpawn& spawn) override;
    std::shared_ptr<IVehicle> CreateDrone(const ServerData::CMissionSpawn& spawn, bool requiredToMission,
                                          EAgentState initialState) override;
    std::shared_ptr<IVehicle> CreateKeyDrone(Platform::CRef<CWaypoint> spawnPoint) override;
    /// A transport carries one.
    bool CarriesCrew(const IVehicle& vehicle) const override;
    /// The spawn's route waypoints in order with its stops; both empty without a route.
    CMovementPath GetMovementPath(const ServerData::CMissionSpawn& spawn) const;

private:
    const SVehicleServices& Services();
    const SDroneServices& DroneServices();
    IShowAgent* TakeMarker(ServerData::EShowAgentType type);
    const STankServices& TankServices();

    CVehiclePool& _vehiclePool;
    CPointHandler& _pointHandler;
    Platform::CContainer& _container;
    Platform::CServiceRef<IShowAgentProvider> _showAgentProvider;
    std::unique_ptr<SVehicleServices> _services;
    std::unique_ptr<SDroneServices> _droneServices;
    std::unique_ptr<STankServices> _tankServices;
};

} // namespace Morvik
