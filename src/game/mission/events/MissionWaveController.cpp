/*
 * Turns a wave's spawn entries into live agents, vehicles and drones, and decides when the wave
 * counts as done. StartEvent and the random wave request both go through SpawnWave, which gathers
 * the mission targets into a CWaveSpawnInfo, and then through RegisterTargets, which hands them to
 * the target collection. Kills come back over the event bus as agent counts, and
 * OnAgentCountChanged compares their dead share with the kill percent of _currentWave. Registering
 * can itself bring such a count, so _currentWave has to be set before it.
 */
#include "game/mission/events/MissionWaveController.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "engine/events/EventBus.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionSpawn.h"
#include "data/missions/MissionWave.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/events/IAgentSpawner.h"
#include "game/mission/events/WaveSpawnInfo.h"
#include "game/mission/targets/MissionTargetCollection.h"

#include <algorithm>

namespace Morvik
{

namespace Detail
{

/// Safe at the start of a quiet opening wave; every other wave comes in alert.
static EAgentState InitialWaveState(const ServerData::CMissionWave& wave, int waveIndex, bool anyFriendly)
{
    // Wave 0 of type Normal with no friendly spawn gives Safe; the same wave with one friendly in
    // it, or as wave 1, gives AlertWaiting.
    const bool calmType = wave.WaveType() == ServerData::EMissionWaveType::Normal || wave.WaveType() == ServerData::EMissionWaveType::None;
    return calmType && waveIndex == 0 && !anyFriendly ? EAgentState::Safe : EAgentState::AlertWaiting;
}

} // namespace Detail

std::shared_ptr<IMissionTarget> CMissionWaveController::CreateAgent(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                                                    ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                                                    EAgentSubState initialSubState)
{
    // A missing spawner costs the agent but not the wave: the null goes on to AddAgent, which
    // drops it, and the remaining spawns still follow.
    if (!_agentSpawner)
    {
        Platform::LogError("Agent at waypoint {} skipped: the scene has no agent factory.", static_cast<int>(spawn.WaypointId()));
        return nullptr;
    }
    return _agentSpawner->SpawnAgent(spawn, initialState, showAgentType, agentType, initialSubState);
}

void CMissionWaveController::AddAgent(std::shared_ptr<IMissionTarget> agent, std::vector<std::shared_ptr<IMissionTarget>>& added)
{
    if (agent)
    {
        added.push_back(std::move(agent));
    }
}

ServerData::ECharacterModelId CMissionWaveController::TargetModelId(const IMissionTarget& target)
{
    return target.CharacterModelId();
}

CMissionWaveController::CMissionWaveController(CMissionTargetCollection& targetCollection, OrvaneEngine::IEventBus& eventBus)
    : _targetCollection(targetCollection), _eventBus(eventBus)
{
}

void CMissionWaveController::Inject(IAgentSpawner* agentSpawner, IVehicleFactory* vehicleFactory, IVehicleCollection* vehicleCollection)
{
    _agentSpawner = agentSpawner;
    _vehicleFactory = vehicleFactory;
    _vehicleCollection = vehicleCollection;
}

void CMissionWaveController::Initialize()
{
    _eventBus.Subscribe(this, &CMissionWaveController::OnAgentCountChanged);
    _eventBus.AddTaskHandler(this, &CMissionWaveController::OnSpawnRandomWave);
}

void CMissionWaveController::Setup(std::span<const std::unique_ptr<ServerData::CMissionWave>> randomWaves)
{
    _randomWaves.clear();
    for (const std::unique_ptr<ServerData::CMissionWave>& wave : randomWaves)
    {
        // Raw pointers into the caller's list, so the wave objects must stay alive until another
        // Setup replaces them.
        _randomWaves.push_back(wave.get());
    }
    // With no current wave, counts that arrive before the next StartEvent can't complete anything.
    _currentWave = nullptr;
    _lastRandomWaveIndex = -1;
    _currentWaveIndex = 0;
}

EMissionEventStartResult CMissionWaveController::StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex)
{
    // The cast is to a reference, so an event that is not a CMissionWave throws std::bad_cast
    // before any state changes.
    const auto& wave = dynamic_cast<const ServerData::CMissionWave&>(missionEvent);
    _currentWave = &wave;
    _currentWaveIndex = waveIndex;
    // The rest of the method works on these locals, since a completion during RegisterTargets may
    // start the next wave and replace _currentWave.
    const std::shared_ptr<CWaveSpawnInfo> spawnInfo = SpawnWave(wave, waveIndex);
    // The count goes out inside, so a wave whose share is already reached completes here.
    RegisterTargets(*spawnInfo);

    int countAgents = 0;
    ServerData::ECharacterModelId targetElimination = ServerData::ECharacterModelId::None;
    bool targetFound = false;
    for (const std::shared_ptr<IMissionTarget>& target : spawnInfo->Spawns())
    {
        if (!target->RequiredToMission() || !target->IsEnemy())
        {
            continue;
        }
        ++countAgents;
        // The first required enemy supplies the model. The flag ends the search even if that
        // target's model is None, so a later one can't take its place.
        if (wave.WaveType() == ServerData::EMissionWaveType::TargetElimination && !targetFound)
        {
            targetFound = true;
            targetElimination = TargetModelId(*target);
        }
    }
    _eventBus.Send(CAgentsWaveStartedSignal(waveIndex, countAgents, wave.WaveType(), targetElimination));
    return wave.EndInTime ? EMissionEventStartResult::WaitForTime : EMissionEventStartResult::WaitForCompletion;
}

