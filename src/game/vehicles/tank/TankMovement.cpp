/*
 * Turns a route of waypoints into straight segments and hands them out one at a time. SetupPath
 * makes one segment per waypoint, so a segment and the waypoint it ends at share an index, and
 * finds where a loop resumes. GetNextMovePath then advances the index, jumps back to the loop
 * start or reports the end with an empty result.
 */
#include "game/vehicles/tank/TankMovement.h"

#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleState.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>

namespace Morvik
{

void CTankMovement::SetupPath()
{
    _movementPaths.clear();
    _currentPathIndex = 0;
    _loopStartIndex = -1;
    const std::vector<Platform::CRef<CWaypoint>>& route = MovementPath();
    if (route.empty())
    {
        SetCurrentPath(std::nullopt);
        return;
    }
    // A last waypoint met before closes a loop: the route goes on from the segment after its earlier visit.
    for (std::size_t i = route.size() - 1; i-- > 0;)
    {
        if (route[i]->WaypointId() == route.back()->WaypointId())
        {
            // For the waypoints A, B, C, B the last one matches index 1, so the loop starts at 2,
            // the segment from B to C. The search runs backwards, so the latest earlier visit
            // wins.
            _loopStartIndex = static_cast<int>(i) + 1;
            break;
        }
    }
    // The first segment starts where the model stands now, so the model must be in place before
    // the path is set up.
    Platform::vec3 from = Model().Transform().Position();
    for (const Platform::CRef<CWaypoint>& waypoint : route)
    {
        const auto wait = std::ranges::find_if(WaitPoints(), [&waypoint](const ServerData::CWaitPoint& point)
                                               { return point.WaypointId == waypoint->WaypointId(); });
        CMovePath segment;
        segment.MovePoints = {from, waypoint->Transform().Position()};
        segment.WaitTime = wait != WaitPoints().end() ? wait->WaitTimeInSeconds : 0.0f;
        segment.DoSpecial = waypoint->IsDisembarkPoint();
        segment.SlowToPoint = true;
        _movementPaths.push_back(std::move(segment));
        from = waypoint->Transform().Position();
    }
    SetCurrentPath(_movementPaths.front());
}

bool CTankMovement::IsLastPath() const
{
    return _loopStartIndex < 0 && _currentPathIndex + 1 >= static_cast<int>(_movementPaths.size());
}

std::optional<CVehicleMovement::CMovePath> CTankMovement::GetNextMovePath()
{
    if (_currentPathIndex + 1 < static_cast<int>(_movementPaths.size()))
    {
        ++_currentPathIndex;
    }
    else if (_loopStartIndex >= 0)
    {
        _currentPathIndex = _loopStartIndex;
    }
    else
    {
        // The index stays on the last segment, so asking again gives the same empty answer.
        return std::nullopt;
    }
    return _movementPaths[static_cast<std::size_t>(_currentPathIndex)];
}

void CTankMovement::DoSpecial()
{
    State().Combat();
}

} // namespace Morvik
