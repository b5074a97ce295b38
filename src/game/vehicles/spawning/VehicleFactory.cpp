/*
 * Builds vehicles and drones from mission spawns, and key drones from a waypoint alone. The
 * creating methods follow one path: take a model from the pool, set its spawn point, bundle it
 * with what its kind needs, then construct and initialize the vehicle before returning it. The
 * service bundles are resolved from the container on first use and kept for as long as the factory
 * lives. TakeMarker gives drones a HUD marker when a provider was injected.
 */
#include "game/vehicles/spawning/VehicleFactory.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "engine/translation/ITranslation.h"
#include "data/missions/MissionSpawn.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/camera/GameCameraController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/mission/targets/TargetsHandler.h"
#include "game/modes/GameModeManager.h"
#include "game/vehicles/drones/Drone.h"
#include "game/vehicles/drones/DroneModel.h"
#include "game/vehicles/drones/KeyDrone.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "game/vehicles/spawning/VehiclePool.h"
#include "game/vehicles/tank/Tank.h"
#include "game/vehicles/tank/TankModel.h"
#include "game/vehicles/transport/TransportKinds.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/player/PlayerTarget.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace Detail
{
// One builder for the scripted kinds: TKind is the vehicle, TModel the model it needs, and the
// trailing services go on to the constructor, which only the tank makes use of.
template <class TKind, class TModel, class... TServices>
std::shared_ptr<IVehicle> MakeVehicle(const SVehicleServices& services, SVehicleSpawn spawn, const TServices&... kindServices)
{
    // Create holds the model by a general type, so a pooled model that does not fit the id is
    // caught here by name, before the vehicle is built on it.
    if (!dynamic_cast<TModel*>(&spawn.Model))
    {
        throw OrvaneEngine::COrvaneException(
            Platform::Format("The model of {0} is not the model its kind drives", Platform::EnumName(spawn.VehicleId)));
    }
    // The spawn is moved away here, so nothing after this line may read it.
    auto vehicle = std::make_shared<TKind>(services, std::move(spawn), kindServices...);
    vehicle->Construct();
    vehicle->Initialize();
    return vehicle;
}
} // namespace Detail

CVehicleFactory::CVehicleFactory(CVehiclePool& vehiclePool, CPointHandler& pointHandler, Platform::CContainer& container)
    : _vehiclePool(vehiclePool), _pointHandler(pointHandler), _container(container)
{
}

CVehicleFactory::~CVehicleFactory() = default;

const SVehicleServices& CVehicleFactory::Services()
{
    // Resolving waits for the first vehicle. TryResolve is used for the bullet-time controller,
    // which a world may lack. The values are matched to the struct's fields by position, so a new
    // service must go in at its field's place.
    if (!_services)
    {
        auto& c = _container;
        _services = std::make_unique<SVehicleServices>(
            SVehicleServices{c.TryResolve<CBulletTimeController>(), c.Resolve<CTimedExplosionHandler>(), c.Resolve<CExplosionHandler>(),
                             c.Resolve<CGameplayConfig>(), c.Resolve<CEnemyHealth>(), _pointHandler, c.Resolve<OrvaneEngine::IEventBus>()});
    }
    return *_services;
}

const STankServices& CVehicleFactory::TankServices()
{
    // The marker provider is captured with the first tank. An Inject after that reaches TakeMarker
    // but not this bundle, so it has to come earlier.
    if (!_tankServices)
    {
        auto& c = _container;
        _tankServices = std::make_unique<STankServices>(STankServices{c.Resolve<CTargetsHandler>(), c.Resolve<CVfxCollection>(),
                                                                      _showAgentProvider.Get(), c.Resolve<CGameCameraController>(),
                                                                      c.Resolve<CGameTime>()});
    }
    return *_tankServices;
}

CVehicleFactory::CMovementPath CVehicleFactory::GetMovementPath(const ServerData::CMissionSpawn& spawn) const
{
    CMovementPath route;
    if (const auto* path = spawn.TryGetInfo<ServerData::CMovementPathInfo>(ServerData::ESpawnInfo::MovementPath))
    {
        // The route keeps order and repeats: ids 4, 7, 4 give three entries, the first and last
        // for the same waypoint.
        for (ServerData::EWaypointId id : path->MovementPath)
        {
            route.first.emplace_back(_pointHandler.GetWaypoint(id));
        }
        route.second = path->WaitPoints;
    }
    return route;
}

