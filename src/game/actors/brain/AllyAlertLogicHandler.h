#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/BasicAlertLogicHandler.h"

namespace Morvik
{

class CWaypoint;

/// Allies: run to the last waypoint of their route and fight there.
class CAllyAlertLogicHandler final : public CBasicAlertLogicHandler
{
public:
    CAllyAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig, CCharacterState& state,
                           CAgentBrainState& brainState, CAgentHealth& health, Platform::CRef<CWaypoint> lastWaypoint);

protected:
    bool TryHandleMovement() override;

private:
    Platform::CRef<CWaypoint> _lastWaypoint;
};

} // namespace Morvik
