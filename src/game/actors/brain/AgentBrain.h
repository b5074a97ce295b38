#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <vector>

namespace Morvik
{

class CAgentBrainState;
class CAgentState;
class CWaypoint;

/// The part of the brain that agents and drones share: following the scripted route.
class CAgentBrain : public Platform::CLifetimeOwner
{
public:
    CAgentBrain(CAgentBrainState& brainState, CAgentState& state, std::vector<Platform::CRef<CWaypoint>> scriptedMovement);
    virtual ~CAgentBrain() = default;

    CAgentBrainState& BrainState() const { return _brainState; }
    const std::vector<Platform::CRef<CWaypoint>>& ScriptedMovement() const { return _scriptedMovement; }
    /// Takes the route one step on, or ends it; see the definition.
    void NextMovementStep();
    /// The route waypoint being walked to, or null.
    CWaypoint* CurrentRouteWaypoint() const;

protected:
    virtual void MoveToCurrentMovementPoint() = 0;
    /// Safe for good at the end of a one-point route.
    virtual void RestForGood() = 0;

    CAgentBrainState& _brainState;
    CAgentState& _state;
    std::vector<Platform::CRef<CWaypoint>> _scriptedMovement;
};

} // namespace Morvik