std::shared_ptr<IVehicle> CVehicleFactory::Create(const ServerData::CMissionSpawn& spawn)
{
    const auto* entry = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::TransportSpawn);
    if (!entry)
    {
        throw OrvaneEngine::COrvaneException("Cannot spawn vehicle in transport spawn!");
    }
    using ServerData::EVehicleId;
    const EVehicleId id = entry->VehicleId;
    // Turned away before the pool is touched, so no model is taken for a vehicle that nothing can
    // drive. The caller gets null and must handle it, whereas a missing spawn entry throws.
    if (id != EVehicleId::MilitaryTruck && id != EVehicleId::MilitaryTruck_Explosive && id != EVehicleId::Humvee &&
        id != EVehicleId::MilitaryHelicopter && id != EVehicleId::Boat && id != EVehicleId::Tank)
    {
        Platform::LogWarning("Vehicle {} at waypoint {} has no kind that drives it and is left out.", Platform::EnumName(id),
                             static_cast<int>(spawn.WaypointId()));
        return nullptr;
    }
    // A cast to a reference throws std::bad_cast when the model is of another type, so there is no
    // null to check.
    auto& model = dynamic_cast<CScriptedVehicleModel&>(_vehiclePool.Get(id));
    model.SetSpawnPoint(_pointHandler.GetWaypoint(spawn.WaypointId()));
    auto [waypoints, waitPoints] = GetMovementPath(spawn);
    SVehicleSpawn vehicleSpawn{model, std::move(waypoints), std::move(waitPoints), id, entry->Health};
    switch (id)
    {
    // Both trucks share a vehicle class and a model type; the id inside vehicleSpawn is what still
    // tells them apart.
    case EVehicleId::MilitaryTruck:
    case EVehicleId::MilitaryTruck_Explosive:
        return Detail::MakeVehicle<CMilitaryTruck, CVanModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::Humvee:
        return Detail::MakeVehicle<CHumvee, CHumveeModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::MilitaryHelicopter:
        return Detail::MakeVehicle<CHelicopter, CHelicopterModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::Boat:
        return Detail::MakeVehicle<CBoat, CBoatModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::Tank:
        return Detail::MakeVehicle<CTank, CTankModel>(Services(), std::move(vehicleSpawn), TankServices());
    // A new kind has to be added to both the check above and this switch. In the check alone it
    // would take a model from the pool and then end here as null.
    default:
        return nullptr;
    }
}

const SDroneServices& CVehicleFactory::DroneServices()
{
    // Ordinary and key drones share this bundle, so whichever spawns first fills it.
    if (!_droneServices)
    {
        auto& c = _container;
        _droneServices = std::make_unique<SDroneServices>(
            SDroneServices{c.Resolve<OrvaneEngine::IEventBus>(), c.Resolve<OrvaneEngine::ITranslation>(), c.Resolve<IGameModeManager>(),
                           c.TryResolve<CPlayerTarget>(), _pointHandler, c.Resolve<CVfxCollection>(), c.Resolve<CTargetsHandler>(),
                           c.Resolve<CGameplayConfig>(), c.Resolve<CExplosionHandler>(), c.Resolve<CTimedExplosionHandler>(),
                           c.Resolve<CAgentBulletFactory>(), c.Resolve<CGameCameraController>(), c.TryResolve<CPopUpDamageCollection>(),
                           c.Resolve<CMissionTargetCollection>(), c.Resolve<CEnemyHealth>()});
    }
    return *_droneServices;
}

IShowAgent* CVehicleFactory::TakeMarker(ServerData::EShowAgentType type)
{
    return _showAgentProvider ? _showAgentProvider->Get(type) : nullptr;
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateDrone(const ServerData::CMissionSpawn& spawn, bool requiredToMission,
                                                       EAgentState initialState)
{
    const auto* entry = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::DroneSpawn);
    if (!entry)
    {
        throw OrvaneEngine::COrvaneException("Cannot spawn vehicle in drone spawn!");
    }
    auto& model = dynamic_cast<CDroneModel&>(_vehiclePool.Get(entry->VehicleId));
    Platform::CRef<CWaypoint> spawnPoint(_pointHandler.GetWaypoint(spawn.WaypointId()));
    model.SetSpawnPoint(*spawnPoint);
    // Only the waypoints are used; wait points in a drone's route are dropped.
    auto waypoints = GetMovementPath(spawn).first;
    auto drone =
        std::make_shared<CDrone>(DroneServices(), SDroneSpawn{model, std::move(waypoints), requiredToMission,
                                                              TakeMarker(ServerData::EShowAgentType::Enemy), spawnPoint, initialState});
    drone->Initialize();
    return drone;
}

bool CVehicleFactory::CarriesCrew(const IVehicle& vehicle) const
{
    // Asks for the object's runtime type, so a kind counts as crewed by implementing
    // ITransportVehicle, with no list of ids to keep up.
    return dynamic_cast<const ITransportVehicle*>(&vehicle) != nullptr;
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateKeyDrone(Platform::CRef<CWaypoint> spawnPoint)
{
    auto& model = dynamic_cast<CKeyDroneModel&>(_vehiclePool.Get(ServerData::EVehicleId::KeyDrone));
    // The spawn point must not be null: it is dereferenced here, and then handed on as the centre
    // of the roaming disc.
    model.SetSpawnPoint(*spawnPoint);
    auto drone =
        std::make_shared<CKeyDrone>(DroneServices(), SKeyDroneSpawn{model, TakeMarker(ServerData::EShowAgentType::KeyDrone), spawnPoint});
    drone->Initialize();
    return drone;
}

} // namespace Morvik
