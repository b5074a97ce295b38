#include "game/actors/brain/AgentAlerter.h"

#include "game/actors/states/AgentState.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "platform/scene/Object.h"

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
    if (!IsSafe() || !_modelTransform)
    {
        return;
    }
    ++_tickCount;
    if (_tickCount < TickCountToCheck)
    {
        return;
    }
    for (IAlertable* neighbour : _targets.GetTargetsAliveInRange(_modelTransform->Transform().Position(), _checkDistance))
    {
        if (&neighbour->Alerter() != this && !neighbour->Alerter().IsSafe())
        {
            TryAlert();
            return;
        }
    }
}

} // namespace Morvik
