/*
 * Adds flights toward a point to the agents' state machine and lets a flight or a burst report its
 * end.
 */
#include "game/vehicles/drones/DroneState.h"

#include "game/mission/targets/ShowAgent.h"

namespace Morvik
{

CDroneState::CDroneState(IShowAgent* marker, EAgentState initialState) : _showAgentAlerted(dynamic_cast<IShowAgentAlerted*>(marker))
{
    if (_showAgentAlerted)
    {
        _showAgentAlerted->HideAlerted();
    }
    // Nobody listens yet, so the first state goes in without anyone hearing of it.
    CAgentState::SetState(initialState);
}

void CDroneState::SetState(EAgentState newState, Platform::vec3 movePoint)
{
    // Filled in before it becomes current, since the movement reads the waypoint when it hears of
    // the change.
    _moveState.Setup(newState, movePoint);
    MakeCurrent(_moveState);
}

// A report that comes after the state has moved on, such as an arrival once the drone is dead, is
// dropped.
void CDroneState::EndOfMove()
{
    const EAgentState state = State();
    if (state == EAgentState::SafeMoving || state == EAgentState::AlertMoving)
    {
        RaiseStateEnded(true);
    }
}

void CDroneState::EndOfShoot()
{
    if (State() == EAgentState::AlertShooting)
    {
        RaiseStateEnded(true);
    }
}

void CDroneState::TryShowAlerted()
{
    if (_showAgentAlerted && !IsSafeState(State()))
    {
        _showAgentAlerted->ShowAlerted();
    }
}

} // namespace Morvik
