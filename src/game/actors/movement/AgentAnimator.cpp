/*
 * Drives the character animator from the agent's state machine and feeds the ends of animations
 * back into it. State and sub-state events set flags and start clips, whose callbacks fire shots
 * or tell the state that shooting, mounting, recovery and similar phases are over. Tick separately
 * turns movement relative to the target into a walk direction. Setup must run before any of this;
 * after Clear the animator reference is empty and the event handlers do nothing.
 */
#include "game/actors/movement/AgentAnimator.h"

#include "engine/events/EventBus.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/movement/AgentMovement.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterAnimator.h"
#include "game/characters/CharacterModel.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/targets/MissionTarget.h"

namespace Morvik
{

CAgentAnimator::CAgentAnimator(const CCharacterModelConfig& modelConfig, CAgentTargetHandler& targetHandler,
                               CAgentShootHandler& shootHandler, CAgentSkillHandler& skillHandler, CAgentMovement& movement,
                               CGameTime& gameTime, OrvaneEngine::IEventBus& eventBus, CCharacterState& state)
    : _modelConfig(modelConfig),
      _targetHandler(targetHandler),
      _shootHandler(shootHandler),
      _skillHandler(skillHandler),
      _movement(movement),
      _gameTime(gameTime),
      _eventBus(eventBus),
      _state(state)
{
}

CAgentAnimator::~CAgentAnimator() = default;

void CAgentAnimator::Setup(CCharacterModel& model, bool rotateToPlayer)
{
    _animator = &model.Animator();
    _rotateToPlayer = rotateToPlayer;
    // The handlers react only to changes, so the present sub-state is applied by hand here, as
    // ApplyInitialState does for the state.
    OnSubStateChanged();
    _state.OnStateChanged.Subscribe(this, &CAgentAnimator::OnStateChanged);
    _state.OnStateEnded.Subscribe(this, &CAgentAnimator::OnStateEnded);
    _state.OnSubStateChanged.Subscribe(this, &CAgentAnimator::OnSubStateChanged);
    // A fresh scope replaces the one from an earlier Setup, so that time-scale subscription ends
    // with it.
    _timeScale = std::make_unique<CScope>();
    _eventBus.Subscribe<CGameTimeScaleChangedSignal>(*_timeScale,
                                                     [this](const CGameTimeScaleChangedSignal& signal) { OnTimeScaleChanged(signal); });
    _animator->Setup();
    ApplyInitialState();
    // The signal reports only later changes, so an agent set up during slow motion must read the
    // current scale itself.
    _animator->SetAnimationSpeed(_gameTime.GameTimeScale());
}

// The state subscriptions are not dropped here; their handlers stop at the empty animator
// reference instead.
void CAgentAnimator::Clear()
{
    _timeScale.reset();
    _animator = nullptr;
}

void CAgentAnimator::OnTimeScaleChanged(const CGameTimeScaleChangedSignal& signal)
{
    if (_animator)
    {
        _animator->SetAnimationSpeed(signal.NewTimeScale);
    }
}

void CAgentAnimator::ApplyInitialState()
{
    const EAgentState state = _state.State();
    _animator->SetDriving(state == EAgentState::Driving);
    _animator->SetSitting(state == EAgentState::DriveWait);
    if (state == EAgentState::Mounted || state == EAgentState::MountedSafe)
    {
        // No callback, since the agent is already mounted: passing one would report the end of a
        // mounting that never ran.
        _animator->Mount(nullptr);
    }
    if (state == EAgentState::Parachuting)
    {
        _animator->Parachute();
    }
    else
    {
        _animator->StopParachute(nullptr);
    }
}

void CAgentAnimator::OnSubStateChanged()
{
    if (!_animator)
    {
        return;
    }
    switch (_state.CurrentSubState())
    {
    case EAgentSubState::Hurt:
        _animator->SetIsHurt(true);
        _animator->SetIsCrouching(false);
        _animator->SetMaxRandomVariantCount(HurtVariantCount);
        break;
    case EAgentSubState::Crouch:
        _animator->SetIsHurt(false);
        _animator->SetIsCrouching(true);
        _animator->SetMaxRandomVariantCount(CrouchVariantCount);
        break;
    case EAgentSubState::Normal:
        _animator->SetIsHurt(false);
        _animator->SetIsCrouching(false);
        _animator->SetMaxRandomVariantCount(IdleVariantCount);
        break;
    // Leaves the flags and variant count of the previous sub-state in place.
    case EAgentSubState::None:
        break;
    }
}

void CAgentAnimator::OnStateChanged()
{
    if (!_animator)
    {
        return;
    }
    const EAgentState state = _state.State();
    // Everything but the two safe states counts as combat, including driving and being dead.
    _animator->SetInCombat(state != EAgentState::Safe && state != EAgentState::SafeMoving);
    _animator->SetAlerted(state == EAgentState::InitialAlert || state == EAgentState::AlertDriveWait);
    _animator->SetDriving(state == EAgentState::Driving);
    _animator->SetSitting(state == EAgentState::DriveWait || state == EAgentState::DriveShooting);
    switch (state)
    {
    case EAgentState::Safe:
    case EAgentState::InitialAlert:
    case EAgentState::AlertWaiting:
        _animator->StopRun();
        break;
    case EAgentState::SafeMoving:
    case EAgentState::AlertMoving:
    case EAgentState::Disembarking:
    {
        const CMoveAgentState* move = _state.MoveState();
        // Falls back to normal run speed when the state has no move data.
        _animator->Run(move ? move->MoveAnimationCoef : 1.0f);
        break;
    }
    case EAgentState::AlertShooting:
    case EAgentState::DriveShooting:
        _shootHandler.StartOfShoot();
        // Reset before the clip starts, because OnShoot and ShootAnimationEnd both judge the clip
        // by this count.
        _shotCount = 0;
        _animator->Shoot([this] { OnShoot(); }, [this] { ShootAnimationEnd(); });
        _animator->StopRun();
        break;
    case EAgentState::InitialHurtRagdoll:
    case EAgentState::Dead:
        // The ragdoll handler acts on these same two states, so the animator must stop posing the
        // body. The stops below also clear whatever was playing, so that it does not resume on
        // recovery.
        _animator->DisableAnimator();
        _animator->StopMount();
        _animator->StopShoot();
        _animator->StopRun();
        _animator->StopParachute(nullptr);
        break;
    case EAgentState::RecoveringHurt:
        // The state waits for this callback to leave recovery.
        _animator->Recover([this] { _state.EndOfRecover(); });
        _animator->StopRun();
        break;
    case EAgentState::Special:
        if (_skillHandler.ShootOnSpecial())
        {
            _shootHandler.StartOfShoot();
            // These shots go straight to the shoot handler and do not touch _shotCount; the second
            // callback ends the special. Running is not stopped in this variant.
            _animator->SetSpecial([this] { _shootHandler.Shoot(); }, [this] { _state.EndOfSpecial(); });
        }
        else
        {
            _animator->SetSpecial([this] { _state.EndOfSpecial(); });
            _animator->StopRun();
        }
        break;
    case EAgentState::RopeClimb:
        _animator->SetRopeClimb();
        break;
    case EAgentState::Paralysis:
        _animator->StopMount();
        _animator->StopShoot();
        _animator->StopRun();
        // The end of the clip, and not a timer here, reports that paralysis is over.
        _animator->Paralysis([this] { _state.EndOfParalysis(); });
        break;
    case EAgentState::Mounting:
        _animator->Mount([this] { MountAnimationEnd(); });
        break;
    case EAgentState::Mounted:
        _animator->StopShoot();
        break;
    case EAgentState::MountedSpecial:
        // Plays the shooting clip for its looks only: with no callbacks it fires no shots and ends
        // no state from here.
        _animator->Shoot(nullptr, nullptr);
        break;
    case EAgentState::ParachutingEnd:
        _animator->StopParachute([this] { _state.EndOfParachute(); });
        break;
    default:
        break;
    }
}

void CAgentAnimator::OnStateEnded(bool success)
{
    // Only a climb that succeeded goes on to the climb-end clip. The state is switched first, so
    // that when the clip's callback reports the end, the state is already the one being ended.
    if (_animator && success && _state.State() == EAgentState::RopeClimb)
    {
        _state.SetState(EAgentState::RopeClimbEnd);
        _animator->SetRopeClimbEnd([this] { _state.EndOfRopeClimbEnd(); });
    }
}

// Called by the clip for each shot. With a ShootAnimationCount of 3, the first three calls fire
// and a fourth is ignored.
void CAgentAnimator::OnShoot()
{
    if (!_animator || _shotCount >= _modelConfig.ShootAnimationCount)
    {
        return;
    }
    ++_shotCount;
    _shootHandler.Shoot();
}

void CAgentAnimator::ShootAnimationEnd()
{
    // The clip is left only here, at its end, once all its shots are out: were it stopped at the last shot, it
    // would fade out before reaching its end and the shooting would never be over.
    if (_animator && _shotCount >= _modelConfig.ShootAnimationCount)
    {
        _animator->StopShoot();
        _state.EndOfShoot();
    }
}

void CAgentAnimator::MountAnimationEnd()
{
    _state.EndOfMount(true);
}

// Without a valid target the last angle is kept.
void CAgentAnimator::SetMountedAngle(const Platform::CTransform& mountTransform)
{
    if (!_animator || !_targetHandler.HasValidTarget())
    {
        return;
    }
    const Platform::vec3 forward = glm::normalize(mountTransform.Forward());
    // Maps the upward tilt of the mount to 0 to 1: a forward.y of 0.2 gives 0.5, 0.4 or more gives
    // 1, and aiming level or downward gives 0.
    _animator->SetMountAngle(std::clamp(forward.y / 0.4f, 0.0f, 1.0f));
}

void CAgentAnimator::StopMount()
{
    if (_animator)
    {
        _animator->StopMount();
    }
}

// Gives the animator the angle between facing the target and moving, so legs can step sideways or
// backward while the agent faces its target.
void CAgentAnimator::Tick(float /*deltaTime*/)
{
    if (!_animator || !_rotateToPlayer || _state.State() == EAgentState::AlertWaiting || _state.State() == EAgentState::Dead)
    {
        return;
    }
    ITargetable* target = _targetHandler.HasValidTarget() ? _targetHandler.CurrentTarget() : nullptr;
    if (!target)
    {
        return;
    }
    Platform::vec3 toTarget = target->Transform().Position() - _animator->Transform().Position();
    Platform::vec3 move = _movement.MoveDirection();
    // Height is dropped so that slopes or a target on another level do not affect the angle.
    toTarget.y = 0;
    move.y = 0;
    // Normalising a vector of zero length would divide by zero. An agent that stands still, or is
    // level with its target's position, keeps its last walk direction.
    if (glm::length(toTarget) <= 1e-5f || glm::length(move) <= 1e-5f)
    {
        return;
    }
    toTarget = glm::normalize(toTarget);
    move = glm::normalize(move);
    // Signed about world up; left-handed, so a turn from +Z toward +X is positive.
    float angle = glm::degrees(std::atan2(toTarget.z * move.x - toTarget.x * move.z, glm::dot(toTarget, move)));
    // Brings the range from -180 to 180 into 0 to 360. With the target toward +Z, moving toward -X
    // gives -90, which becomes 270; moving toward +X stays 90.
    if (angle < 0)
    {
        angle += 360;
    }
    _animator->SetWalkDirection(angle);
}

} // namespace Morvik
