/*
 * Builds a running vehicle from a mission spawn: it checks the kind, takes a model from the pool,
 * places it at the spawn waypoint, gathers the route and hands all of this to the matching class.
 * The shared services are resolved on the first build and reused. Callers must handle two outcomes
 * besides a vehicle: a spawn without the expected info throws, while a kind that cannot be built
 * yet gives null.
 */
#include "game/vehicles/VehicleFactory.h"

#include "data/missions/MissionSpawn.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/mission/GameplayConfig.h"
#include "game/vehicles/TransportKinds.h"
#include "game/vehicles/TransportModel.h"
#include "game/vehicles/VehiclePool.h"
#include "game/world/PointHandler.h"
#include "game/world/Waypoint.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace Morvik
{

namespace Detail
{
template <class TKind, class TModel>
std::shared_ptr<IVehicle> MakeTransport(const SVehicleServices& services, SVehicleSpawn spawn)
{
    // Tested before the vehicle is built, so a pool entry with the wrong model class fails here by
    // name, not later inside the vehicle.
    if (!dynamic_cast<TModel*>(&spawn.Model))
    {
        throw OrvaneEngine::COrvaneException(
            Platform::Format("The model of {0} is not the model its kind drives", Platform::EnumName(spawn.VehicleId)));
    }
    auto vehicle = std::make_shared<TKind>(services, std::move(spawn));
    // Two steps after the constructor, because both make virtual calls that need the finished
    // TKind. Construct makes the parts that Initialize connects.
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
    // Resolved on first use and kept as long as the factory, so services registered later are not
    // picked up. The bullet time controller may be missing and is then null.
    if (!_services)
    {
        auto& c = _container;
        _services = std::make_unique<SVehicleServices>(
            SVehicleServices{c.TryResolve<CBulletTimeController>(), c.Resolve<CTimedExplosionHandler>(), c.Resolve<CExplosionHandler>(),
                             c.Resolve<CGameplayConfig>(), c.Resolve<CEnemyHealth>(), _pointHandler, c.Resolve<OrvaneEngine::IEventBus>()});
    }
    return *_services;
}

CVehicleFactory::CMovementPath CVehicleFactory::GetMovementPath(const ServerData::CMissionSpawn& spawn) const
{
    CMovementPath route;
    if (const auto* path = spawn.TryGetInfo<ServerData::CMovementPathInfo>(ServerData::ESpawnInfo::MovementPath))
    {
        // Ids are resolved in script order and a repeated id gives a repeated point, so a route of
        // 3, 5, 3 has three entries.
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
    // Refuses other kinds before the pool is asked, so a skipped spawn takes no model. A new kind
    // must be added both here and in the switch below; added only here, its model would be taken
    // and null returned.
    if (id != EVehicleId::MilitaryTruck && id != EVehicleId::MilitaryTruck_Explosive && id != EVehicleId::Humvee &&
        id != EVehicleId::MilitaryHelicopter && id != EVehicleId::Boat)
    {
        // PENDING: the tank drives its own route builder and turret; until it comes its spawn is passed over.
        Platform::LogWarning("Vehicle {} at waypoint {} has no kind in the game yet and is left out.", Platform::EnumName(id),
                             static_cast<int>(spawn.WaypointId()));
        return nullptr;
    }
    // A reference cast throws std::bad_cast when the pooled object is not a scripted vehicle
    // model.
    auto& model = dynamic_cast<CScriptedVehicleModel&>(_vehiclePool.Get(id));
    model.SetSpawnPoint(_pointHandler.GetWaypoint(spawn.WaypointId()));
    auto [waypoints, waitPoints] = GetMovementPath(spawn);
    SVehicleSpawn vehicleSpawn{model, std::move(waypoints), std::move(waitPoints), id, entry->Health};
    switch (id)
    {
    // Both trucks share one class and one model type; the id in the spawn still tells them apart.
    case EVehicleId::MilitaryTruck:
    case EVehicleId::MilitaryTruck_Explosive:
        return Detail::MakeTransport<CMilitaryTruck, CVanModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::Humvee:
        return Detail::MakeTransport<CHumvee, CHumveeModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::MilitaryHelicopter:
        return Detail::MakeTransport<CHelicopter, CHelicopterModel>(Services(), std::move(vehicleSpawn));
    case EVehicleId::Boat:
        return Detail::MakeTransport<CBoat, CBoatModel>(Services(), std::move(vehicleSpawn));
    default:
        return nullptr;
    }
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateDrone(const ServerData::CMissionSpawn& spawn, bool, EAgentState)
{
    // A spawn of the wrong sort is an error, even though valid drone spawns give null.
    if (!spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::DroneSpawn))
    {
        throw OrvaneEngine::COrvaneException("Cannot spawn vehicle in drone spawn!");
    }
    // PENDING: the drones come with their own kinds and models; until then their spawns are passed over.
    Platform::LogWarning("Drone at waypoint {} skipped: drones are not in the game yet.", static_cast<int>(spawn.WaypointId()));
    return nullptr;
}

std::shared_ptr<IVehicle> CVehicleFactory::CreateKeyDrone(Platform::CRef<CWaypoint>)
{
    // PENDING: the key drone comes with the drones.
    Platform::LogWarning("Key drone skipped: drones are not in the game yet.");
    return nullptr;
}

} // namespace Morvik
