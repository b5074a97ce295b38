#include "game/actors/brain/RunawayLogicHandler.h"

#include "engine/events/EventBus.h"
#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/states/CharacterState.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace
{
constexpr auto PrisonersEscapedFailure = EMissionFailedType::PrisonersEscaped;
} // namespace

CRunawayLogicHandler::CRunawayLogicHandler(CCharacterState& state, CAgentBrain& brain, OrvaneEngine::IEventBus& eventBus)
    : _state(state), _brain(brain), _eventBus(eventBus)
{
}

bool CRunawayLogicHandler::ReachedRouteEnd() const
{
    const int count = static_cast<int>(_brain.ScriptedMovement().size());
    if (count == 0)
    {
        return true;
    }
    // The combat logic runs after a walk only once the walk arrived; any other state that ends here (an alert,
    // a knock-down, a paralysis) stopped the runaway on its way.
    const EAgentState ended = _state.State();
    const bool arrived = ended == EAgentState::AlertMoving || ended == EAgentState::SafeMoving;
    return arrived && _legIndex == count - 1;
}

void CRunawayLogicHandler::HandleAlertLogic()
{
    if (_escaped)
    {
        return;
    }
    if (ReachedRouteEnd())
    {
        _escaped = true;
        _eventBus.Send(CMissionEndSignal(EMissionResultType::Failed, PrisonersEscapedFailure));
        return;
    }
    ResumeRoute();
}

void CRunawayLogicHandler::ResumeRoute()
{
    // Back to the leg it was on: the step before it, so that the next step walks it again.
    _brain.BrainState().CurrentMovement = std::max(_legIndex, 0) - 1;
    _brain.BrainState().InterruptedState = EAgentState::None;
    _brain.NextMovementStep();
}

void CRunawayLogicHandler::MoveToCurrentMovementPoint()
{
    CWaypoint* waypoint = _brain.CurrentRouteWaypoint();
    if (!waypoint)
    {
        return;
    }
    _legIndex = *_brain.BrainState().CurrentMovement;
    _brain.BrainState().InterruptedState = EAgentState::None;
    const EAgentState move = _state.State() == EAgentState::Safe ? EAgentState::SafeMoving : EAgentState::AlertMoving;
    _state.SetState(move, waypoint->Position(), _moveAnimationRange.RandomValue());
}

} // namespace Morvik
