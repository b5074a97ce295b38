/*
 * Drives a human agent from the events of its character state. Setup picks a logic handler for the
 * role and starts the first behaviour; from then on each ended state comes in through
 * OnStateEnded, which either reacts to a finished state by setting the next or records an
 * interrupted one. Route steps go through NextMovementStep, combat through BrainAlertLogic to the
 * current handler. Both share CAgentBrainState, which holds the waypoint, the route position and
 * the interrupted state. Once the state turns to Dead, _dead stops these reactions.
 */
#include "game/actors/brain/CharacterBrain.h"

#include "engine/events/EventBus.h"
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/brain/AllyAlertLogicHandler.h"
#include "game/actors/brain/BoatLogicHandler.h"
#include "game/actors/brain/BossLogicHandler.h"
#include "game/actors/brain/EnemyAlertLogicHandler.h"
#include "game/actors/brain/RunawayLogicHandler.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/world/points/Mountable.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace
{
// The mission's failure kinds as the end rules number them.
constexpr auto AllyEliminatedFailure = EMissionFailedType::AllyEliminated;
} // namespace

CCharacterBrain::CCharacterBrain(const SDependencies& dependencies, std::vector<Platform::CRef<CWaypoint>> scriptedMovement,
                                 std::vector<Platform::CRef<CWaypoint>> specialPoints, Platform::CRef<CWaypoint> spawnPoint,
                                 EAgentType agentType, bool missionRequired, bool isEnemy)
    : CAgentBrain(dependencies.BrainState, dependencies.State, std::move(scriptedMovement)),
      _dependencies(dependencies),
      _characterState(dependencies.State),
      _specialPoints(std::move(specialPoints)),
      _spawnPoint(std::move(spawnPoint)),
      _agentType(agentType),
      _missionRequired(missionRequired),
      _isEnemy(isEnemy)
{
    // Subscribed before Setup has supplied a model, which is why OnStateEnded also checks _model.
    _characterState.OnStateEnded.Subscribe(this, &CCharacterBrain::OnStateEnded);
    _characterState.OnStateChanged.Subscribe(this, &CCharacterBrain::OnStateChanged);
    _dependencies.Health.OnDeath().Subscribe(this, &CCharacterBrain::OnDeath);
}

void CCharacterBrain::Setup(CCharacterModel& model)
{
    // The order matters: ChooseLogic dereferences the model, and HandleInitialLogic needs the
    // handler that ChooseLogic installs.
    _model = model;
    ChooseLogic();
    HandleInitialLogic();
}

void CCharacterBrain::ChooseLogic()
{
    auto& d = _dependencies;
    // The agent type is tested before the side, so a runaway or boss gets its own logic whatever
    // _isEnemy says.
    if (_agentType == EAgentType::Runaway)
    {
        _brainState.SetDefaultAlertLogicHandler(std::make_unique<CRunawayLogicHandler>(_characterState, *this, d.EventBus));
    }
    else if (_agentType == EAgentType::Boss)
    {
        _brainState.SetDefaultAlertLogicHandler(std::make_unique<CBossLogicHandler>(
            d.TargetHandler, d.SkillHandler, _characterState, d.GameplayConfig, _brainState, _specialPoints, *_model, d.EventBus));
    }
    else if (_isEnemy)
    {
        auto logic = std::make_unique<CEnemyAlertLogicHandler>(d.TargetHandler, d.GameplayConfig, _characterState, _brainState, d.Health,
                                                               d.MountHandler, *_model, d.PointHandler);
        logic->SetBrain(*this);
        _brainState.SetDefaultAlertLogicHandler(std::move(logic));
        const EAgentState state = _characterState.State();
        // An enemy that starts on a mount never walks to one, and that walk is where its handler
        // would otherwise create the mount logic.
        if (state == EAgentState::Mounted || state == EAgentState::MountedSafe)
        {
            d.MountHandler.CreateMountLogic();
        }
    }
    else
    {
        // An ally is given the last point of its route as destination, or a null reference when it
        // has no route.
        Platform::CRef<CWaypoint> destination = _scriptedMovement.empty() ? Platform::CRef<CWaypoint>() : _scriptedMovement.back();
        auto logic = std::make_unique<CAllyAlertLogicHandler>(d.TargetHandler, d.GameplayConfig, _characterState, _brainState, d.Health,
                                                              destination);
        logic->SetBrain(*this);
        _brainState.SetDefaultAlertLogicHandler(std::move(logic));
    }
}

