/*
 * Declares the combat logic that CCharacterBrain::SetBoatLogic installs; it holds only references,
 * so the agent's parts must outlive it.
 */
#pragma once

#include "game/actors/brain/AlertLogic.h"

namespace Morvik
{

class CAgentBrainState;
class CAgentHealth;
class CAgentTargetHandler;
class CCharacterState;
class CGameplayConfig;

/// Crews of boats: wait and shoot from the boat.
class CBoatLogicHandler final : public IAlertLogicHandler
{
public:
    CBoatLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig, CCharacterState& state,
                      CAgentBrainState& brainState, CAgentHealth& health);

    void HandleAlertLogic() override;
    // Nothing to walk on a boat: the cycle in HandleAlertLogic sets only drive states, so a
    // movement step is ignored.
    void MoveToCurrentMovementPoint() override {}

private:
    void Wait();

    CAgentTargetHandler& _targetHandler;
    const CGameplayConfig& _gameplayConfig;
    CCharacterState& _state;
    CAgentBrainState& _brainState;
    CAgentHealth& _health;
};

} // namespace Morvik
