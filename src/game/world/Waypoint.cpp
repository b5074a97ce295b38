/*
 * Sorts waypoint ids into spawn and combat points by numeric range and picks a gizmo colour by
 * finer ranges. The mission content check relies on the spawn ranges to decide which spawns must
 * lie in a group.
 */
#include "game/world/Waypoint.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

REGISTER_COMPONENT(CWaypoint);

Platform::vec3 CWaypoint::Position() const
{
    return Transform().Position();
}

bool CWaypoint::IsSpawnPointId(ServerData::EWaypointId id)
{
    const int value = static_cast<int>(id);
    // Both ends of a range count: 100 is a spawn id, 101 is not.
    return (value >= 1 && value <= 100) || (value >= 1001 && value <= 1010) || (value >= 1100 && value <= 1199) || value >= 1300;
}

bool CWaypoint::IsCombatPointId(ServerData::EWaypointId id)
{
    const int value = static_cast<int>(id);
    // Ids from 1300 up pass this test and the spawn test alike; 1200 to 1299 are combat points
    // only.
    return (value >= 201 && value <= 400) || (value >= 1011 && value <= 1099) || value >= 1200;
}

Platform::vec4 CWaypoint::GizmoColor(ServerData::EWaypointId id)
{
    const int v = static_cast<int>(id);
    auto in = [v](int first, int last) { return v >= first && v <= last; };
    if (in(1, 100) || in(1001, 1010) || in(1100, 1199))
    {
        return {0, 0, 1, 1};
    }
    if (in(101, 200))
    {
        return {1, 0.6f, 0, 1};
    }
    if (in(201, 300))
    {
        return {1, 0, 0, 1};
    }
    if (in(301, 400) || in(751, 800) || in(1011, 1099))
    {
        return {1, 0, 1, 1};
    }
    if (in(401, 500))
    {
        return {1, 0.92156863f, 0.015686275f, 1};
    }
    if (in(501, 600))
    {
        return {0, 1, 1, 1};
    }
    if (in(601, 700))
    {
        return {0, 1, 0, 1};
    }
    if (in(701, 750))
    {
        return {0, 0.65f, 0.35f, 1};
    }
    if (in(801, 1000))
    {
        return {0.25f, 0, 0.5f, 1};
    }
    if (in(1200, 1299))
    {
        return {0.5f, 0.5f, 0.5f, 1};
    }
    if (v >= 1300)
    {
        return {0.3921569f, 0.5843138f, 0.9294118f, 1};
    }
    // The ranges above cover every positive id, so white marks zero or a negative one.
    return {1, 1, 1, 1};
}

} // namespace Morvik
