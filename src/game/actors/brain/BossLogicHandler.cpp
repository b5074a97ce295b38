/*
 * Alternates a boss between timed combat and hiding. StartCombat unlocks the skills and draws the
 * length of the phase; Tick counts it down and calls Hide, which locks the skills, requests a wave
 * and sends the boss to the nearest special point. Tick then polls that wave and starts combat
 * again once it is finished.
 */
#include "game/actors/brain/BossLogicHandler.h"

#include "engine/events/EventBus.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/events/WaveSpawnInfo.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CBossLogicHandler::CBossLogicHandler(CAgentTargetHandler& targetHandler, CAgentSkillHandler& skillHandler, CCharacterState& state,
                                     const CGameplayConfig& gameplayConfig, CAgentBrainState& brainState,
                                     std::vector<Platform::CRef<CWaypoint>> specialPoints, CCharacterModel& model,
                                     OrvaneEngine::IEventBus& eventBus)
    : _targetHandler(targetHandler),
      _skillHandler(skillHandler),
      _state(state),
      _gameplayConfig(gameplayConfig),
      _brainState(brainState),
      _specialPoints(std::move(specialPoints)),
      _model(model),
      _eventBus(eventBus)
{
}

void CBossLogicHandler::HandleInitialLogic()
{
    StartCombat();
}

void CBossLogicHandler::StartCombat()
{
    _bossInCombat = true;
    _skillHandler.UnlockSkills();
    _skillHandler.DelaySkill();
    _bossHideTimer = _gameplayConfig.BossCombatTime().RandomValue();
    _targetHandler.TryRefreshTarget();
}

void CBossLogicHandler::Tick(float deltaTime)
{
    if (_bossInCombat)
    {
        _bossHideTimer -= deltaTime;
        // The timer keeps running during a paralysis, but hiding waits for its end: a boss whose
        // time ran out while paralysed hides on the first tick in another state.
        if (_bossHideTimer <= 0 && _state.State() != EAgentState::Paralysis)
        {
            Hide();
        }
        return;
    }
    if (SpawnedWaveFinished())
    {
        StartCombat();
    }
}

bool CBossLogicHandler::SpawnedWaveFinished() const
{
    // Without a wave of its own (none was spawned) the boss does not wait for one.
    return !_spawnedWave || _spawnedWave->IsWaveFinished();
}

void CBossLogicHandler::Hide()
{
    _brainState.TryClearCurrentMovement();
    _bossInCombat = false;
    _skillHandler.LockSkills();
    if (auto response = _eventBus.ProcessTask<CSpawnRandomWaveRequest, CSpawnRandomWaveResponse>(CSpawnRandomWaveRequest{}))
    {
        // Reached only with a response; otherwise the earlier value stays, and Tick judges by
        // that.
        _spawnedWave = response->WaveSpawnInfo;
    }
    const Platform::vec3 position = _model.Transform().Position();
    CWaypoint* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& point : _specialPoints)
    {
        if (!point)
        {
            continue;
        }
        const Platform::vec3 offset = point->Position() - position;
        // Squared distance is enough to compare points and saves the root: an offset of (3, 0, 4)
        // gives 25, not 5.
        const float distance = glm::dot(offset, offset);
        if (!nearest || distance < nearestDistance)
        {
            nearest = point.Get();
            nearestDistance = distance;
        }
    }
    // With no usable special point the boss stays where it is, yet the phase has changed all the
    // same: skills are locked and Tick waits for the wave.
    if (nearest)
    {
        _state.SetState(EAgentState::AlertMoving, nearest->Position(), 1.0f);
    }
}

} // namespace Morvik
