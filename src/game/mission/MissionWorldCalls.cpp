/*
 * Carries out the steps by which the start handler, the starter and the object disabler reach
 * points, player rotation, path graph, pools and mounts. Apart from PlayerStandingPoint, which
 * reads through a reference, the methods test a pointer first and do nothing when it is null.
 */
#include "game/messages/GameplayRequests.h"
#include "game/messages/LoadingRequests.h"
#include "game/mission/MissionStartHandler.h"
#include "game/mission/MissionStarter.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/modes/GameModeData.h"
#include "game/pools/SnipePooledCollectionsLoader.h"
#include "game/world/MountPoint.h"
#include "game/world/PathGraph.h"
#include "game/world/PathGraphData.h"
#include "game/world/PlayerPoint.h"
#include "game/world/PlayerRotation.h"
#include "game/world/PointHandler.h"
#include "game/world/PointsCollection.h"
#include "platform/scene/Transform.h"

#include <algorithm>

// The mission spine's calls into the mission world (points, player look, path graph, mounts, pools), in one place.

namespace Morvik
{

void CMissionStartHandler::SetupPoints(const CMissionStartRequest& request)
{
    if (_pointHandler)
    {
        _pointHandler->Setup(*request.PointsCollection, *request.VariantConfig, *request.PathGraphData);
    }
}

void CMissionStartHandler::SetupPlayerRotation(const CMissionStartRequest& request)
{
    if (_playerRotation)
    {
        _playerRotation->SetPlayerPoint(*request.PlayerPoint);
    }
}

Platform::vec3 CMissionStarter::PlayerStandingPoint() const
{
    return _playerPoint.InitialRotationTransform().Position();
}

// Shifts the active graph by the same offset RecenterMap gives the root, so that the two stay
// aligned.
void CMissionStarter::MovePathGraph(Platform::vec3 offset)
{
    if (CPathGraph* graph = CPathGraph::Active())
    {
        graph->MoveCenter(offset);
    }
}

void CMissionStarter::ScanPathGraph()
{
    if (CPathGraph* graph = CPathGraph::Active())
    {
        graph->Scan();
    }
}

// The mode is taken by value so that the coroutine shares ownership of it while the load is
// suspended.
Platform::CTask<> CMissionStarter::WarmPools(std::shared_ptr<CGamePlayMode> mode, Platform::CCancellationToken)
{
    if (_pooledCollectionsLoader)
    {
        co_await _pooledCollectionsLoader->TryLoad(*mode);
    }
}

void CMissionObjectDisabler::DisableMountsOutside(CPointsCollection* pointsCollection,
                                                  std::span<const ServerData::EWaypointId> combatPoints)
{
    if (!pointsCollection)
    {
        return;
    }
    for (CWaypoint* waypoint : pointsCollection->Points())
    {
        // A waypoint that is not mountable gives null here and is left as it is.
        auto* mount = dynamic_cast<IReservableMountable*>(waypoint);
        // With combat points 4 and 7, a mount at 4 stays and one at 9 is disabled; an empty list
        // disables every mount. Nothing is enabled again here.
        if (mount && std::ranges::find(combatPoints, waypoint->WaypointId()) == combatPoints.end())
        {
            mount->Disable();
        }
    }
}

} // namespace Morvik
