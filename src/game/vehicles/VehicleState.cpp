/*
 * Every state change after Setup goes through SetState, which drops a repeat and otherwise stores
 * the value and fires the event. Guarded first requires a given starting state, while the end of
 * the path and a hit on the driver choose the target state from the vehicle's settings.
 */
#include "game/vehicles/VehicleState.h"

namespace Morvik
{

void CVehicleState::Setup(ETransportState afterForceStopState, EVehicleEnd vehicleEnd)
{
    _afterForceStopState = afterForceStopState;
    _vehicleEnd = vehicleEnd;
    _state = ETransportState::Moving;
}

void CVehicleState::SetState(ETransportState newState)
{
    if (newState == _state)
    {
        return;
    }
    // Stored before the event fires, so listeners read the new state and a change made by one of
    // them is not overwritten afterwards.
    _state = newState;
    _onStateChanged.Invoke();
}

void CVehicleState::Guarded(ETransportState from, ETransportState to)
{
    if (_state == from)
    {
        SetState(to);
    }
}

void CVehicleState::ReachedEndOfPath()
{
    switch (_vehicleEnd)
    {
    case EVehicleEnd::Disembark:
        SetState(ETransportState::Disembarking);
        break;
    case EVehicleEnd::Despawn:
        SetState(ETransportState::End);
        break;
    case EVehicleEnd::Combat:
        SetState(ETransportState::Combat);
        break;
    }
}

bool CVehicleState::IsWrecked() const
{
    return _state == ETransportState::CrashingDestroyed || _state == ETransportState::Destroyed || _state == ETransportState::Dissolving;
}

void CTransportState::DriverHit()
{
    if (IsWrecked())
    {
        return;
    }
    if (CrashOnDriverHit())
    {
        // A further hit while already Crashing does nothing, because SetState drops the repeat.
        Crash();
    }
    else if (State() == ETransportState::Moving || State() == ETransportState::Waiting)
    {
        SetState(ETransportState::ForceStop);
    }
}

} // namespace Morvik
