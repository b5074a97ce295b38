/*
 * Adds walks, knock-downs, paralysis and posture to the common state machine. Hits and end
 * callbacks come in from outside, are checked against the current state, and either raise the end
 * of that state or make another holder current. Most ends leave the next state to listeners, but a
 * finished knock-down goes to RecoveringHurt and a fatal paralysis to death. Call Setup before
 * use, since the constructor only stores the initial state and posture.
 */
#include "game/actors/states/CharacterState.h"

#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/ShowAgent.h"

namespace Morvik
{

CCharacterState::CCharacterState(const CGameplayConfig& gameplayConfig, EAgentSubState initialSubState, EAgentState initialState,
                                 IShowAgent* marker, EAgentType agentType)
    : _gameplayConfig(gameplayConfig),
      _alertedMarker(dynamic_cast<IShowAgentAlerted*>(marker)),
      _agentType(agentType),
      _initialState(initialState),
      _initialSubState(initialSubState)
{
    if (_alertedMarker)
    {
        _alertedMarker->HideAlerted();
    }
}

void CCharacterState::Setup(bool cannotBeHurt, bool cannotBeAlerted)
{
    // The flags go in before the first state, because entering a state runs TryShowAlerted, which
    // reads _cannotBeAlerted.
    _cannotBeHurt = cannotBeHurt;
    _cannotBeAlerted = cannotBeAlerted;
    _isParalyzeDying = false;
    _paralyzeDeathHit = {};
    CAgentState::SetState(_initialState);
    SetSubState(_initialSubState);
}

void CCharacterState::SetState(EAgentState state, Platform::vec3 movePoint, float moveAnimationSpeed)
{
    _moveState.Set(state, movePoint, moveAnimationSpeed);
    MakeCurrent(_moveState);
}

void CCharacterState::SetState(EAgentState state, float time, const SBodyPartHitInfo& hit)
{
    // Raised before the holder is overwritten: when a second hit lands during a knock-down,
    // listeners still see the old hit through RagdollHit.
    RaiseStateEnded(false);
    _ragdollState.Set(state, time, hit);
    MakeCurrent(_ragdollState);
}

void CCharacterState::SetSubState(EAgentSubState subState)
{
    _currentSubState = subState;
    OnSubStateChanged.Invoke();
}

const CMoveAgentState* CCharacterState::MoveState() const
{
    // Compares the holder, not the state value, since the same value can also be set through the
    // simple or timed holder, which has no waypoint.
    return &CurrentState() == &_moveState ? &_moveState : nullptr;
}

const SBodyPartHitInfo* CCharacterState::RagdollHit() const
{
    if (const auto* ragdoll = dynamic_cast<const IRagdollAgentState*>(&CurrentState()))
    {
        return &ragdoll->BodyPartHit();
    }
    return nullptr;
}

void CCharacterState::Tick(float deltaTime)
{
    CAgentState::Tick(deltaTime);
    // The base counts down only _timedState, so the knock-down's own holder is counted here.
    if (&CurrentState() == &_ragdollState && CountDown(_ragdollState, deltaTime))
    {
        RaiseStateEnded(true);
        // Set after the end is raised, so it replaces any state a listener chose in response.
        CAgentState::SetState(EAgentState::RecoveringHurt);
    }
}

void CCharacterState::TryInitialAlert()
{
    // DriveWait is not a safe state, so the base would ignore it. This path changes state without
    // raising an end or OnInitialAlerted.
    if (_agentType == EAgentType::TargetKill && State() == EAgentState::DriveWait)
    {
        CAgentState::SetState(EAgentState::AlertDriveWait);
        return;
    }
    CAgentState::TryInitialAlert();
}

void CCharacterState::TryShowAlerted()
{
    if (_cannotBeAlerted || IsSafeState(State()) || _agentType == EAgentType::Driver || !_alertedMarker)
    {
        return;
    }
    _alertedMarker->ShowAlerted();
}

void CCharacterState::EndOfMove()
{
    if (&CurrentState() == &_moveState)
    {
        RaiseStateEnded(true);
    }
}

void CCharacterState::EndOfShoot()
{
    if (State() == EAgentState::AlertShooting || State() == EAgentState::DriveShooting)
    {
        RaiseStateEnded(true);
    }
}

void CCharacterState::EndOfSpecial()
{
    if (State() == EAgentState::Special)
    {
        RaiseStateEnded(true);
    }
}

void CCharacterState::EndOfRecover()
{
    if (State() == EAgentState::RecoveringHurt)
    {
        RaiseStateEnded(true);
    }
}

void CCharacterState::EndOfParalysis()
{
    if (State() != EAgentState::Paralysis)
    {
        return;
    }
    // An ordinary paralysis just ends; a fatal one turns into death below without raising an end.
    if (!_isParalyzeDying)
    {
        RaiseStateEnded(true);
        return;
    }
    _isParalyzeDying = false;
    // The body drops where it stands, without the push of the shot that paralysed it.
    SBodyPartHitInfo hit = _paralyzeDeathHit;
    hit.HitForce = Platform::vec3(0);
    CAgentState::SetState(hit);
}

void CCharacterState::EndOfDisembark()
{
    if (State() != EAgentState::Disembarking && State() != EAgentState::RopeClimb)
    {
        return;
    }
    _initialSubState = EAgentSubState::Normal;
    // Only a crouch is straightened; another posture, such as Hurt, is kept.
    if (_currentSubState == EAgentSubState::Crouch)
    {
        SetSubState(EAgentSubState::Normal);
    }
    RaiseStateEnded(true);
}

void CCharacterState::EndOfRopeClimbEnd()
{
    if (State() == EAgentState::RopeClimbEnd)
    {
        _initialSubState = EAgentSubState::Normal;
        RaiseStateEnded(true);
    }
}

void CCharacterState::EndOfMount(bool success)
{
    const EAgentState state = State();
    // AlertMoving is accepted too, so this can end a walk as well as a mount.
    if (state == EAgentState::AlertMoving || state == EAgentState::Mounting || state == EAgentState::Mounted ||
        state == EAgentState::MountedSpecial)
    {
        RaiseStateEnded(success);
    }
}

void CCharacterState::EndOfParachute()
{
    if (State() == EAgentState::ParachutingEnd)
    {
        RaiseStateEnded(true);
    }
}

void CCharacterState::EnterHurtRagdoll(const SBodyPartHitInfo& hit)
{
    SetState(EAgentState::InitialHurtRagdoll, _gameplayConfig.HurtRagdollTime().RandomValue(), hit);
}

void CCharacterState::ReceivedDamage(const SBodyPartHitInfo& hit)
{
    if (_cannotBeHurt)
    {
        return;
    }
    SetSubState(EAgentSubState::Hurt);
    // Posture turns to Hurt in either case. A hit with force (0, 0, 0) has length 0 and causes no
    // knock-down, and a paralysed agent stays in its paralysis.
    if (glm::length(hit.HitForce) > 0 && State() != EAgentState::Paralysis)
    {
        EnterHurtRagdoll(hit);
    }
}

void CCharacterState::ReceivedKnockback(const SBodyPartHitInfo& hit)
{
    if (_cannotBeHurt || State() == EAgentState::Paralysis)
    {
        return;
    }
    EnterHurtRagdoll(hit);
}

void CCharacterState::EnterParalyzeDying(const SBodyPartHitInfo& hit)
{
    // The hit and the flag are stored before the interruption is announced, so listeners already
    // see IsParalyzeDying as true.
    _paralyzeDeathHit = hit;
    _isParalyzeDying = true;
    SetInterruptedState(EAgentState::Paralysis);
}

void CCharacterState::EndParalyzeDying(const SBodyPartHitInfo& hit)
{
    if (!_isParalyzeDying)
    {
        return;
    }
    // Clearing the flag keeps a later EndOfParalysis from killing again. Unlike there, the hit
    // passed in keeps its force.
    _isParalyzeDying = false;
    CAgentState::SetState(hit);
}

bool CCharacterState::IsParalyzeDeathEligible() const
{
    switch (State())
    {
    case EAgentState::Driving:
    case EAgentState::Disembarking:
    case EAgentState::DriveWait:
    case EAgentState::RopeClimb:
    case EAgentState::RopeClimbEnd:
    case EAgentState::Mounting:
    case EAgentState::Mounted:
    case EAgentState::MountedSpecial:
    case EAgentState::Parachuting:
    case EAgentState::AlertDriveWait:
    case EAgentState::MountedSafe:
    case EAgentState::ParachutingEnd:
    case EAgentState::DriveShooting:
        return false;
    // States not listed above are eligible, so a new state that must not allow this death has to
    // be added to the list.
    default:
        return true;
    }
}

} // namespace Morvik
