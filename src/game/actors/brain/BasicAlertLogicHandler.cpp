/*
 * Runs an alerted agent's loop of waiting and shooting, one decision each time a state ends.
 * Movement is asked first and, if it takes over, the rest is skipped. Otherwise arriving draws a
 * number of shots, and waits and bouts alternate until that number is reached and the current
 * waypoint is given up. That release is what lets a derived class choose a new move at the next
 * decision.
 */
#include "game/actors/brain/BasicAlertLogicHandler.h"

#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/mission/GameplayConfig.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace
{
bool IsCrouchPoint(const CWaypoint* waypoint)
{
    const int id = waypoint ? static_cast<int>(waypoint->WaypointId()) : 0;
    // Both ends count: 301 and 400 crouch, 300 and 401 do not. A missing waypoint becomes 0 and
    // does not crouch.
    return id >= 301 && id <= 400;
}
} // namespace

CBasicAlertLogicHandler::CBasicAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig,
                                                 CCharacterState& state, CAgentBrainState& brainState, CAgentHealth& health)
    : _targetHandler(targetHandler), _gameplayConfig(gameplayConfig), _state(state), _brainState(brainState), _health(health)
{
}

void CBasicAlertLogicHandler::HandleAlertLogic()
{
    if (TryHandleMovement())
    {
        return;
    }
    switch (_state.State())
    {
    case EAgentState::Paralysis:
        _brainState.InterruptedState = EAgentState::None;
        [[fallthrough]];
    case EAgentState::InitialAlert:
    case EAgentState::AlertMoving:
        _totalShotCount = _gameplayConfig.ShootCount().RandomValue();
        _currentShotCount = 0;
        Wait();
        break;
    case EAgentState::AlertWaiting:
        if (!_targetHandler.HasValidTarget())
        {
            // Waiting again leaves the shot count alone, so time without a target does not use up
            // bouts.
            Wait();
            break;
        }
        // A drawn count of 2 gives three bouts: the counter reads 0, 1 and 2 as they start, and
        // the third one matches.
        if (_currentShotCount == _totalShotCount)
        {
            // This is the last bout here: the agent moves on once it has fired.
            _brainState.CleanCurrentWaypoint();
        }
        _state.SetState(EAgentState::AlertShooting);
        break;
    case EAgentState::AlertShooting:
        ++_currentShotCount;
        Wait();
        break;
    case EAgentState::RecoveringHurt:
    case EAgentState::Special:
        WalkToCurrentWaypoint();
        break;
    default:
        break;
    }
}

void CBasicAlertLogicHandler::Wait()
{
    // Read before the sub-state is rewritten, so the wait follows the previous posture: an agent
    // hurt while still Normal gets one more normal wait, and the hurt range applies from the next
    // one.
    const bool wasHurt = _state.CurrentSubState() == EAgentSubState::Hurt;
    const auto& range = wasHurt ? _gameplayConfig.ShootHurtWaitTimeInSec() : _gameplayConfig.ShootWaitTimeInSec();
    EAgentSubState subState = EAgentSubState::Normal;
    // Crouching wins over being hurt, so a hurt agent at a crouch point also keeps the normal wait
    // range.
    if (IsCrouchPoint(_brainState.CurrentWaypoint.Get()))
    {
        subState = EAgentSubState::Crouch;
    }
    else if (_health.IsHurt())
    {
        subState = EAgentSubState::Hurt;
    }
    _state.SetSubState(subState);
    _state.SetState(EAgentState::AlertWaiting, range.RandomValue());
}

void CBasicAlertLogicHandler::SetMovingSubState()
{
    _state.SetSubState(_health.IsHurt() ? EAgentSubState::Hurt : _state.InitialSubState());
}

void CBasicAlertLogicHandler::WalkToCurrentWaypoint()
{
    CWaypoint* waypoint = _brainState.CurrentWaypoint.Get();
    if (!waypoint)
    {
        // Nothing to walk back to (the point was given up): find a new one at the next decision.
        Wait();
        return;
    }
    _brainState.InterruptedState = EAgentState::None;
    _state.SetState(EAgentState::AlertMoving, waypoint->Position(), RandomMoveFactor());
}

void CBasicAlertLogicHandler::MoveToCurrentMovementPoint()
{
    // Without a brain or a valid route index the state is left untouched.
    CWaypoint* waypoint = _brain ? _brain->CurrentRouteWaypoint() : nullptr;
    if (!waypoint)
    {
        return;
    }
    _brainState.InterruptedState = EAgentState::None;
    const EAgentState move = _state.State() == EAgentState::Safe ? EAgentState::SafeMoving : EAgentState::AlertMoving;
    _state.SetState(move, waypoint->Position(), RandomMoveFactor());
}

} // namespace Morvik
