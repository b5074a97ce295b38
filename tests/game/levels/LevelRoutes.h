#pragma once

// What a level must give the routes of its missions' spawns: walkable legs, ground or water under what drives, a
// clear way for a vehicle's body, and its stops in the player's view.

#include "platform/scene/Object.h"
#include "data/missions/MissionScriptIds.h"
#include "data/missions/MissionSpawn.h"

#include <map>
#include <string>

namespace Morvik
{
class CPathGraph;
class CPlayerPoint;
class CPointHandler;
class CWaypoint;
} // namespace Morvik

namespace LevelTests
{

using namespace Morvik;
using namespace Platform;

/// The crewed vehicles as the level test stands them at their stops, each with the seat of the one who drives it.
struct SCrewedVehicle
{
    CObject* Template = nullptr;
    const char* DriverSeat = nullptr;
};
using CCrewedVehicles = std::map<ServerData::EVehicleId, SCrewedVehicle>;

/// Every point a spawn's path names is in the level: a fighter walks each leg of it from where he starts, a
/// vehicle on wheels or tracks finds the ground under each point it drives to, and a boat the water.
void CheckRoute(const ServerData::CMissionSpawn& spawn, const CWaypoint& from, const CPointHandler& handler, const CPathGraph& graph,
                const CPlayerPoint& playerPoint, CObject& tank, const CCrewedVehicles& crewed, const std::string& variant);

} // namespace LevelTests
