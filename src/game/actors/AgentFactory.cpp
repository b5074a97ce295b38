/*
 * Turns spawn records and character ids into running agents. A wave spawn has its agent type,
 * starting state and waypoints worked out from the record, while a vehicle occupant gets mostly
 * fixed values; both then pass through the general Create, which picks a model, takes it from the
 * pool and hands back an agent that has already been constructed and initialized. The services an
 * agent needs are resolved from the container once, with the first agent, and reused for later
 * ones. SpawnCrew builds on the same path, seats each occupant in the vehicle and appends it to
 * the caller's list.
 */
#include "game/actors/AgentFactory.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "engine/translation/ITranslation.h"
#include "game/actors/Agent.h"
#include "game/actors/abilities/Shootable.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/camera/GameCameraController.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/CharacterModelPool.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/SnipeTutorialStateProvider.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/mission/targets/TargetsHandler.h"
#include "game/modes/GameModeManager.h"
#include "game/mounts/ParachutePool.h"
#include "game/ragdolls/RagdollCollection.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/points/ParachuteSpawnPoint.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace
{
// Waypoint ids from this value upwards are treated as parachute points: 1299 is an ordinary
// waypoint, 1300 is checked for a drop source.
constexpr int ParachuteSpawnPointFirstId = 1300;
} // namespace

CAgentFactory::CAgentFactory(CCharacterModelPool& modelPool, const ServerData::CCharactersConfig& charactersConfig,
                             const CResourceConfigs& resourceConfigs, CPointHandler& pointHandler, Platform::CContainer& container)
    : _modelPool(modelPool),
      _charactersConfig(charactersConfig),
      _resourceConfigs(resourceConfigs),
      _pointHandler(pointHandler),
      _container(container)
{
}

// Defined here because the header only forward-declares SAgentServices, and the unique_ptr needs
// the complete type to delete it.
CAgentFactory::~CAgentFactory() = default;

// Resolved on first use instead of in the constructor, so the services need to be registered only
// by the time the first agent is created. The result is then kept: a service registered or
// replaced later does not reach agents made by this factory.
const SAgentServices& CAgentFactory::Services()
{
    if (!_services)
    {
        auto& c = _container;
        // A driver's death names its vehicle; a world without vehicles names none.
        std::function<ServerData::EVehicleId(Platform::SUniqueId)> drivenVehicle;
        // With no vehicle collection the function stays empty, and calling an empty std::function
        // throws, so users must test it first. Otherwise it holds a plain pointer, which means the
        // collection has to outlive every agent that may still ask.
        if (CVehicleCollection* vehicles = c.TryResolve<CVehicleCollection>())
        {
            drivenVehicle = [vehicles](Platform::SUniqueId driverId) { return vehicles->GetVehicleId(driverId); };
        }
        // The braces fill the struct by position, so this order must follow the declaration of
        // SAgentServices. The members taken with TryResolve are pointers and may be null; the
        // others are references and must be bound right here.
        _services = std::make_unique<SAgentServices>(SAgentServices{
            c.Resolve<CSnipeTutorialStateProvider>(), c.Resolve<CMissionTargetCollection>(), c.TryResolve<CPopUpDamageCollection>(),
            c.Resolve<CGameCameraController>(), c.Resolve<CAgentBulletFactory>(), drivenVehicle, c.Resolve<CRagdollCollection>(),
            c.Resolve<IGameModeManager>(), c.Resolve<CGameplayConfig>(), c.Resolve<CTargetsHandler>(), c.Resolve<CVfxCollection>(),
            _pointHandler, c.Resolve<IRemoteConfig>(), c.Resolve<OrvaneEngine::ITranslation>(), c.Resolve<CEnemyHealth>(),
            c.Resolve<CGameTime>(), c.Resolve<OrvaneEngine::IEventBus>(), c.TryResolve<CParachutePool>()});
    }
    return *_services;
}

