#pragma once

#include "engine/random/RangeValues.h"
#include "game/actors/brain/AlertLogic.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CAgentBrain;
class CCharacterState;

/// Runaways: flee along the route and fail the mission once they reach its end. Anything that stops them on the
/// way (an alert, a knock-down, a paralysis) only holds them up: afterwards they take the route up where they left it.
class CRunawayLogicHandler final : public IAlertLogicHandler
{
public:
    CRunawayLogicHandler(CCharacterState& state, CAgentBrain& brain, OrvaneEngine::IEventBus& eventBus);

    void HandleAlertLogic() override;
    void MoveToCurrentMovementPoint() override;

private:
    bool ReachedRouteEnd() const;
    void ResumeRoute();

    OrvaneEngine::RangedFloat _moveAnimationRange{0.95f, 1.05f};
    CCharacterState& _state;
    CAgentBrain& _brain;
    OrvaneEngine::IEventBus& _eventBus;
    /// The route index of the leg walked last; -1 before the first.
    int _legIndex = -1;
    bool _escaped = false;
};

} // namespace Morvik
