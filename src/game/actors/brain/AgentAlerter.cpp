/*
 * Passes alarm on from the calm side: an agent that is still safe looks for a living, alerted
 * neighbour within its check distance and, on finding one, asks its own state for the initial
 * alert.
 */
#include "game/actors/brain/AgentAlerter.h"

#include "platform/scene/Object.h"
#include "game/actors/states/AgentState.h"
#include "game/mission/targets/MissionTargetCollection.h"

namespace Morvik
{

CAgentAlerter::CAgentAlerter(CAgentState& state, CMissionTargetCollection& targets, float checkDistance)
    : _state(state), _targets(targets), _checkDistance(checkDistance)
{
}

bool CAgentAlerter::IsSafe() const
{
    return CAgentState::IsSafeState(_state.State());
}

void CAgentAlerter::TryAlert()
{
    _state.TryInitialAlert();
}

void CAgentAlerter::Tick()
{
    // An alerted agent has nothing left to learn, and without a model there is no position to
    // search from.
    if (!IsSafe() || !_modelTransform)
    {
        return;
    }
    ++_tickCount;
    if (_tickCount < TickCountToCheck)
    {
        return;
    }
    // Most neighbours are as calm as this one, so their state is asked before their distance.
    auto alerted = [this](IAlertable& neighbour) { return &neighbour.Alerter() != this && !neighbour.Alerter().IsSafe(); };
    if (_targets.FindTargetAliveInRange(_modelTransform->Transform().Position(), _checkDistance, alerted))
    {
        TryAlert();
    }
}

} // namespace Morvik
