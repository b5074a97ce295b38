/*
 * Moves and turns one agent by listening to its state: state changes start or stop the path
 * walker, sub-state changes only reset its top speed, and Tick advances the walker and turns the
 * model. Setup has to run first, because Tick, SetSpeed and OnStateChanged do nothing until it has
 * stored the walker. A walk ends through _onArrived, which OnStateChanged arms and Tick fires
 * once, handing control back to the state through EndOfMove. After Clear, later ticks and state
 * signals find no walker and return early.
 */
#include "game/actors/movement/AgentMovement.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/world/paths/AgentPathWalker.h"

namespace Morvik
{

namespace
{
// Yaw comes from x and z, pitch from the rise against the horizontal length, and roll stays 0. An
// upward direction gives a negative pitch: (1, 0, 0) yields yaw 90 and pitch 0, while (0, 1, 1)
// yields yaw 0 and pitch -45.
Platform::quat LookRotation(Platform::vec3 direction)
{
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    const float pitch = -glm::degrees(std::atan2(direction.y, horizontal));
    return Platform::EulerToQuat(Platform::vec3(pitch, yaw, 0));
}
} // namespace

CAgentMovement::CAgentMovement(CAgentTargetHandler& targetHandler, const ServerData::CCharacterConfig& characterConfig,
                               const CGameplayConfig& gameplayConfig, CAgentHealth& health, OrvaneEngine::IEventBus& eventBus,
                               CCharacterState& state)
    : _targetHandler(targetHandler),
      _characterConfig(characterConfig),
      _health(health),
      _eventBus(eventBus),
      _state(state),
      // Drawn once per agent, in this order, so a seeded run gives every agent the same pace again.
      _runSpeed(gameplayConfig.RunMovementSpeed().RandomValue()),
      _crouchSpeed(gameplayConfig.CrouchMovementSpeed().RandomValue()),
      _hurtSpeed(gameplayConfig.HurtMovementSpeed().RandomValue()),
      _walkSpeed(gameplayConfig.WalkMovementSpeed().RandomValue())
{
}

void CAgentMovement::Setup(CCharacterModel& model, CAgentPathWalker& pathWalker, bool rotateToTarget)
{
    _model = model;
    _pathWalker = &pathWalker;
    _rotateToTarget = rotateToTarget;
    if (rotateToTarget)
    {
        // The agent turns toward its target itself; the walker only moves it.
        _pathWalker->SetRotationSpeed(0);
    }
    _state.OnStateChanged.Subscribe(this, &CAgentMovement::OnStateChanged);
    _state.OnSubStateChanged.Subscribe(this, &CAgentMovement::SetSpeed);
    // The subscriptions report only later changes, so the state the agent is already in is applied
    // by hand here. Both calls need _pathWalker, which is why it is stored first.
    SetSpeed();
    OnStateChanged();
}

void CAgentMovement::Clear()
{
    if (_pathWalker)
    {
        // StopWalker dereferences the walker without a check, so it has to run before the
        // reference is reset below.
        StopWalker();
    }
    _onArrived = nullptr;
    _model.Reset();
    _pathWalker = nullptr;
}

float CAgentMovement::RunSpeed() const
{
    return _characterConfig.OverrideRunSpeed() ? _characterConfig.RunSpeedOverride : _runSpeed;
}

float CAgentMovement::Speed() const
{
    return _pathWalker ? _pathWalker->MaxSpeed() : 0.0f;
}

Platform::vec3 CAgentMovement::MoveDirection() const
{
    if (!_pathWalker)
    {
        return Platform::vec3(0);
    }
    const Platform::vec3 velocity = _pathWalker->Velocity();
    const float length = glm::length(velocity);
    // Dividing by a near-zero length would give NaN or a wild direction, so a standing agent
    // reports a zero vector.
    return length <= 1e-5f ? Platform::vec3(0) : velocity / length;
}

void CAgentMovement::SetSpeed()
{
    if (!_pathWalker)
    {
        return;
    }
    float speed = 0;
    switch (_state.CurrentSubState())
    {
    case EAgentSubState::Hurt:
        speed = _hurtSpeed;
        break;
    case EAgentSubState::Crouch:
        speed = _crouchSpeed;
        break;
    case EAgentSubState::Normal:
        // Walking pace belongs to the safe states, with MountedSafe as the exception that keeps
        // running pace. RunSpeed is used rather than _runSpeed so that a configured override wins
        // over the drawn value.
        speed = CAgentState::IsSafeState(_state.State()) && _state.State() != EAgentState::MountedSafe ? _walkSpeed : RunSpeed();
        break;
    case EAgentSubState::None:
        // With no posture the walker keeps the top speed it had.
        return;
    }
    _pathWalker->SetMaxSpeed(speed);
}

void CAgentMovement::StopWalker()
{
    _pathWalker->SetCanMove(false);
    _pathWalker->SetCanSearch(false);
    _pathWalker->SetStopped(true);
}

void CAgentMovement::OnStateChanged()
{
    if (!_pathWalker)
    {
        return;
    }
    const EAgentState state = _state.State();
    const bool moveState = state == EAgentState::SafeMoving || state == EAgentState::AlertMoving || state == EAgentState::Special;
    if (!moveState)
    {
        // A walk cut short by another state must not report its arrival later, so the callback
        // goes together with the walker's permission to move.
        _onArrived = nullptr;
        StopWalker();
        return;
    }
    const CMoveAgentState* move = _state.MoveState();
    if (!move)
    {
        return;
    }
    SetSpeed();
    _onArrived = [this] { _state.EndOfMove(); };
    _pathWalker->SetCanMove(true);
    _pathWalker->SetCanSearch(true);
    _pathWalker->SetStopped(false);
    // The destination is set before the search is requested, so the new path leads to this
    // waypoint and not to the previous one.
    _pathWalker->SetDestination(move->TargetWaypoint);
    _pathWalker->SearchPath();
}

void CAgentMovement::Tick(float deltaTime)
{
    if (!_model || !_pathWalker)
    {
        return;
    }
    const EAgentState state = _state.State();
    if (state == EAgentState::DriveShooting || state == EAgentState::AlertWaiting)
    {
        // These states return before the walker update and the death zone check below: the agent
        // only turns on the spot.
        RotateTowardsTarget(deltaTime, state == EAgentState::DriveShooting ? ShootRotationDumping : RotationDumping);
        return;
    }
    if (state == EAgentState::DriveWait)
    {
        if (Platform::CObject* seat = _model->Object().Parent())
        {
            RotateTo(seat->Transform().Forward(), deltaTime, ShootRotationDumping);
        }
        return;
    }
    if (IsInDeathZone())
    {
        _health.Kill();
        return;
    }
    _pathWalker->CustomUpdate(deltaTime);
    if (_rotateToTarget)
    {
        // Runs after the walker has moved the agent, so the direction to the target is taken from
        // the new position.
        RotateTowardsTarget(deltaTime, RotationDumping);
    }
    if (_onArrived && _pathWalker->ReachedDestination())
    {
        // The callback is taken out before it is called. If EndOfMove leads straight into another
        // walk, OnStateChanged stores a fresh callback, and clearing the member afterwards would
        // wipe it.
        auto arrived = std::exchange(_onArrived, nullptr);
        arrived();
    }
}

bool CAgentMovement::IsInDeathZone()
{
    if (!_levelHasDeathZone)
    {
        return false;
    }
    try
    {
        auto answer =
            _eventBus.ProcessTask<CGetDeathZoneRequest, CGetDeathZoneResponse>(CGetDeathZoneRequest(_model->Transform().Position()));
        // Most levels keep a zone that kills nobody: one answer says so for the rest of the mission.
        if (answer && !answer->Kills)
        {
            _levelHasDeathZone = false;
        }
        return answer && answer->IsInDeadZone;
    }
    catch (const std::runtime_error&)
    {
        // A level without a death zone answers nothing; it is not asked again.
        _levelHasDeathZone = false;
        return false;
    }
}

void CAgentMovement::RotateTowardsTarget(float deltaTime, float rate)
{
    ITargetable* target = _targetHandler.HasValidTarget() ? _targetHandler.CurrentTarget() : nullptr;
    if (!target)
    {
        return;
    }
    Platform::vec3 direction = target->Transform().Position() - _model->Transform().Position();
    // Dropping the height difference keeps the agent upright: it turns about the vertical axis
    // only, even toward a target above or below.
    direction.y = 0;
    RotateTo(direction, deltaTime, rate);
}

void CAgentMovement::RotateTo(Platform::vec3 direction, float deltaTime, float rate)
{
    if (glm::length(direction) <= 1e-5f)
    {
        return;
    }
    Platform::CTransform& transform = _model->Transform();
    // The share of the remaining turn made this frame. At rate 4 a frame of 0.05 s covers 0.2 of
    // it; a frame of 0.5 s would give 2, and the clamp makes that a full turn instead of an
    // overshoot.
    const float t = std::clamp(deltaTime * rate, 0.0f, 1.0f);
    transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(glm::normalize(direction)), t));
}

} // namespace Morvik
