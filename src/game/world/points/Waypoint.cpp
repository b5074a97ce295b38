/*
 * Reads a waypoint's position from its transform and classifies ids by number range.
 */
#include "game/world/points/Waypoint.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

REGISTER_COMPONENT(CWaypoint);

Platform::vec3 CWaypoint::Position() const
{
    return Transform().Position();
}

// The range from 1001 ends at 1010 because cover points follow: 1010 is a spawn point, 1011 is
// not.
bool CWaypoint::IsSpawnPointId(ServerData::EWaypointId id)
{
    const int value = static_cast<int>(id);
    return (value >= 1 && value <= 100) || (value >= 1001 && value <= 1010) || (value >= 1100 && value <= 1199) || value >= 1300;
}

bool CWaypoint::IsCombatPointId(ServerData::EWaypointId id)
{
    const int value = static_cast<int>(id);
    return (value >= 201 && value <= 400) || (value >= 1011 && value <= 1099) || value >= 1200;
}

} // namespace Morvik
