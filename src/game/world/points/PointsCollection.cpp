/*
 * Answers CGetPointsRequest on the event bus with a reference to this collection, which gathers
 * its waypoints when they are first read.
 */
#include "game/world/points/PointsCollection.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

REGISTER_COMPONENT(CPointsCollection);

void CPointsCollection::Initialize()
{
    _eventBus->AddTaskHandler<CGetPointsRequest, CGetPointsResponse>(
        [this](const CGetPointsRequest&) { return CGetPointsResponse(Platform::CRef<CPointsCollection>(this)); });
}

const std::vector<CWaypoint*>& CPointsCollection::Points()
{
    // The list is not gathered again, so waypoints added or activated after the first read are
    // missing from it.
    if (!_points)
    {
        _points = Object().GetComponentsInChildren<CWaypoint>(false);
    }
    return *_points;
}

} // namespace Morvik
