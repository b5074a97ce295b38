#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/features/characters/CharactersConfig.h"
#include "data/missions/MissionSpawn.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/mission/events/IAgentSpawner.h"

#include <memory>
#include <vector>

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CAgent;
class CCharacterModelPool;
class CPointHandler;
class CResourceConfigs;
class CWaypoint;
class IShowAgentProvider;
struct SAgentServices;

/// Creates the agents of the mission's waves and vehicle crews: picks the character's model, takes it from its
/// pool, places it at the spawn waypoint and builds the agent, which starts its first behaviour at once.
class CAgentFactory final : public IAgentSpawner
{
public:
    CAgentFactory(CCharacterModelPool& modelPool, const ServerData::CCharactersConfig& charactersConfig,
                  const CResourceConfigs& resourceConfigs, CPointHandler& pointHandler, Platform::CContainer& container);
    ~CAgentFactory() override;

    void Inject(IShowAgentProvider* showAgentProvider) { _showAgentProvider = showAgentProvider; }

    /// The agent belongs to whoever keeps it: the mission's target collection keeps it listed, dead or alive, until it
    /// clears its targets. An agent dropped by everyone stops with its last holder.
    /// An agent of a wave spawn. Throws COrvaneException for a spawn without a character.
    std::shared_ptr<CAgent> Create(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                   ServerData::EShowAgentType showAgentType, EAgentType agentType, EAgentSubState initialSubState);
    /// The general form.
    std::shared_ptr<CAgent> Create(ServerData::ECharacterId characterId, Platform::CRef<CWaypoint> spawnPoint, bool requiredToMission,
                                   const std::vector<ServerData::EWaypointId>& scriptedMovement,
                                   const std::vector<ServerData::EWaypointId>& specialPointIds, EAgentState initialState,
                                   ServerData::EShowAgentType showAgentType, bool isEnemy, EAgentType agentType,
                                   EAgentSubState initialSubState);
    /// A crew member of a vehicle: no route, no special points, hostile, crouching.
    std::shared_ptr<CAgent> Create(ServerData::ECharacterId characterId, ServerData::EWaypointId spawnPointId, bool requiredToMission,
                                   EAgentState initialState, EAgentType agentType, ServerData::EShowAgentType showAgentType);

    std::shared_ptr<IMissionTarget> SpawnAgent(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                               ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                               EAgentSubState initialSubState) override;
    void SpawnCrew(const std::shared_ptr<IVehicle>& vehicle, const ServerData::CMissionSpawn& spawn, bool targetElimination,
                   std::vector<std::shared_ptr<IMissionTarget>>& added) override;

private:
    const SAgentServices& Services();

    CCharacterModelPool& _modelPool;
    const ServerData::CCharactersConfig& _charactersConfig;
    const CResourceConfigs& _resourceConfigs;
    CPointHandler& _pointHandler;
    Platform::CContainer& _container;
    Platform::CServiceRef<IShowAgentProvider> _showAgentProvider;
    std::unique_ptr<SAgentServices> _services;
};

} // namespace Morvik
