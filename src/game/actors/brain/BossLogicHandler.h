/*
 * Declares the phase logic of a boss. CCharacterBrain finds the two extra interfaces by
 * dynamic_cast: IInitialLogicHandler opens the first combat phase during Setup, and IAgentTickable
 * drives the timer afterwards.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/random/RangeValues.h"
#include "game/actors/brain/AlertLogic.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CAgentBrainState;
class CAgentSkillHandler;
class CAgentTargetHandler;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;
class CWaveSpawnInfo;
class CWaypoint;

/// Bosses: fight in phases; between them hide at a special point while a wave they called in is alive.
class CBossLogicHandler final : public IAlertLogicHandler, public IInitialLogicHandler, public IAgentTickable
{
public:
    CBossLogicHandler(CAgentTargetHandler& targetHandler, CAgentSkillHandler& skillHandler, CCharacterState& state,
                      const CGameplayConfig& gameplayConfig, CAgentBrainState& brainState,
                      std::vector<Platform::CRef<CWaypoint>> specialPoints, CCharacterModel& model, OrvaneEngine::IEventBus& eventBus);

    // Left empty because the phases advance in Tick, not at the end of a state.
    void HandleAlertLogic() override {}
    void MoveToCurrentMovementPoint() override {}
    void HandleInitialLogic() override;
    void Tick(float deltaTime) override;

    bool InCombat() const { return _bossInCombat; }

private:
    void StartCombat();
    void Hide();
    bool SpawnedWaveFinished() const;

    CAgentTargetHandler& _targetHandler;
    CAgentSkillHandler& _skillHandler;
    CCharacterState& _state;
    const CGameplayConfig& _gameplayConfig;
    CAgentBrainState& _brainState;
    // Candidate hiding places; entries may be null and are skipped by Hide.
    std::vector<Platform::CRef<CWaypoint>> _specialPoints;
    CCharacterModel& _model;
    OrvaneEngine::IEventBus& _eventBus;
    // Selects what Tick does: true counts down to Hide, false polls the wave.
    bool _bossInCombat = false;
    // Seconds left in the current combat phase; set by StartCombat and not used while hiding.
    float _bossHideTimer = 0;
    // Shared ownership keeps the wave's record valid for polling; null until a request has
    // returned one.
    std::shared_ptr<CWaveSpawnInfo> _spawnedWave;
};

} // namespace Morvik