void CCharacterBrain::HandleInitialLogic()
{
    const EAgentState state = _characterState.State();
    // These agents are still on their way in, so no first step is started. The end of DriveWait or
    // Parachuting later leads to BrainAlertLogic through ReactToEnd.
    if (state == EAgentState::Driving || state == EAgentState::DriveWait || state == EAgentState::Parachuting)
    {
        return;
    }
    // A handler with an opening of its own, such as the boss logic, replaces the waypoint and
    // route start below.
    if (auto* initial = dynamic_cast<IInitialLogicHandler*>(&_brainState.CurrentAlertLogicHandler()))
    {
        initial->HandleInitialLogic();
        return;
    }
    // Reserves the point where the agent will stay: the route's end, or the spawn point without a
    // route. Only an agent in Safe with two or more route points skips this, as it keeps walking;
    // with three points and an alert state the third is reserved.
    if (_scriptedMovement.size() < 2 || state != EAgentState::Safe)
    {
        CWaypoint* point = _scriptedMovement.empty() ? _spawnPoint.Get() : _scriptedMovement.back().Get();
        if (point)
        {
            _brainState.CurrentWaypoint = _dependencies.PointHandler.TryReserveWaypoint(point->WaypointId());
        }
    }
    if (_scriptedMovement.empty())
    {
        // Without a route, an alerted agent goes straight into combat, while one in Safe simply
        // stays in that state.
        if (state != EAgentState::Safe)
        {
            BrainAlertLogic();
        }
        return;
    }
    // One before the first index, so that the step that follows begins with point 0.
    _brainState.CurrentMovement = -1;
    NextMovementStep();
}

void CCharacterBrain::Tick(float deltaTime)
{
    // Without a default handler, as before Setup, there is no logic to tick.
    if (_dead || !_brainState.DefaultAlertLogicHandler())
    {
        return;
    }
    if (auto* tickable = dynamic_cast<IAgentTickable*>(&_brainState.CurrentAlertLogicHandler()))
    {
        tickable->Tick(deltaTime);
    }
}

void CCharacterBrain::SetBoatLogic()
{
    // Health is asked as well, because _dead is set only when the state itself changes to Dead.
    if (_dead || _dependencies.Health.IsDead())
    {
        return;
    }
    auto& d = _dependencies;
    _brainState.SetTemporaryAlertLogicHandler(
        std::make_unique<CBoatLogicHandler>(d.TargetHandler, d.GameplayConfig, _characterState, _brainState, d.Health));
}

void CCharacterBrain::MoveToCurrentMovementPoint()
{
    _brainState.CurrentAlertLogicHandler().MoveToCurrentMovementPoint();
}

void CCharacterBrain::RestForGood()
{
    _characterState.SetState(EAgentState::Safe);
}

void CCharacterBrain::BrainAlertLogic()
{
    // An agent interrupted at its combat point drops that point, so the handler can choose
    // another. Other interruptions, a Paralysis for example, stay recorded for the handler to deal
    // with, as the boat logic does by waiting first.
    switch (_brainState.InterruptedState)
    {
    case EAgentState::AlertWaiting:
    case EAgentState::AlertShooting:
    case EAgentState::Mounting:
    case EAgentState::Mounted:
    case EAgentState::MountedSpecial:
    case EAgentState::DriveShooting:
        _brainState.InterruptedState = EAgentState::None;
        _brainState.CleanCurrentWaypoint();
        break;
    default:
        break;
    }
    _brainState.CurrentAlertLogicHandler().HandleAlertLogic();
}

void CCharacterBrain::OnStateEnded(bool success)
{
    if (_dead || !_model)
    {
        return;
    }
    if (success)
    {
        // The state still holds the one that has just ended; the reaction replaces it.
        ReactToEnd(_characterState.State());
    }
    else
    {
        OnInterrupted();
    }
}

