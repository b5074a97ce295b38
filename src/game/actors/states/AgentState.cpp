/*
 * Runs the common part of the state machine: each SetState fills one of the holders and
 * MakeCurrent points at it, announces the change and offers the alert marker. Ends are raised
 * separately, before any change, by Tick or by an interruption.
 */
#include "game/actors/states/AgentState.h"

namespace Morvik
{

CAgentState::CAgentState() = default;

void CAgentState::MakeCurrent(IAgentState& state)
{
    // The pointer moves first because listeners and TryShowAlerted read the new state through
    // State().
    _currentState = &state;
    OnStateChanged.Invoke();
    TryShowAlerted();
}

void CAgentState::SetState(EAgentState state)
{
    _simpleState.Set(state);
    MakeCurrent(_simpleState);
}

void CAgentState::SetState(EAgentState state, float time)
{
    _timedState.Set(state, time);
    MakeCurrent(_timedState);
}

void CAgentState::SetState(const SBodyPartHitInfo& hit)
{
    _deadState.Set(hit);
    MakeCurrent(_deadState);
}

void CAgentState::SetInterruptedState(EAgentState state)
{
    RaiseStateEnded(false);
    SetState(state);
}

bool CAgentState::CountDown(CTimedAgentState& state, float deltaTime)
{
    // A holder whose time is already out never reports again, so an end is raised exactly once.
    if (state.RemainingTime <= 0)
    {
        return false;
    }
    state.RemainingTime -= deltaTime;
    return state.RemainingTime <= 0;
}

void CAgentState::Tick(float deltaTime)
{
    if (_currentState == &_timedState && CountDown(_timedState, deltaTime))
    {
        RaiseStateEnded(true);
    }
}

void CAgentState::TryInitialAlert()
{
    const EAgentState state = State();
    if (!IsSafeState(state))
    {
        return;
    }
    RaiseStateEnded(false);
    // Both outcomes use the timed holder, so even Mounted entered from here ends by itself after 2
    // seconds.
    SetState(state == EAgentState::MountedSafe ? EAgentState::Mounted : EAgentState::InitialAlert, InitialAlertTimeInSec);
    OnInitialAlerted.Invoke();
}

} // namespace Morvik
