/*
 * Chooses which combat logic is in force and hands used waypoints back to their handler. A
 * temporary logic overrides the default one for as long as it is set; setting null brings the
 * default back. The default must therefore be set before the current logic is asked for without a
 * temporary one, or the request throws.
 */
#include "game/actors/brain/AgentBrainState.h"

#include "game/actors/brain/AlertLogic.h"
#include "game/world/points/Mountable.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CAgentBrainState::CAgentBrainState(CPointHandler& pointHandler, ServerData::EWaypointId spawnPoint)
    : _pointHandler(pointHandler), _spawnPoint(spawnPoint)
{
}

IAlertLogicHandler& CAgentBrainState::CurrentAlertLogicHandler() const
{
    if (_temporaryLogic)
    {
        return *_temporaryLogic;
    }
    if (!_defaultLogic)
    {
        throw std::logic_error("an agent's brain runs its combat logic before one was chosen");
    }
    return *_defaultLogic;
}

void CAgentBrainState::SetDefaultAlertLogicHandler(std::unique_ptr<IAlertLogicHandler> logic)
{
    // The old default is destroyed at once, unlike a replaced temporary logic, so a default logic
    // must not replace itself while it runs.
    _defaultLogic = std::move(logic);
}

void CAgentBrainState::SetTemporaryAlertLogicHandler(std::unique_ptr<IAlertLogicHandler> logic)
{
    // The logic being replaced may be the caller (a mounted gunner leaving its gun), so it lives one change longer.
    _retiredLogic = std::move(_temporaryLogic);
    _temporaryLogic = std::move(logic);
}

void CAgentBrainState::CleanCurrentWaypoint()
{
    CWaypoint* waypoint = CurrentWaypoint.Get();
    if (!waypoint)
    {
        CurrentWaypoint.Reset();
        return;
    }
    if (auto* reservable = dynamic_cast<IReservableMountable*>(waypoint); reservable && reservable->IsReserved())
    {
        return;
    }
    // Copied before the reset below, which would lose the point.
    PrevWaypoint = CurrentWaypoint;
    _pointHandler.ReturnPoint(CurrentWaypoint);
    CurrentWaypoint.Reset();
}

} // namespace Morvik
