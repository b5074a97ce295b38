#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/mission/targets/MissionTarget.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CAgentState;
class CMissionTargetCollection;

/// Spreads alarm between neighbours: an unaware agent near an alerted one becomes alerted too. The body parts of the
/// agent's model keep it by reference, as the model may outlive the agent.
class CAgentAlerter final : public Platform::CLifetimeOwner, public IAlerter
{
public:
    static constexpr int TickCountToCheck = 10;

    CAgentAlerter(CAgentState& state, CMissionTargetCollection& targets, float checkDistance);

    void Setup(Platform::CRef<Platform::CObject> modelTransform) { _modelTransform = modelTransform; }
    /// Forgets the model once the agent lets it go; a cleared alerter checks nothing.
    void Clear() { _modelTransform.Reset(); }
    void Tick();
    void TryAlert() override;
    bool IsSafe() const override;

private:
    CAgentState& _state;
    CMissionTargetCollection& _targets;
    float _checkDistance;
    Platform::CRef<Platform::CObject> _modelTransform;
    int _tickCount = 0;
};

} // namespace Morvik