void CCharacterBrain::ReactToEnd(EAgentState ended)
{
    auto& skills = _dependencies.SkillHandler;
    switch (ended)
    {
    case EAgentState::Safe:
        NextMovementStep();
        break;
    case EAgentState::SafeMoving:
        // With a route the rest is timed, and its end triggers the next step. Without one, Safe is
        // set with no duration.
        if (_scriptedMovement.empty())
        {
            _characterState.SetState(EAgentState::Safe);
        }
        else
        {
            _characterState.SetState(EAgentState::Safe, _dependencies.GameplayConfig.SafeWaitTimeInSec().RandomValue());
        }
        break;
    case EAgentState::Special:
        // A special that no combat may follow returns the agent to Driving; any other falls
        // through and is treated like the end of an arrival.
        if (!skills.LogicAfterSpecial())
        {
            _characterState.SetState(EAgentState::Driving);
            break;
        }
        [[fallthrough]];
    case EAgentState::InitialAlert:
    case EAgentState::Disembarking:
    case EAgentState::RopeClimbEnd:
    case EAgentState::ParachutingEnd:
        _brainState.TryClearCurrentMovement();
        // A jump drops the held waypoint. The enemy logic looks for a new point only while it
        // holds none, so it would otherwise keep the old one.
        if (skills.IsJump())
        {
            _brainState.CleanCurrentWaypoint();
        }
        BrainAlertLogic();
        break;
    case EAgentState::AlertMoving:
    case EAgentState::RecoveringHurt:
        NextMovementStep();
        // No current movement after the step means there is no route left to walk, so combat takes
        // over.
        if (!_brainState.CurrentMovement)
        {
            BrainAlertLogic();
        }
        break;
    case EAgentState::AlertWaiting:
    case EAgentState::AlertShooting:
    case EAgentState::DriveWait:
    case EAgentState::Mounting:
    case EAgentState::Mounted:
    case EAgentState::MountedSpecial:
    case EAgentState::Parachuting:
    case EAgentState::DriveShooting:
        BrainAlertLogic();
        break;
    case EAgentState::Paralysis:
        // Set before the combat step, so that the handler runs with the sub-state already changed
        // and may still choose its own.
        _characterState.SetSubState(EAgentSubState::Hurt);
        BrainAlertLogic();
        break;
    default:
        break;
    }
}

void CCharacterBrain::OnInterrupted()
{
    // The first interruption wins: if AlertShooting is cut short and the state that followed is
    // cut short too, AlertShooting stays recorded until a handler clears it.
    if (_brainState.InterruptedState == EAgentState::None)
    {
        _brainState.InterruptedState = _characterState.State();
    }
    // An agent disturbed while unaware gives up its route walk.
    if (_brainState.InterruptedState == EAgentState::Safe || _brainState.InterruptedState == EAgentState::SafeMoving)
    {
        _brainState.TryClearCurrentMovement();
    }
    // A mount point is given up on interruption. The cast gives null for an empty or ordinary
    // waypoint, which is left alone.
    if (dynamic_cast<IMountable*>(_brainState.CurrentWaypoint.Get()))
    {
        _brainState.CleanCurrentWaypoint();
        // It was still walking to the mount, so the next combat step is chosen at once.
        if (_characterState.State() == EAgentState::AlertMoving)
        {
            BrainAlertLogic();
        }
    }
}

void CCharacterBrain::OnStateChanged()
{
    if (_dead || _characterState.State() != EAgentState::Dead)
    {
        return;
    }
    // Set before the calls below, so that a further state change they might cause cannot run this
    // block twice.
    _dead = true;
    _dependencies.MountHandler.ClearMountable();
    _brainState.CleanCurrentWaypoint();
    if (!_isEnemy && _missionRequired)
    {
        _dependencies.EventBus.Send(CMissionEndSignal(EMissionResultType::Failed, AllyEliminatedFailure));
    }
}

void CCharacterBrain::OnDeath()
{
    // Health reports the death separately from the change to Dead, so the waypoint is given up in
    // both places, whichever comes first.
    _brainState.CleanCurrentWaypoint();
}

} // namespace Morvik
