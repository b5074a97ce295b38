/*
 * Keeps an agent's target choice tied to what the agent is doing. The target itself lives in the
 * owned entity handler, to which queries, refreshes and explicit assignments are forwarded; Tick
 * adds the state check.
 */
#include "game/actors/shooting/AgentTargetHandler.h"

#include "game/actors/states/AgentState.h"
#include "game/mission/targets/EntityTargetHandler.h"
#include "game/mission/targets/MissionTarget.h"

namespace Morvik
{

CAgentTargetHandler::CAgentTargetHandler(CTargetsHandler& targetsHandler, CAgentState& state, bool isEnemy)
    : _entityTargetHandler(std::make_unique<CEntityTargetHandler>(targetsHandler, isEnemy)), _state(state)
{
}

// Defined here, where CEntityTargetHandler is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CAgentTargetHandler::~CAgentTargetHandler() = default;

void CAgentTargetHandler::Tick()
{
    switch (_state.State())
    {
    case EAgentState::AlertWaiting:
    case EAgentState::Driving:
    case EAgentState::Mounting:
    case EAgentState::Mounted:
    case EAgentState::MountedSpecial:
        // A valid target is never swapped here. In states outside this list a lost target stays
        // lost until a caller refreshes or sets one.
        if (!HasValidTarget())
        {
            TryRefreshTarget();
        }
        break;
    default:
        break;
    }
}

bool CAgentTargetHandler::HasValidTarget() const
{
    return _entityTargetHandler->HasValidTarget();
}

void CAgentTargetHandler::TryRefreshTarget()
{
    _entityTargetHandler->TryRefreshTarget();
}

ITargetable* CAgentTargetHandler::CurrentTarget() const
{
    return _entityTargetHandler->CurrentTarget().Get();
}

void CAgentTargetHandler::SetCurrentTarget(Platform::CRef<ITargetable> target)
{
    _entityTargetHandler->SetCurrentTarget(std::move(target));
}

} // namespace Morvik
