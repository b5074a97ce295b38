#pragma once

#include "game/messages/gameplay/EAgentState.h"

#include <memory>
#include <vector>

namespace ServerData
{
class CMissionSpawn;
enum class EShowAgentType : std::int32_t;
} // namespace ServerData

namespace Morvik
{

class IMissionTarget;
class IVehicle;
enum class EAgentType : int;

/// Makes the agents that the mission's waves spawn; the actors' agent factory does. Each agent belongs to whoever
/// keeps it, as the mission's target collection does until it clears its targets.
class IAgentSpawner
{
public:
    virtual ~IAgentSpawner() = default;

    /// An agent of a wave spawn. Throws COrvaneException for a spawn without a character.
    virtual std::shared_ptr<IMissionTarget> SpawnAgent(const ServerData::CMissionSpawn& spawn, EAgentState initialState,
                                                       ServerData::EShowAgentType showAgentType, EAgentType agentType,
                                                       EAgentSubState initialSubState) = 0;
    /// The crew that a transport's spawn lists, seated in it: the driver, the passengers (a required one is the target of
    /// a target-elimination wave) and the special one where the transport has a seat for it. Each joins added.
    virtual void SpawnCrew(const std::shared_ptr<IVehicle>& vehicle, const ServerData::CMissionSpawn& spawn, bool targetElimination,
                           std::vector<std::shared_ptr<IMissionTarget>>& added) = 0;
};

} // namespace Morvik
