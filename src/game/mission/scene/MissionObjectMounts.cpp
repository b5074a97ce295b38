#include "game/mission/scene/MissionObjectDisabler.h"

namespace Morvik
{

void CMissionObjectDisabler::DisableMountsOutside(CPointsCollection* pointsCollection,
                                                  std::span<const ServerData::EWaypointId> combatPoints)
{
    // SEAM: the reservable mounts of the points collection close here once the mission world has landed.
    (void)pointsCollection;
    (void)combatPoints;
}

} // namespace Morvik