std::shared_ptr<CAgent> CAgentFactory::Create(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                              ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                              EAgentSubState initialSubState)
{
    const auto* character = spawn.TryGetInfo<ServerData::CCharacterSpawn>(ServerData::ESpawnInfo::CharacterSpawn);
    if (!character)
    {
        throw OrvaneEngine::COrvaneException("Cannot spawn vehicle in character spawn!");
    }
    // Only a character the mission requires can be a kill target. A TargetKill spawn that is not
    // required becomes a Combatant; other agent types pass through unchanged.
    if (agentType == EAgentType::TargetKill && !character->IsRequiredForMission)
    {
        agentType = EAgentType::Combatant;
    }
    Platform::CRef<CWaypoint> spawnPoint(_pointHandler.GetWaypoint(spawn.WaypointId()));
    if (static_cast<int>(spawnPoint->WaypointId()) >= ParachuteSpawnPointFirstId)
    {
        // The id range only suggests a parachute point; the cast and the source check decide. When
        // either fails, the agent still spawns, in the state the caller asked for.
        auto* parachutePoint = dynamic_cast<CParachuteSpawnPoint*>(spawnPoint.Get());
        // Without a parachute point and its source nobody could bring the agent down: it would hang in the air.
        if (!parachutePoint || !parachutePoint->SourcePoint())
        {
            Platform::LogError("ParachuteSpawnPoint {} does not have a valid SourcePoint assigned!", spawnPoint->Object().Name());
        }
        else
        {
            // Replaces the caller's state, because the parachute handler's Setup prepares a
            // descent only for an agent that is in Parachuting.
            initialState = EAgentState::Parachuting;
        }
    }
    std::vector<ServerData::EWaypointId> movement;
    if (const auto* path = spawn.TryGetInfo<ServerData::CMovementPathInfo>(ServerData::ESpawnInfo::MovementPath))
    {
        movement = path->MovementPath;
    }
    std::vector<ServerData::EWaypointId> special;
    if (const auto* points = spawn.TryGetInfo<ServerData::CSpecialPointsInfo>(ServerData::ESpawnInfo::SpecialPoints))
    {
        special = points->SpecialPoints;
    }
    // Hostile is the default. The mere presence of the FriendlyFraction entry makes an ally; its
    // content is not read.
    const bool isEnemy = spawn.TryGetInfo(ServerData::ESpawnInfo::FriendlyFraction) == nullptr;
    return Create(character->CharacterId, spawnPoint, character->IsRequiredForMission, movement, special, initialState, showAgentType,
                  isEnemy, agentType, initialSubState);
}

// The model is drawn before the pool is touched, so a character without a usable model throws
// while no pooled model has been taken. The spawn point may be null: the model is then not placed,
// and the starting state stays as given.
std::shared_ptr<CAgent> CAgentFactory::Create(ServerData::ECharacterId characterId, Platform::CRef<CWaypoint> spawnPoint,
                                              bool requiredToMission, const std::vector<ServerData::EWaypointId>& scriptedMovement,
                                              const std::vector<ServerData::EWaypointId>& specialPointIds, EAgentState initialState,
                                              ServerData::EShowAgentType showAgentType, bool isEnemy, EAgentType agentType,
                                              EAgentSubState initialSubState)
{
    const ServerData::CCharacterConfig& character = _charactersConfig.GetCharacterConfig(characterId);
    // Only models the game has content for are drawn; a character none of whose models exists cannot spawn.
    std::vector<ServerData::ECharacterModelId> models;
    for (auto id : character.CharacterModelId)
    {
        if (_resourceConfigs.CharacterModels.Find(id))
        {
            models.push_back(id);
        }
    }
    if (models.empty())
    {
        throw OrvaneEngine::COrvaneException(
            Platform::Format("Character {0} has no model with a resource config", Platform::EnumName(characterId)));
    }
    // The list is not empty here, so there is an entry to index. With three configured models of
    // which two have content, the draw is between those two; an id listed twice in the character's
    // config takes two places in the draw.
    const auto modelId = models[static_cast<std::size_t>(Platform::CRandomSource::Global().Next(static_cast<int>(models.size())))];
    const CCharacterModelConfig& modelConfig = _resourceConfigs.GetCharacterModelConfig(modelId);

    CCharacterModel& model = _modelPool.Get(modelId);
    if (spawnPoint)
    {
        model.SetSpawnPoint(*spawnPoint);
    }
    // A spawn point that is itself a gun overrides the starting state: Safe becomes MountedSafe,
    // and any other state, Driving or Parachuting included, becomes Mounted. A null spawn point
    // fails the cast and changes nothing.
    if (dynamic_cast<IShootable*>(spawnPoint.Get()))
    {
        initialState = initialState == EAgentState::Safe ? EAgentState::MountedSafe : EAgentState::Mounted;
    }
    // The waypoints keep the order of the ids, and repeated ids stay repeated, so a route may
    // visit the same point twice.
    std::vector<Platform::CRef<CWaypoint>> movement;
    for (auto id : scriptedMovement)
    {
        movement.emplace_back(_pointHandler.GetWaypoint(id));
    }
    std::vector<Platform::CRef<CWaypoint>> special;
    for (auto id : specialPointIds)
    {
        special.emplace_back(_pointHandler.GetWaypoint(id));
    }
    // Without an injected provider the agent is created with a null marker, whatever type was
    // asked for.
    IShowAgent* marker = _showAgentProvider ? _showAgentProvider->Get(showAgentType) : nullptr;

    // Filled by position as well. The route and the special points have the same type, so swapping
    // them would still compile. The model config and the character config are held by reference
    // and must outlive the agent.
    SAgentSpawn agentSpawn{
        model,  modelId,           modelConfig, character, initialState, std::move(movement), std::move(special), initialSubState,
        marker, requiredToMission, spawnPoint,  agentType, isEnemy};
    auto agent = std::make_shared<CAgent>(Services(), std::move(agentSpawn));
    // Construct has to come first, since Initialize wires the handlers it builds. The agent's
    // accessors dereference those handlers unchecked, so the agent is returned only after both
    // calls.
    agent->Construct();
    agent->Initialize();
    return agent;
}

