#include "engine/events/RootEventBus.h"
#include "data/missions/MissionVariants.h"
#include "data/missions/MissionWave.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"
#include "LevelContentTest.h"
#include "LevelRoutes.h"

#include <algorithm>

namespace LevelTests
{
namespace
{

/// The passengers of a vehicle on wheels get off beside it where it stops, at a disembark point or at the end of its
/// route, and fight for the spawn group that the first point of can be walked to from there: a group whose first
/// point no path reaches is never joined, and its crews go to the nearest group by distance, however they get there.
/// (Boats' landings are checked with their routes; a helicopter's crew ropes down wherever its door hangs.)
void CheckCrewLandings(const ServerData::CMissionSpawn& spawn, const CPointHandler& handler, const CPathGraph& graph,
                       const std::string& variant)
{
    const auto* vehicle = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::TransportSpawn);
    const auto* path = spawn.TryGetInfo<ServerData::CMovementPathInfo>(ServerData::ESpawnInfo::MovementPath);
    using ServerData::EVehicleId;
    if (!vehicle || !path || vehicle->PassengerCharacterIds().empty() || vehicle->VehicleId == EVehicleId::Boat ||
        vehicle->VehicleId == EVehicleId::MilitaryHelicopter)
    {
        return;
    }
    for (std::size_t index = 0; index < path->MovementPath.size(); ++index)
    {
        const CWaypoint& stop = handler.GetWaypoint(path->MovementPath[index]);
        if (!stop.IsDisembarkPoint() && index + 1 != path->MovementPath.size())
        {
            continue;
        }
        const vec3 landing = graph.NearestPoint(stop.Position()).value_or(stop.Position());
        const ServerData::EWaypointId joined = handler.GetLinkedSpawnPoint(landing);
        const auto group = std::find_if(handler.CombatGroups().begin(), handler.CombatGroups().end(),
                                        [joined](const CCombatPoints& candidate) { return candidate.FirstId == joined; });
        EXPECT_TRUE(joined != ServerData::EWaypointId::None && group != handler.CombatGroups().end() && !group->CombatPoints.empty())
            << variant << ": the crew of the " << EnumName(vehicle->VehicleId) << " from " << EnumName(spawn.WaypointId())
            << " that gets off at " << EnumName(stop.WaypointId()) << " can walk to the first point of no spawn group with combat points";
    }
}

TEST_P(CLevelWalkTest, EveryAgentWalksFromItsSpawnPointToEachCombatPointOfItsGroupAndEachCombatPointSeesThePlayer)
{
    const SLevelCase& level = GetParam();
    if (!PlayLevel())
    {
        GTEST_SKIP() << "the level is not baked";
    }
    // A closed gate or a point inside a building leaves agents where the player cannot reach them.
    CPathGraph& graph = ScanWalkableSurface();
    ASSERT_TRUE(graph.IsScanned());
    auto& points = Mission().FindPath("Points")->RequireComponent<CPointsCollection>();
    auto& graphData = Mission().RequireComponent<CPathGraphData>();
    auto& playerPoint = Mission().FindPath("PlayerPoint")->RequireComponent<CPlayerPoint>();
    const vec3 eye = playerPoint.Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    // The tank of the vehicle waves, stood at each of its stops in turn.
    CObject& tank = Load("templates/vehicles/Tank.yaml");
    // The crewed vehicles as they stand at their stops, each with the seat of the one who drives it.
    using ServerData::EVehicleId;
    const CCrewedVehicles crewed = {
        {EVehicleId::Humvee, {&Load("templates/vehicles/Humvee.yaml"), "Seats/Driver"}},
        {EVehicleId::MilitaryTruck, {&Load("templates/vehicles/MilitaryTruck.yaml"), "Seats/Driver"}},
        {EVehicleId::MilitaryTruck_Explosive, {&Load("templates/vehicles/MilitaryTruck_Explosive.yaml"), "Seats/Driver"}},
        {EVehicleId::MilitaryHelicopter, {&Load("templates/vehicles/MilitaryHelicopter.yaml"), "Normal/Seats/Pilot"}},
        {EVehicleId::Boat, {&Load("templates/vehicles/Boat.yaml"), "Normal/Seats/Helm"}},
    };
    // The proving grounds, which only the driver plays, are checked against their level too.
    ServerData::CMissionVariants variants;
    variants.AddProvingGrounds();
    ASSERT_FALSE(variants.GetVariantIdsForMissionOrEmpty(level.Mission).empty());
    for (auto variantId : variants.GetVariantIdsForMissionOrEmpty(level.Mission))
    {
        const auto& variant = variants.GetVariantConfig(level.Mission, variantId);
        OrvaneEngine::CRootEventBus bus;
        CPointHandler handler(bus);
        handler.Inject(&graph, nullptr);
        handler.Setup(points, variant, graphData);
        EXPECT_EQ(CMissionWorldCheck::CheckSpawnGroups(variant, graphData, handler), std::vector<std::string>{}) << EnumName(variantId);
        EXPECT_EQ(CMissionWorldCheck::CheckCombatPoints(variant, handler, playerPoint, eye), std::vector<std::string>{})
            << EnumName(variantId);
        // Whatever kind of point a variant fights from (some add spawn or mount points), the cross-hair reaches it.
        for (auto id : variant.CombatPoints())
        {
            EXPECT_TRUE(WithinTheTurn(playerPoint, handler.GetWaypoint(id).Position()))
                << EnumName(variantId) << ": the combat point " << EnumName(id) << " lies beyond the turn";
        }
        for (const auto& event : variant.MissionEvents())
        {
            const auto* wave = dynamic_cast<const ServerData::CMissionWave*>(event.get());
            if (!wave)
            {
                continue;
            }
            for (const auto& spawn : wave->Spawns())
            {
                const CWaypoint& from = handler.GetWaypoint(spawn.WaypointId());
                CheckRoute(spawn, from, handler, graph, playerPoint, tank, crewed, EnumName(variantId));
                CheckCrewLandings(spawn, handler, graph, EnumName(variantId));
                if (!from.IsSpawnPoint() || from.IsParachuteSpawnPoint())
                {
                    continue;
                }
                for (const CCombatPoints& group : handler.CombatGroups())
                {
                    if (!group.PointGroup.contains(spawn.WaypointId()))
                    {
                        continue;
                    }
                    for (const auto& to : group.CombatPoints)
                    {
                        EXPECT_TRUE(graph.FindPath(from.Position(), to->Position()).Complete)
                            << EnumName(variantId) << ": " << EnumName(spawn.WaypointId()) << " to " << EnumName(to->WaypointId());
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace LevelTests
