/*
 * Drives a gunner through a cycle of states on a weapon mount. The decision taken when a state
 * ends chooses between firing and waiting, while the per-step tick turns the gun and keeps the
 * animated pose in line with it. The two meet in the shared character state and in the mount
 * handler's current mount: a burst starts only when the gun already bears on the target. The seat
 * has to be taken before the first decision, which looks up the mount.
 */
#include "game/actors/abilities/MountedLogicHandler.h"

#include "platform/scene/Object.h"
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/abilities/Shootable.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/movement/AgentAnimator.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/world/points/Mountable.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

namespace
{
constexpr float MountedSpecialTime = 3.0f;
constexpr float AimPause = 0.5f;
constexpr float BurstPause = 3.0f;
} // namespace

CMountedLogicHandler::CMountedLogicHandler(CAgentTargetHandler& targetHandler, CAgentShootHandler& shootHandler,
                                           CAgentMountHandler& mountHandler, CAgentAnimator& animator, CAgentBrainState& brainState,
                                           CCharacterState& state, CCharacterModel& model, Platform::CRef<CWaypoint> spawnPoint)
    : _targetHandler(targetHandler),
      _shootHandler(shootHandler),
      _mountHandler(mountHandler),
      _animator(animator),
      _brainState(brainState),
      _state(state),
      _model(model),
      _spawnPoint(std::move(spawnPoint))
{
}

void CMountedLogicHandler::HandleInitialLogic()
{
    const EAgentState state = _state.State();
    // An agent spawned on a nest's seat takes that seat itself, alerted or not; a vehicle's gunner spawns elsewhere
    // and is seated by its vehicle.
    if ((state == EAgentState::Mounted || state == EAgentState::MountedSafe) && !_mountHandler.CurrentMountable())
    {
        if (auto* mountable = dynamic_cast<IMountable*>(_spawnPoint.Get()))
        {
            _mountHandler.SetMountable(*mountable, false);
        }
    }
    // Mounted goes straight to the firing decision, while any other state, such as MountedSafe,
    // only gets its pose updated.
    if (state == EAgentState::Mounted)
    {
        HandleAlertLogic();
        return;
    }
    UpdateMountAngle();
}

void CMountedLogicHandler::HandleAlertLogic()
{
    IMountable* mountable = _mountHandler.CurrentMountable();
    switch (_state.State())
    {
    case EAgentState::AlertMoving:
        _state.SetState(EAgentState::Mounting);
        if (mountable)
        {
            // As a child of the mount, the model takes on the mount's facing once its local
            // rotation has eased away.
            _model.Object().SetParent(&mountable->MountTransform().Object(), true);
        }
        break;
    case EAgentState::RecoveringHurt:
        if (CWaypoint* waypoint = _brainState.CurrentWaypoint.Get())
        {
            // Returning to AlertMoving starts the boarding again, since the end of that state
            // leads to Mounting.
            _state.SetState(EAgentState::AlertMoving, waypoint->Position(), 1.0f);
        }
        break;
    case EAgentState::Mounting:
    case EAgentState::Mounted:
    {
        auto* shootable = dynamic_cast<IShootable*>(mountable);
        ITargetable* target = _targetHandler.HasValidTarget() ? _targetHandler.CurrentTarget() : nullptr;
        if (target && shootable && shootable->IsLookingAt(target->Transform().Position()))
        {
            _state.SetState(EAgentState::MountedSpecial, MountedSpecialTime);
            _shootHandler.Shoot();
        }
        else
        {
            _state.SetState(EAgentState::Mounted, AimPause);
        }
        break;
    }
    case EAgentState::MountedSpecial:
        // The pause after a burst is 3 seconds, against 0.5 between checks on a target the gun
        // does not bear on yet.
        _state.SetState(EAgentState::Mounted, BurstPause);
        break;
    default:
        break;
    }
}

void CMountedLogicHandler::EaseModelRotation(float deltaTime)
{
    Platform::CTransform& transform = _model.Transform();
    // Each step covers a share of the remaining turn: 0.02 seconds gives 0.1 of it. The clamp
    // makes steps of 0.2 seconds or more land exactly on no rotation instead of overshooting.
    transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), Platform::quat(1, 0, 0, 0), std::clamp(deltaTime * 5.0f, 0.0f, 1.0f)));
}

void CMountedLogicHandler::UpdateMountAngle()
{
    if (auto* shootable = dynamic_cast<IShootable*>(_mountHandler.CurrentMountable()))
    {
        _animator.SetMountedAngle(shootable->ShootingPoint());
    }
}

void CMountedLogicHandler::Tick(float deltaTime)
{
    const EAgentState state = _state.State();
    if (state == EAgentState::Mounting)
    {
        // The gun is not turned during Mounting; only the model is brought into line.
        EaseModelRotation(deltaTime);
        return;
    }
    if (state != EAgentState::Mounted && state != EAgentState::MountedSpecial && state != EAgentState::MountedSafe)
    {
        return;
    }
    EaseModelRotation(deltaTime);
    ITargetable* target = _targetHandler.HasValidTarget() ? _targetHandler.CurrentTarget() : nullptr;
    auto* shootable = dynamic_cast<IShootable*>(_mountHandler.CurrentMountable());
    if (!target)
    {
        UpdateMountAngle();
        return;
    }
    if (!shootable)
    {
        return;
    }
    const Platform::vec3 aim = target->Transform().Position();
    // Must be read before the gun turns, or the change from off target to on target could not be
    // seen below.
    const bool wasLooking = shootable->IsLookingAt(aim);
    shootable->RotateTowards(aim, deltaTime);
    UpdateMountAngle();
    // Only the tick that brings the gun onto the target sets Mounted with the short pause. Testing
    // just the second look would set the state again on every tick spent on target.
    if (!wasLooking && shootable->IsLookingAt(aim))
    {
        _state.SetState(EAgentState::Mounted, AimPause);
    }
}

} // namespace Morvik