// Unlike the wave form, this one does not look at the parachute id range, so the caller's state
// reaches the general form as given.
std::shared_ptr<CAgent> CAgentFactory::Create(ServerData::ECharacterId characterId, ServerData::EWaypointId spawnPointId,
                                              bool requiredToMission, EAgentState initialState, EAgentType agentType,
                                              ServerData::EShowAgentType showAgentType)
{
    Platform::CRef<CWaypoint> spawnPoint(_pointHandler.GetWaypoint(spawnPointId));
    return Create(characterId, spawnPoint, requiredToMission, {}, {}, initialState, showAgentType, true, agentType, EAgentSubState::Crouch);
}

std::shared_ptr<IMissionTarget> CAgentFactory::SpawnAgent(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                                          ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                                          EAgentSubState initialSubState)
{
    return Create(spawn, initialState, showAgentType, agentType, initialSubState);
}

// A vehicle that is not a transport gets no crew and leaves the list untouched. For a transport
// the list grows in a fixed order: driver, passengers, then the special character.
void CAgentFactory::SpawnCrew(const std::shared_ptr<IVehicle>& vehicle, const ServerData::CMissionSpawn& spawn, bool targetElimination,
                              std::vector<std::shared_ptr<IMissionTarget>>& added)
{
    const auto* entry = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::TransportSpawn);
    auto transport = std::dynamic_pointer_cast<ITransportVehicle>(vehicle);
    if (transport)
    {
        // A driver id of None means the vehicle arrives without one. A driver is never required
        // for the mission and asks for no marker.
        if (entry->DriverId != ServerData::ECharacterId::None)
        {
            std::shared_ptr<CAgent> driver = Create(entry->DriverId, spawn.WaypointId(), false, EAgentState::Driving, EAgentType::Driver,
                                                    ServerData::EShowAgentType::None);
            // The vehicle gets the driver before the pointer is moved into the list; the other way
            // round it would be handed an empty pointer. The passengers and the special character
            // below follow the same order.
            transport->SetDriver(driver);
            added.push_back(std::move(driver));
        }
        for (const auto& [characterId, required] : entry->PassengerCharacterIds())
        {
            // Both conditions must hold. A required passenger in a mission without target
            // elimination stays required but spawns as a Combatant.
            const bool isTarget = required && targetElimination;
            std::shared_ptr<CAgent> passenger =
                Create(characterId, spawn.WaypointId(), required, EAgentState::DriveWait,
                       isTarget ? EAgentType::TargetKill : EAgentType::Combatant, ServerData::EShowAgentType::Enemy);
            transport->AddPassenger(passenger);
            added.push_back(std::move(passenger));
        }
        // The special character needs both an id and a vehicle that has a place for it; if either
        // is missing it is skipped without an error. It always counts as required and starts on
        // its mount.
        auto withSpecial = std::dynamic_pointer_cast<ITransportHaveSpecial>(vehicle);
        if (entry->SpecialCharacterId != ServerData::ECharacterId::None && withSpecial)
        {
            std::shared_ptr<CAgent> special = Create(entry->SpecialCharacterId, spawn.WaypointId(), true, EAgentState::Mounted,
                                                     EAgentType::Combatant, ServerData::EShowAgentType::Enemy);
            withSpecial->SetSpecial(special);
            added.push_back(std::move(special));
        }
    }
}

} // namespace Morvik
