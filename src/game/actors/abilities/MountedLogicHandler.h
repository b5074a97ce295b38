/*
 * Plugs a gunner's behaviour into three brain interfaces: the first decision, the decision after a
 * state has ended and the per-step tick. They keep no progress of their own here and work through
 * the objects referenced below. Those objects must outlive the handler.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/actors/brain/AlertLogic.h"

namespace Morvik
{

class CAgentAnimator;
class CAgentBrainState;
class CAgentMountHandler;
class CAgentShootHandler;
class CAgentTargetHandler;
class CCharacterModel;
class CCharacterState;
class CWaypoint;

/// The logic of an agent on a weapon mount: aim the gun at the target and fire bursts, with pauses between them.
class CMountedLogicHandler final : public IAlertLogicHandler, public IInitialLogicHandler, public IAgentTickable
{
public:
    CMountedLogicHandler(CAgentTargetHandler& targetHandler, CAgentShootHandler& shootHandler, CAgentMountHandler& mountHandler,
                         CAgentAnimator& animator, CAgentBrainState& brainState, CCharacterState& state, CCharacterModel& model,
                         Platform::CRef<CWaypoint> spawnPoint);

    void HandleAlertLogic() override;
    // Does nothing, as a gunner on a mount does not follow the route.
    void MoveToCurrentMovementPoint() override {}
    void HandleInitialLogic() override;
    void Tick(float deltaTime) override;

private:
    void UpdateMountAngle();
    void EaseModelRotation(float deltaTime);

    CAgentTargetHandler& _targetHandler;
    CAgentShootHandler& _shootHandler;
    CAgentMountHandler& _mountHandler;
    CAgentAnimator& _animator;
    CAgentBrainState& _brainState;
    CCharacterState& _state;
    CCharacterModel& _model;
    // Read only by the first decision, to find a seat the agent spawned on; null or a plain
    // waypoint leaves the current mount as it is.
    Platform::CRef<CWaypoint> _spawnPoint;
};

} // namespace Morvik
