/*
 * Steps an agent along its scripted route and decides what happens at the end of it. The position
 * is an index in the shared brain state, empty when no route is followed. Derived classes do the
 * actual walking and resting.
 */
#include "game/actors/brain/AgentBrain.h"

#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/states/AgentState.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CAgentBrain::CAgentBrain(CAgentBrainState& brainState, CAgentState& state, std::vector<Platform::CRef<CWaypoint>> scriptedMovement)
    : _brainState(brainState), _state(state), _scriptedMovement(std::move(scriptedMovement))
{
}

CWaypoint* CAgentBrain::CurrentRouteWaypoint() const
{
    const auto& movement = _brainState.CurrentMovement;
    if (!movement || *movement < 0 || *movement >= static_cast<int>(_scriptedMovement.size()))
    {
        return nullptr;
    }
    return _scriptedMovement[static_cast<std::size_t>(*movement)].Get();
}

void CAgentBrain::NextMovementStep()
{
    const int count = static_cast<int>(_scriptedMovement.size());
    // A patrol that wraps round comes back here at most once per call: a route of two or more points always has a
    // next leg after the wrap.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        auto& movement = _brainState.CurrentMovement;
        // A walk that was cut short is taken up again towards the same waypoint; stepping on would
        // skip it.
        if (movement && _brainState.InterruptedState == EAgentState::AlertMoving && *movement >= 0)
        {
            MoveToCurrentMovementPoint();
            return;
        }
        if (movement && *movement + 1 < count)
        {
            ++*movement;
            MoveToCurrentMovementPoint();
            return;
        }
        movement.reset();
        // Only a Safe agent patrols in a loop; in any other state the route ends here with the
        // index empty.
        if (_state.State() != EAgentState::Safe)
        {
            return;
        }
        if (count == 1)
        {
            RestForGood();
            return;
        }
        if (count == 0)
        {
            return;
        }
        // With three points, index 2 has no next one: the index becomes -1 here and the second
        // attempt raises it to 0, so the patrol starts over.
        movement = -1;
    }
}

} // namespace Morvik
