#pragma once

#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/BasicAlertLogicHandler.h"

namespace Morvik
{

class CAgentMountHandler;
class CCharacterModel;
class CPointHandler;

/// Enemies: pick a free combat point of their group near them, take weapon mounts, and fight there.
class CEnemyAlertLogicHandler final : public CBasicAlertLogicHandler
{
public:
    CEnemyAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig, CCharacterState& state,
                            CAgentBrainState& brainState, CAgentHealth& health, CAgentMountHandler& mountHandler, CCharacterModel& model,
                            CPointHandler& pointHandler);

protected:
    bool TryHandleMovement() override;

private:
    CAgentMountHandler& _mountHandler;
    CCharacterModel& _model;
    CPointHandler& _pointHandler;
};

} // namespace Morvik
