#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/random/RangeValues.h"
#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/AlertLogic.h"

namespace Morvik
{

class CAgentBrain;
class CAgentBrainState;
class CAgentHealth;
class CAgentTargetHandler;
class CCharacterState;
class CGameplayConfig;

/// The combat cycle that enemies and allies share: move to a point, then wait and shoot there in bouts.
class CBasicAlertLogicHandler : public IAlertLogicHandler
{
public:
    CBasicAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig, CCharacterState& state,
                            CAgentBrainState& brainState, CAgentHealth& health);

    void HandleAlertLogic() override;
    void MoveToCurrentMovementPoint() override;

    /// The brain whose route the agent follows while it patrols.
    void SetBrain(const CAgentBrain& brain) { _brain = &brain; }

protected:
    /// Starts a walk to a new point when the role wants one; true when it did (or decided to wait instead).
    virtual bool TryHandleMovement() = 0;
    void Wait();
    /// Walks to the current waypoint.
    void WalkToCurrentWaypoint();
    float RandomMoveFactor() const { return _moveAnimationRange.RandomValue(); }
    /// Hurt when hurt, else the sub-state the agent started with.
    void SetMovingSubState();

    OrvaneEngine::RangedFloat _moveAnimationRange{0.95f, 1.05f};
    CAgentTargetHandler& _targetHandler;
    const CGameplayConfig& _gameplayConfig;
    CCharacterState& _state;
    CAgentBrainState& _brainState;
    CAgentHealth& _health;
    Platform::CRef<const CAgentBrain> _brain;
    int _currentShotCount = 0;
    int _totalShotCount = 0;
};

} // namespace Morvik