EAgentType CMissionWaveController::GetAgentType(ServerData::EMissionWaveType waveType)
{
    switch (waveType)
    {
    case ServerData::EMissionWaveType::PrisonEscape:
        return EAgentType::Runaway;
    case ServerData::EMissionWaveType::BossFight:
        return EAgentType::Boss;
    case ServerData::EMissionWaveType::TargetElimination:
        return EAgentType::TargetKill;
    default:
        return EAgentType::Combatant;
    }
}

std::shared_ptr<CWaveSpawnInfo> CMissionWaveController::SpawnWave(const ServerData::CMissionWave& wave, int waveIndex)
{
    const std::vector<ServerData::CMissionSpawn>& spawns = wave.Spawns();
    // Looks through the spawns before creating any, because a single friendly entry changes the
    // starting state of the agents in an opening wave, also of those listed before it.
    const bool anyFriendly = std::ranges::any_of(spawns, [](const ServerData::CMissionSpawn& spawn)
                                                 { return spawn.TryGetInfo(ServerData::ESpawnInfo::FriendlyFraction) != nullptr; });
    const EAgentState initialState = Detail::InitialWaveState(wave, waveIndex, anyFriendly);

    std::vector<std::shared_ptr<IMissionTarget>> added;
    for (const ServerData::CMissionSpawn& spawn : spawns)
    {
        // Transport is tested first, so an entry that carries both infos becomes a vehicle and no
        // drone.
        if (spawn.TryGetInfo(ServerData::ESpawnInfo::TransportSpawn))
        {
            SpawnVehicle(spawn, wave, added);
        }
        else if (spawn.TryGetInfo(ServerData::ESpawnInfo::DroneSpawn))
        {
            SpawnDrone(spawn, waveIndex, added);
        }
        else
        {
            const bool friendly = spawn.TryGetInfo(ServerData::ESpawnInfo::FriendlyFraction) != nullptr;
            const ServerData::EShowAgentType marker = friendly ? ServerData::EShowAgentType::Ally : ServerData::EShowAgentType::Enemy;
            // A friendly stays a Combatant whatever the wave: in a BossFight wave the enemies
            // become Boss and an ally doesn't.
            const EAgentType agentType = friendly ? EAgentType::Combatant : GetAgentType(wave.WaveType());
            AddAgent(CreateAgent(spawn, initialState, marker, agentType, EAgentSubState::Normal), added);
        }
    }
    return std::make_shared<CWaveSpawnInfo>(std::move(added), wave.KillPercent());
}

