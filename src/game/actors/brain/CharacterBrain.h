#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/actors/brain/AgentBrain.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
struct CCharacterConfig;
}

namespace Morvik
{

class CAgentHealth;
class CAgentMountHandler;
class CAgentSkillHandler;
class CAgentTargetHandler;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;
class CPointHandler;

/// The brain of a human agent: reacts to the end of each state, walks the route while unaware and hands combat
/// to the logic of the agent's role (enemy, ally, runaway, boss, boat crew, mounted gunner).
class CCharacterBrain final : public CAgentBrain
{
public:
    struct SDependencies
    {
        CAgentTargetHandler& TargetHandler;
        const ServerData::CCharacterConfig& CharacterConfig;
        CAgentSkillHandler& SkillHandler;
        CAgentMountHandler& MountHandler;
        const CGameplayConfig& GameplayConfig;
        CCharacterState& State;
        CAgentBrainState& BrainState;
        CPointHandler& PointHandler;
        CAgentHealth& Health;
        OrvaneEngine::IEventBus& EventBus;
    };

    CCharacterBrain(const SDependencies& dependencies, std::vector<Platform::CRef<CWaypoint>> scriptedMovement,
                    std::vector<Platform::CRef<CWaypoint>> specialPoints, Platform::CRef<CWaypoint> spawnPoint, EAgentType agentType,
                    bool missionRequired, bool isEnemy);

    /// Chooses the logic and starts the first behaviour.
    void Setup(CCharacterModel& model);
    void Tick(float deltaTime);
    /// The boat of this crew member turned to combat.
    void SetBoatLogic();

    /// Runs the current logic's combat step, after giving up an interrupted combat point.
    void BrainAlertLogic();
    /// Forgets the model once the agent lets it go.
    void Clear() { _model.Reset(); }

protected:
    void MoveToCurrentMovementPoint() override;
    void RestForGood() override;

private:
    void ChooseLogic();
    void HandleInitialLogic();
    void OnStateEnded(bool success);
    void OnInterrupted();
    void OnStateChanged();
    void OnDeath();
    void ReactToEnd(EAgentState ended);

    SDependencies _dependencies;
    CCharacterState& _characterState;
    std::vector<Platform::CRef<CWaypoint>> _specialPoints;
    Platform::CRef<CWaypoint> _spawnPoint;
    EAgentType _agentType;
    bool _missionRequired;
    bool _isEnemy;
    Platform::CRef<CCharacterModel> _model;
    bool _dead = false;
};

} // namespace Morvik
