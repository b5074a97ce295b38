/*
 * Attaches an agent's model to a mount and swaps the agent's shooting and alert logic to match.
 * SetModel has to come first, because SetMountable and CreateMountLogic do nothing without a
 * model. Attaching and installing the mounted logic are separate calls, but ClearMountable undoes
 * both, and ForceUnmount and Clear are built on it.
 */
#include "game/actors/abilities/AgentMountHandler.h"

#include "platform/scene/Object.h"
#include "game/actors/abilities/MountedLogicHandler.h"
#include "game/actors/abilities/Shootable.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/movement/AgentAnimator.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/mission/GameplayConfig.h"
#include "game/world/points/Mountable.h"

namespace Morvik
{

CAgentMountHandler::CAgentMountHandler(CAgentTargetHandler& targetHandler, CAgentBrainState& brainState, CAgentShootHandler& shootHandler,
                                       const CGameplayConfig& gameplayConfig, CAgentAnimator& animator, CCharacterState& state,
                                       Platform::CRef<CWaypoint> spawnPoint, CAgent& agent)
    : _targetHandler(targetHandler),
      _brainState(brainState),
      _shootHandler(shootHandler),
      _gameplayConfig(gameplayConfig),
      _animator(animator),
      _state(state),
      _spawnPoint(std::move(spawnPoint)),
      _agent(agent)
{
}

void CAgentMountHandler::SetModel(CCharacterModel& model)
{
    _model = model;
}

// Only overwrites the recorded mount, so an agent changing mounts needs ClearMountable first;
// otherwise the earlier reservation is not cancelled.
void CAgentMountHandler::SetMountable(IMountable& mountable, bool resetTransform)
{
    if (!_model)
    {
        return;
    }
    _currentMountable = mountable;
    Platform::CObject& model = _model->Object();
    model.SetParent(&mountable.MountTransform().Object(), true);
    // With the reset the model snaps to the mount's origin with no rotation of its own.
    if (resetTransform)
    {
        model.Transform().SetLocalPosition(Platform::vec3(0));
        model.Transform().SetLocalRotation(Platform::quat(1, 0, 0, 0));
    }
    if (auto* reservable = dynamic_cast<IReservableMountable*>(&mountable))
    {
        reservable->Reserve(_agent);
    }
    if (auto* shootable = dynamic_cast<IShootable*>(&mountable))
    {
        // Accuracy, damage, force and muzzle come from the mount itself, while shot count, delay
        // and effect come from the gameplay config and are therefore the same for every mount.
        SAgentShootInfo info;
        info.Accuracy = shootable->Accuracy();
        info.Damage = shootable->Damage();
        info.ShootForce = shootable->ShootForce();
        info.ShotCount = _gameplayConfig.MountableShootCount();
        info.ShotDelay = _gameplayConfig.MountableShootDelayInSec();
        info.ShootPoint = Platform::CRef<Platform::CObject>(shootable->ShootingPoint().Object());
        info.ShootVfx = _gameplayConfig.MountableShootVfx();
        info.ShowVfxOnEachShot = true;
        info.ProcessEachShot = true;
        _shootHandler.OverrideShootInfo(info);
    }
}

void CAgentMountHandler::ClearMountable()
{
    // The field is emptied before anything else happens, so a nested or repeated call finds no
    // mount and returns at once.
    const Platform::CRef<IMountable> previous = std::exchange(_currentMountable, nullptr);
    if (!previous.IsSet())
    {
        return;
    }
    if (_model)
    {
        _model->Object().SetParent(nullptr, true);
    }
    // Null when the mount was destroyed under the agent: nothing is left to release, but its shots still go.
    IMountable* mountable = previous.Get();
    if (auto* reservable = dynamic_cast<IReservableMountable*>(mountable))
    {
        reservable->CancelReservation();
    }
    // A destroyed mount can no longer be asked whether it was a gun, so the override is dropped in
    // that case too.
    if (!mountable || dynamic_cast<IShootable*>(mountable))
    {
        _shootHandler.ClearShootInfo();
    }
    _brainState.SetTemporaryAlertLogicHandler(nullptr);
}

// The animation and the state are ended even if the agent was on no mount, because the early
// return in ClearMountable leaves only that method.
void CAgentMountHandler::ForceUnmount()
{
    ClearMountable();
    _animator.StopMount();
    _state.EndOfMount(false);
}

void CAgentMountHandler::CreateMountLogic()
{
    if (!_model)
    {
        return;
    }
    _brainState.SetTemporaryAlertLogicHandler(
        std::make_unique<CMountedLogicHandler>(_targetHandler, _shootHandler, *this, _animator, _brainState, _state, *_model, _spawnPoint));
}

// The mount goes first: ClearMountable needs the model to detach it, and forgetting the model
// earlier would leave it parented to the mount.
void CAgentMountHandler::Clear()
{
    ClearMountable();
    _model.Reset();
}

} // namespace Morvik
