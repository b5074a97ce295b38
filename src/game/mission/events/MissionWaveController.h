/*
 * Connects the mission's flow to its targets through a controller that answers by callback:
 * StartEvent spawns and returns, and the end of the wave arrives through EventCompleted, either
 * later or already during that call. A listener therefore has to be attached before StartEvent.
 * Inject supplies the spawners, Setup the random waves, and Initialize the bus subscriptions,
 * without which no count arrives and no wave completes. Wave data is borrowed through plain
 * pointers, while spawned targets are held by shared ones.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/SpawnInfo.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/mission/events/MissionEventController.h"
#include "game/mission/events/MissionVehicles.h"

#include <memory>
#include <span>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionSpawn;
class CMissionWave;
// Declared without the enumerators; the underlying type has to match the full definition, or the
// two won't compile together.
enum class EMissionWaveType : int;
enum class ECharacterModelId : int;
} // namespace ServerData

namespace Morvik
{

class IAgentSpawner;
class CMissionTargetCollection;
class CWaveSpawnInfo;
class IMissionTarget;
enum class EAgentType : int;
struct CAgentCountChangedSignal;
struct CSpawnRandomWaveRequest;
struct CSpawnRandomWaveResponse;

/// Spawns a wave's agents, vehicles and drones, registers them as mission targets, and reports the wave done when
/// the dead share of the mission's counted targets reaches its kill percent. Also spawns the boss fights' random waves.
class CMissionWaveController final : public Platform::CLifetimeOwner,
                                     public IMissionEventController,
                                     public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMissionWaveController(CMissionTargetCollection& targetCollection, OrvaneEngine::IEventBus& eventBus);
    /// The spawners of the actors.
    void Inject(IAgentSpawner* agentSpawner, IVehicleFactory* vehicleFactory, IVehicleCollection* vehicleCollection);

    void Initialize() override;

    void Setup(std::span<const std::unique_ptr<ServerData::CMissionWave>> randomWaves);
    OrvaneEngine::CEvent<void>& EventCompleted() override { return _eventCompleted; }
    // Returns WaitForTime for a wave that ends in time, else WaitForCompletion; a wave of the
    // first kind can still invoke EventCompleted when its kill percent is reached.
    EMissionEventStartResult StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex) override;
    int RemainingEnemyCount() const { return _remainingEnemiesCount; }
    /// The random wave spawned last; -1 before the first.
    int LastRandomWaveIndex() const { return _lastRandomWaveIndex; }

    static EAgentType GetAgentType(ServerData::EMissionWaveType waveType);
    /// The character model a target-elimination wave shows its target by: an agent's own, None for anything else.
    static ServerData::ECharacterModelId TargetModelId(const IMissionTarget& target);

private:
    std::shared_ptr<CWaveSpawnInfo> SpawnWave(const ServerData::CMissionWave& wave, int waveIndex);
    void SpawnVehicle(const ServerData::CMissionSpawn& spawn, const ServerData::CMissionWave& wave,
                      std::vector<std::shared_ptr<IMissionTarget>>& added);
    void SpawnDrone(const ServerData::CMissionSpawn& spawn, int waveIndex, std::vector<std::shared_ptr<IMissionTarget>>& added);
    void RegisterTargets(const CWaveSpawnInfo& spawnInfo);
    std::shared_ptr<IMissionTarget> CreateAgent(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                                ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                                EAgentSubState initialSubState);
    // Adds the agent unless it is null, so one that failed to spawn leaves no empty entry in the
    // list.
    static void AddAgent(std::shared_ptr<IMissionTarget> agent, std::vector<std::shared_ptr<IMissionTarget>>& added);
    CSpawnRandomWaveResponse OnSpawnRandomWave(const CSpawnRandomWaveRequest& request);
    void OnAgentCountChanged(const CAgentCountChangedSignal& signal);

    // Held by reference, so the collection and the bus must outlive the controller.
    CMissionTargetCollection& _targetCollection;
    OrvaneEngine::IEventBus& _eventBus;
    // This and the vehicle factory may be empty in a scene without them: agents are then logged
    // and skipped, vehicles and drones skipped silently.
    Platform::CServiceRef<IAgentSpawner> _agentSpawner;
    Platform::CServiceRef<IVehicleFactory> _vehicleFactory;
    Platform::CServiceRef<IVehicleCollection> _vehicleCollection;
    OrvaneEngine::CEvent<void> _eventCompleted{"mission_wave_completed"};
    std::vector<const ServerData::CMissionWave*> _randomWaves;
    int _lastRandomWaveIndex = -1;
    // Not owned. Null from Setup until StartEvent, and the wave must stay alive while counts are
    // compared with it.
    const ServerData::CMissionWave* _currentWave = nullptr;
    // Also passed to random waves, so one requested during event 0 can start in the Safe state.
    int _currentWaveIndex = 0;
    int _remainingEnemiesCount = 0;
};

} // namespace Morvik
