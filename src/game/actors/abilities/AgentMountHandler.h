#pragma once

#include "platform/core/lifetime/Ref.h"

namespace Morvik
{

class CAgent;
class CAgentAnimator;
class CAgentBrainState;
class CAgentShootHandler;
class CAgentTargetHandler;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;
class CWaypoint;
class IMountable;

/// Puts an agent on a weapon mount: parents its model to the mount, takes over the mount's shots and installs the
/// mounted logic; takes it off again when it leaves, dies or the gun is destroyed.
class CAgentMountHandler final
{
public:
    CAgentMountHandler(CAgentTargetHandler& targetHandler, CAgentBrainState& brainState, CAgentShootHandler& shootHandler,
                       const CGameplayConfig& gameplayConfig, CAgentAnimator& animator, CCharacterState& state,
                       Platform::CRef<CWaypoint> spawnPoint, CAgent& agent);

    void SetModel(CCharacterModel& model);
    void SetMountable(IMountable& mountable, bool resetTransform);
    void ClearMountable();
    void ForceUnmount();
    void CreateMountLogic();
    /// The mount the agent is on, while the mount lives: a nest or a vehicle's gun can be destroyed under it.
    IMountable* CurrentMountable() const { return _currentMountable.Get(); }
    /// Leaves any mount and forgets the model.
    void Clear();

private:
    CAgentTargetHandler& _targetHandler;
    CAgentBrainState& _brainState;
    CAgentShootHandler& _shootHandler;
    const CGameplayConfig& _gameplayConfig;
    CAgentAnimator& _animator;
    CCharacterState& _state;
    Platform::CRef<CWaypoint> _spawnPoint;
    CAgent& _agent;
    Platform::CRef<CCharacterModel> _model;
    Platform::CRef<IMountable> _currentMountable;
};

} // namespace Morvik
