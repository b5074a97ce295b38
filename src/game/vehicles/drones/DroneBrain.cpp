/*
 * Chooses what a drone does next each time a state ends. The brain listens to the state: calm, it
 * alternates legs of the scripted path with Safe waits; alerted, it passes control to the alert
 * handler, which cycles through moving, waiting and shooting. The waypoint held in the shared
 * brain state tells the handler whether the drone already has a place to fight from. Setup has to
 * run first, since it subscribes the listeners.
 */
#include "game/vehicles/drones/DroneBrain.h"

#include "platform/scene/Transform.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/mission/GameplayConfig.h"
#include "game/vehicles/drones/DroneModel.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CDroneAlertLogicHandler::CDroneAlertLogicHandler(const CGameplayConfig& gameplayConfig, CPointHandler& pointHandler,
                                                 CDroneState& droneState, CDroneModel& droneModel, CAgentBrain& brain)
    : _gameplayConfig(gameplayConfig), _pointHandler(pointHandler), _droneState(droneState), _droneModel(droneModel), _brain(brain)
{
}

void CDroneAlertLogicHandler::StartShootingHere()
{
    _currentShootCount = 0;
    _shootTotalCount = _gameplayConfig.ShootCount().RandomValue();
    _droneState.SetState(EAgentState::AlertWaiting, _droneModel.ShootWaitTimeInSec().RandomValue());
}

void CDroneAlertLogicHandler::HandleAlertLogic()
{
    CAgentBrainState& brainState = _brain.BrainState();
    // Each pass ends in a new state, except a point that is done with, which picks the next one on the second pass.
    while (true)
    {
        // A held point and a fight in place both count as having a position. Only without either
        // is a new point sought; otherwise the state that just ended decides the next step.
        if (!brainState.CurrentWaypoint && !_fightingInPlace)
        {
            Platform::CRef<CWaypoint> point = _pointHandler.GetFreePointOrDefault(
                brainState.SpawnPoint(), true, _droneModel.Transform().Position(), brainState.PrevWaypoint);
            if (!point)
            {
                // No drone point is free: it fights from where it hovers and asks again after its bursts.
                _fightingInPlace = true;
                StartShootingHere();
                return;
            }
            // Stored before the state changes, so a listener to that change, such as the cleanup
            // on death, finds the point.
            brainState.CurrentWaypoint = point;
            _droneState.SetState(EAgentState::AlertMoving, point->Transform().Position());
            return;
        }
        switch (_droneState.State())
        {
        case EAgentState::AlertShooting:
            ++_currentShootCount;
            _droneState.SetState(EAgentState::AlertWaiting, _droneModel.ShootWaitTimeInSec().RandomValue());
            return;
        case EAgentState::AlertWaiting:
            // With a total of 2 the drone waits, fires, waits, fires and waits again; then 2 < 2
            // fails and the position is given up. The last burst is thus followed by a wait too.
            if (_currentShootCount < _shootTotalCount)
            {
                _droneState.SetState(EAgentState::AlertShooting);
                return;
            }
            brainState.CleanCurrentWaypoint();
            // Left set, this would send the next pass into the same case with the same counts, and
            // the loop would not end.
            _fightingInPlace = false;
            continue;
        case EAgentState::AlertMoving:
            StartShootingHere();
            return;
        default:
            return;
        }
    }
}

void CDroneAlertLogicHandler::MoveToCurrentMovementPoint()
{
    _brain.BrainState().InterruptedState = EAgentState::None;
    CWaypoint* point = _brain.CurrentRouteWaypoint();
    if (!point)
    {
        return;
    }
    // Calm legs start from Safe, because each one is followed by a Safe wait. A call from any
    // other state makes the leg an alerted one.
    const EAgentState moving = _droneState.State() == EAgentState::Safe ? EAgentState::SafeMoving : EAgentState::AlertMoving;
    _droneState.SetState(moving, point->Transform().Position());
}

CDroneBrain::CDroneBrain(CAgentBrainState& brainState, CDroneState& droneState, CDroneModel& droneModel,
                         std::vector<Platform::CRef<CWaypoint>> scriptedMovement)
    : CAgentBrain(brainState, droneState, std::move(scriptedMovement)), _droneModel(droneModel), _droneState(droneState)
{
}

void CDroneBrain::Setup()
{
    // Subscribed before the first behaviour starts, so the brain also hears the changes made
    // below.
    _droneState.OnStateChanged.Subscribe(this, &CDroneBrain::OnStateChanged);
    _droneState.OnStateEnded.Subscribe(this, &CDroneBrain::OnStateEnded);
    const bool calm = _droneState.State() == EAgentState::Safe;
    if (_scriptedMovement.empty())
    {
        // A calm drone without a path hovers where it came; an alerted one goes to fight at once.
        if (!calm)
        {
            HandleAlertLogic();
        }
        return;
    }
    _brainState.CurrentMovement = -1;
    NextMovementStep();
}

void CDroneBrain::MoveToCurrentMovementPoint()
{
    _brainState.CurrentAlertLogicHandler().MoveToCurrentMovementPoint();
}

void CDroneBrain::RestForGood()
{
    _droneState.SetState(EAgentState::Safe);
}

void CDroneBrain::HandleAlertLogic()
{
    _brainState.CurrentAlertLogicHandler().HandleAlertLogic();
}

void CDroneBrain::HandleSaveMovement()
{
    if (_scriptedMovement.empty())
    {
        _droneState.SetState(EAgentState::Safe);
        return;
    }
    // When this wait runs out, OnStateEnded sees Safe and takes the next step of the path.
    _droneState.SetState(EAgentState::Safe, _droneModel.SafeWaitTimeInSec().RandomValue());
}

void CDroneBrain::OnStateChanged()
{
    if (_droneState.State() == EAgentState::Dead)
    {
        // A drone that dies on its way to a point or while fighting there must let go of it, since
        // the alert logic will not run again to do so.
        _brainState.CleanCurrentWaypoint();
    }
}

void CDroneBrain::OnStateEnded(bool success)
{
    const EAgentState ended = _droneState.State();
    if (!success)
    {
        // An interrupted state is only remembered. Choosing a successor here would compete with
        // the change that cut it short.
        _brainState.InterruptedState = ended;
        return;
    }
    switch (ended)
    {
    case EAgentState::Safe:
        NextMovementStep();
        break;
    case EAgentState::SafeMoving:
        HandleSaveMovement();
        break;
    case EAgentState::InitialAlert:
        _brainState.TryClearCurrentMovement();
        HandleAlertLogic();
        break;
    case EAgentState::AlertWaiting:
    case EAgentState::AlertShooting:
        HandleAlertLogic();
        break;
    case EAgentState::AlertMoving:
        NextMovementStep();
        // AlertMoving serves both legs of the scripted path and flights to a drone point. While a
        // path step is still set, the drone has its next leg; with none left, the alert logic
        // takes over.
        if (!_brainState.CurrentMovement)
        {
            HandleAlertLogic();
        }
        break;
    default:
        break;
    }
}

} // namespace Morvik
