/*
 * Sends an ally to the end of its route to fight there, by taking the last waypoint as its current
 * one whenever it holds none.
 */
#include "game/actors/brain/AllyAlertLogicHandler.h"

#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/states/CharacterState.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CAllyAlertLogicHandler::CAllyAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig,
                                               CCharacterState& state, CAgentBrainState& brainState, CAgentHealth& health,
                                               Platform::CRef<CWaypoint> lastWaypoint)
    : CBasicAlertLogicHandler(targetHandler, gameplayConfig, state, brainState, health), _lastWaypoint(std::move(lastWaypoint))
{
}

bool CAllyAlertLogicHandler::TryHandleMovement()
{
    // An ally without a route has nowhere to run to: it fights where it stands.
    if (_brainState.CurrentWaypoint || !_lastWaypoint)
    {
        return false;
    }
    // Holding the point makes later calls return false, so the base class can run its bouts. Once
    // that gives the point up, the next decision sends the ally to the same waypoint again.
    _brainState.CurrentWaypoint = _lastWaypoint;
    SetMovingSubState();
    _brainState.InterruptedState = EAgentState::None;
    _state.SetState(EAgentState::AlertMoving, _lastWaypoint->Position(), RandomMoveFactor());
    return true;
}

} // namespace Morvik