void CMissionWaveController::SpawnVehicle(const ServerData::CMissionSpawn& spawn, const ServerData::CMissionWave& wave,
                                          std::vector<std::shared_ptr<IMissionTarget>>& added)
{
    std::shared_ptr<IVehicle> vehicle = _vehicleFactory ? _vehicleFactory->Create(spawn) : nullptr;
    if (!vehicle)
    {
        return;
    }
    // Reached once a factory has made a vehicle, and the collection isn't tested: a scene that
    // injects a vehicle factory has to inject a collection as well.
    _vehicleCollection->Add(vehicle);
    if (auto target = std::dynamic_pointer_cast<IMissionTarget>(vehicle))
    {
        added.push_back(std::move(target));
    }
    if (_agentSpawner)
    {
        _agentSpawner->SpawnCrew(vehicle, spawn, wave.WaveType() == ServerData::EMissionWaveType::TargetElimination, added);
    }
    else if (_vehicleFactory->CarriesCrew(*vehicle))
    {
        Platform::LogError("Crew at waypoint {} skipped: the scene has no agent factory.", static_cast<int>(spawn.WaypointId()));
    }
    _eventBus.Send(CVehicleSpawnedSignal(std::move(vehicle)));
}

void CMissionWaveController::SpawnDrone(const ServerData::CMissionSpawn& spawn, int waveIndex,
                                        std::vector<std::shared_ptr<IMissionTarget>>& added)
{
    // Drones start by wave index alone, unlike agents: in an opening BossFight wave the agents are
    // AlertWaiting and the drones Safe.
    std::shared_ptr<IVehicle> drone =
        !_vehicleFactory ? nullptr
                         : _vehicleFactory->CreateDrone(spawn, true, waveIndex == 0 ? EAgentState::Safe : EAgentState::AlertWaiting);
    if (!drone)
    {
        return;
    }
    _vehicleCollection->Add(drone);
    if (auto target = std::dynamic_pointer_cast<IMissionTarget>(drone))
    {
        added.push_back(std::move(target));
    }
}

void CMissionWaveController::RegisterTargets(const CWaveSpawnInfo& spawnInfo)
{
    // A copy: a kill announced from inside may start the next wave and spawn into the collection.
    const std::vector<std::shared_ptr<IMissionTarget>> spawns = spawnInfo.Spawns();
    _targetCollection.AddTarget(spawns);
}

CSpawnRandomWaveResponse CMissionWaveController::OnSpawnRandomWave(const CSpawnRandomWaveRequest&)
{
    if (_randomWaves.empty())
    {
        // With no random waves the caller still gets a spawn info to read, holding no targets, and
        // the target collection isn't touched.
        return CSpawnRandomWaveResponse(std::make_shared<CWaveSpawnInfo>(std::vector<std::shared_ptr<IMissionTarget>>{}, 1.0f));
    }
    const int count = static_cast<int>(_randomWaves.size());
    int index = Platform::CRandomSource::Global().Range(0, count);
    // With a single random wave there is nothing else to draw; it plays again.
    while (count > 1 && index == _lastRandomWaveIndex)
    {
        // With three waves and index 1 played last, draws of 1 are thrown away until 0 or 2 comes.
        // After Setup the last index is -1, which matches no draw, so the first one is kept.
        index = Platform::CRandomSource::Global().Range(0, count);
    }
    _lastRandomWaveIndex = index;
    // The index is that of the event in progress, and _currentWave stays as it is, so completion
    // is still judged by that event's kill percent.
    std::shared_ptr<CWaveSpawnInfo> spawnInfo = SpawnWave(*_randomWaves[static_cast<std::size_t>(index)], _currentWaveIndex);
    RegisterTargets(*spawnInfo);
    return CSpawnRandomWaveResponse(std::move(spawnInfo));
}

void CMissionWaveController::OnAgentCountChanged(const CAgentCountChangedSignal& signal)
{
    // Ten counted and four dead leave six; the number is refreshed even when no wave is current.
    _remainingEnemiesCount = signal.AgentsTotalCount - signal.AgentsDeadCount;
    if (_currentWave && signal.DeadPercentage() >= _currentWave->KillPercent())
    {
        // _currentWave stays set, so a further count at or above the share invokes the event again
        // until another wave or Setup replaces it.
        _eventCompleted.Invoke();
    }
}

} // namespace Morvik
