/*
 * Runs an agent's fight from a boat as a cycle on the character state: a timed DriveWait, then
 * DriveShooting if there is a valid target, then DriveWait again. HandleAlertLogic reads the state
 * that has just ended and sets the next one, so the cycle moves on only when the owning brain
 * calls it.
 */
#include "game/actors/brain/BoatLogicHandler.h"

#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/mission/GameplayConfig.h"

namespace Morvik
{

CBoatLogicHandler::CBoatLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig, CCharacterState& state,
                                     CAgentBrainState& brainState, CAgentHealth& health)
    : _targetHandler(targetHandler), _gameplayConfig(gameplayConfig), _state(state), _brainState(brainState), _health(health)
{
    _state.SetSubState(_health.IsHurt() ? EAgentSubState::Hurt : EAgentSubState::Normal);
    _state.SetState(EAgentState::DriveWait, _gameplayConfig.BoatInitialWaitTime().RandomValue());
}

void CBoatLogicHandler::HandleAlertLogic()
{
    if (_brainState.InterruptedState != EAgentState::None)
    {
        // Consumed here, so that the next call goes by the state again instead of starting another
        // wait.
        _brainState.InterruptedState = EAgentState::None;
        Wait();
        return;
    }
    switch (_state.State())
    {
    case EAgentState::DriveShooting:
    case EAgentState::Paralysis:
        Wait();
        break;
    case EAgentState::DriveWait:
        if (!_targetHandler.HasValidTarget())
        {
            _targetHandler.TryRefreshTarget();
        }
        if (_targetHandler.HasValidTarget())
        {
            _state.SetState(EAgentState::DriveShooting);
        }
        else
        {
            // Still no target after the refresh: wait once more, and search again when that wait
            // ends.
            Wait();
        }
        break;
    default:
        break;
    }
}

void CBoatLogicHandler::Wait()
{
    // Read once, so that the sub-state and the wait range agree.
    const bool hurt = _health.IsHurt();
    _state.SetSubState(hurt ? EAgentSubState::Hurt : EAgentSubState::Normal);
    const auto& range = hurt ? _gameplayConfig.ShootHurtWaitTimeInSec() : _gameplayConfig.ShootWaitTimeInSec();
    _state.SetState(EAgentState::DriveWait, range.RandomValue());
}

} // namespace Morvik
