/*
 * Checks the shipped levels' content at three depths: scenes and characters as loaded from their
 * sources, the baked valley model triangle by triangle, and levels in play with physics and
 * navigation. Tests that need a baked model skip themselves when it is absent. Those that cast
 * physics rays or scan a walkable surface play the level first, then take the mission's points and
 * the player's position from the fixture. Several tests assert that there was something to check,
 * because a loop over nothing would pass.
 */
#include "LevelContentTest.h"

#include "platform/device/Files.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshFile.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Model.h"
#include "engine/events/RootEventBus.h"
#include "data/missions/MissionVariants.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterModel.h"
#include "game/hostages/HostageCollection.h"
#include "game/mission/WalkableSurfaceBake.h"
#include "game/mission/scene/DeathZone.h"
#include "game/mission/scene/MissionAnimationCollection.h"
#include "game/shooting/LevelShootBounds.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <set>

namespace LevelTests
{
namespace
{

using ServerData::EBodyPart;
using ServerData::EWaypointId;

/// How many components of a kind a tree holds.
template <class T>
std::size_t CountOf(CObject& root)
{
    std::vector<T*> found;
    Collect(root, found);
    return found.size();
}

// What a mission and its events ask the level's scenes for, empty or not: a missing one stops the mission where it is
// first asked for, and a second would answer in the first one's place.
TEST_P(CLevelWalkTest, EveryLevelCarriesOnceEachPartTheMissionsStartAsksFor)
{
    const SLevelCase& level = GetParam();
    // Both scenes are loaded straight from the sources and not played, so this test runs without a
    // bake.
    CObject& location = Load(level.LocationScene);
    CObject& mission = Load(level.MissionScene);
    // The hostage collection and the shoot bounds may stand in either scene, so their counts are
    // added: one in the mission and none in the location passes, while one in each gives 2 and
    // fails.
    const std::pair<const char*, std::size_t> found[] = {
        {"CPointsCollection", CountOf<CPointsCollection>(mission)},
        {"CMissionAnimationCollection", CountOf<CMissionAnimationCollection>(mission)},
        {"CHostageCollection", CountOf<CHostageCollection>(mission) + CountOf<CHostageCollection>(location)},
        {"CDeathZone", CountOf<CDeathZone>(mission)},
        {"CLevelShootBounds", CountOf<CLevelShootBounds>(mission) + CountOf<CLevelShootBounds>(location)},
        {"CPlayerPoint", CountOf<CPlayerPoint>(mission)},
        {"CPathGraphData", CountOf<CPathGraphData>(mission)},
    };
    for (const auto& [name, count] : found)
    {
        EXPECT_EQ(count, 1u) << level.MissionScene << ": " << name;
    }
}

TEST_F(CLevelContentTest, TheFirstMissionHasItsPointsAndNoneIsBehindThePlayer)
{
    CObject& mission = Load("scenes/afghanistan/AfghanistanBase01Mission01.yaml");
    std::vector<CPlayerPoint*> players;
    std::vector<CWaypoint*> points;
    Collect(mission, players);
    Collect(mission, points);
    // An assertion and not an expectation, because the loop below reads players[0].
    ASSERT_EQ(players.size(), 1u);
    std::set<EWaypointId> ids;
    for (CWaypoint* point : points)
    {
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate point shows itself.
        EXPECT_TRUE(ids.insert(point->WaypointId()).second) << "two points are " << EnumName(point->WaypointId());
        EXPECT_EQ(point->Object().Name(), EnumName(point->WaypointId())) << "a point is named as the scripts name it";
        EXPECT_TRUE(players[0]->IsWithinLookRange(point->Transform().Position(), 90.0f)) << EnumName(point->WaypointId());
    }
    // What the first mission's scripts spawn at and fight from.
    for (auto id :
         {EWaypointId::SpawnPoint1, EWaypointId::SpawnPoint2, EWaypointId::SpawnPoint3, EWaypointId::SpawnPoint4, EWaypointId::SpawnPoint5,
          EWaypointId::SpawnPoint6, EWaypointId::SpawnPoint7, EWaypointId::StandPoint1, EWaypointId::StandPoint19, EWaypointId::CoverPoint1,
          EWaypointId::CoverPoint7, EWaypointId::VehicleSpawnPoint4, EWaypointId::ParachuteSpawnPoint1, EWaypointId::DroneSpawnPoint1})
    {
        EXPECT_TRUE(ids.contains(id)) << EnumName(id);
    }
}

TEST_F(CLevelContentTest, EveryWaveOfTheFirstMissionFindsMoreCombatPointsThanAgentsInItsSpawnGroups)
{
    CObject& mission = Load("scenes/afghanistan/AfghanistanBase01Mission01.yaml");
    auto& points = mission.FindPath("Points")->RequireComponent<CPointsCollection>();
    auto& graph = mission.RequireComponent<CPathGraphData>();
    ServerData::CMissionVariants variants;
    variants.AddProvingGrounds();
    const auto mission1 = ServerData::EMissionId::AfghanistanBase01Mission1;
    // Without this, a mission that had lost its variants would skip the loop and pass unchecked.
    ASSERT_FALSE(variants.GetVariantIdsForMissionOrEmpty(mission1).empty());
    for (auto variantId : variants.GetVariantIdsForMissionOrEmpty(mission1))
    {
        const auto& variant = variants.GetVariantConfig(mission1, variantId);
        // Each variant gets a bus and a handler of its own, so no setup carries over from the one
        // before. The bus is declared first because the handler is built on it and must go before
        // it.
        OrvaneEngine::CRootEventBus bus;
        CPointHandler handler(bus);
        handler.Setup(points, variant, graph);
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(CMissionWorldCheck::CheckSpawnGroups(variant, graph, handler), std::vector<std::string>{}) << EnumName(variantId);
    }
}

/// The distance along a ray to the nearest triangle of a mesh, past a margin at both ends, or none.
std::optional<float> LevelRayHit(const SMeshData& mesh, vec3 origin, vec3 direction, float length, float margin)
{
    std::optional<float> nearest;
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
    {
        vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]], c = mesh.Positions[mesh.Indices[i + 2]];
        vec3 e1 = b - a, e2 = c - a, p = glm::cross(direction, e2);
        float det = glm::dot(e1, p);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area, and the divisions below would blow up. Its sign is not looked at, so triangles
        // are hit from both sides.
        if (std::abs(det) < 1e-9f)
        {
            continue;
        }
        vec3 t0 = origin - a;
        float u = glm::dot(t0, p) / det;
        vec3 q = glm::cross(t0, e1);
        float v = glm::dot(direction, q) / det;
        float t = glm::dot(e2, q) / det;
        // u and v place the hit within the triangle, and t is a distance only while direction has
        // unit length. A ray from (0.25, 60, 0.25) straight down onto the triangle (0,0,0),
        // (1,0,0), (0,0,1) gives u 0.25, v 0.25 and t 60. With length 10 and margin 0.3, hits
        // count strictly between 0.3 and 9.7.
        if (u >= 0 && u <= 1 && v >= 0 && u + v <= 1 && t > margin && t < length - margin && (!nearest || t < *nearest))
        {
            nearest = t;
        }
    }
    return nearest;
}

TEST_F(CLevelContentTest, ThePointsStandOnTheValleyAndItsCombatPointsSeeTheRidge)
{
    // The bake of the build this test belongs to, beside its bin folder.
    const auto baked = Baked("models/afghanistan/valley.gltf");
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    auto model = CModel::Load(baked, "models/afghanistan/valley.gltf");
    // The checks below look at the first mesh alone, so a model split into several would leave
    // ground unexamined. The reference taken next points into the model, which has to outlive it.
    ASSERT_EQ(model->Meshes().size(), 1u);
    const SMeshData& valley = model->Meshes()[0]->Data();
    CObject& mission = Load("scenes/afghanistan/AfghanistanBase01Mission01.yaml");
    vec3 eye = mission.FindPath("PlayerPoint")->Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    std::vector<CWaypoint*> points;
    Collect(mission, points);
    for (CWaypoint* point : points)
    {
        vec3 at = point->Transform().Position();
        // Parachutists start in the air; every other point an agent or a vehicle starts from is on the ground.
        if (point->IsParachuteSpawnPoint() ||
            (!point->IsStandPoint() && !point->IsCoverPoint() && !point->IsSpawnPoint() && !point->IsVehicleSpawnPoint()))
        {
            continue;
        }
        // The ray starts at height 60 and reaches down to -140. A hit after 57.5 means ground at
        // 2.5, and the point's own height must lie within 0.25 of that.
        auto down = LevelRayHit(valley, vec3(at.x, 60, at.z), vec3(0, -1, 0), 200, 0);
        ASSERT_TRUE(down.has_value()) << EnumName(point->WaypointId());
        EXPECT_NEAR(60 - *down, at.y, 0.25f) << EnumName(point->WaypointId()) << " stands on the ground, not in or over it";
        if (point->IsStandPoint() || point->IsCoverPoint())
        {
            // The agent's eye is raised by the same EyeHeight as the player's, and the sight line
            // runs between the two. The margin of 0.3 ignores triangles right at either end, such
            // as the ridge under the player.
            vec3 from = at + vec3(0, CMissionWorldCheck::EyeHeight, 0);
            float length = glm::length(eye - from);
            EXPECT_FALSE(LevelRayHit(valley, from, (eye - from) / length, length, 0.3f).has_value())
                << EnumName(point->WaypointId()) << " sees the player on the ridge";
        }
    }
}

TEST_F(CLevelContentTest, TheValleysGroundStopsRaysWhereItIsDrawn)
{
    // No mission scene is named, so Mission must not be called in this test; the location's
    // colliders are all it needs.
    if (!PlayLevel("models/afghanistan/valley.gltf", "scenes/afghanistan/AfghanistanBaseScene01.yaml"))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    // The yard in front of the gate, the road by the wreck, the top of the player's ridge.
    for (vec3 at : {vec3(2, 0, -9), vec3(-6, 0, -40), vec3(0, 24, -95)})
    {
        // Here y is the expected height and not where the ray begins: it starts at 80 and reaches
        // down to -120. This asks the physics colliders, where the test above measures the model's
        // triangles.
        auto hit = CPhysicsWorld::Current().Raycast(vec3(at.x, 80, at.z), vec3(0, -1, 0), 200);
        ASSERT_TRUE(hit.has_value()) << at.x << " " << at.z;
        EXPECT_NEAR(hit->Point.y, at.y, 1.5f) << at.x << " " << at.z;
    }
}

TEST_F(CLevelContentTest, EveryCharacterHasOneZoneForEachBodyPartAndItsAnchors)
{
    for (const char* source : {"templates/characters/AirportBasic.yaml", "templates/characters/InsurgentBasic.yaml",
                               "templates/characters/AllySoldier.yaml", "templates/characters/shared/Civilian.yaml"})
    {
        // Characters from earlier turns remain in the same Scene, but collecting starts at this
        // character's root, so their zones are not counted again.
        CObject& character = Load(source);
        std::vector<CCharacterBodyPart*> zones;
        Collect(character, zones);
        std::map<EBodyPart, int> count;
        for (CCharacterBodyPart* zone : zones)
        {
            ++count[zone->Part()];
            // A zone is a bone, so that ragdolls and animation move the collider that bullets strike.
            EXPECT_EQ(zone->Object().Name(), EnumName(zone->Part())) << source;
        }
        // Walks the enum by number, so it relies on Head and RightToe enclosing the parts without
        // gaps; a part added after RightToe would go unchecked.
        for (int part = static_cast<int>(EBodyPart::Head); part <= static_cast<int>(EBodyPart::RightToe); ++part)
        {
            // Indexing the map creates a zero for a part with no zone, so a missing part fails
            // just as a doubled one does.
            EXPECT_EQ(count[static_cast<EBodyPart>(part)], 1) << source << " " << EnumName(static_cast<EBodyPart>(part));
        }
        // The whole bone chain is spelled out, so renaming or moving any bone on the way to
        // ShootPoint fails here.
        EXPECT_NE(character.FindPath("Root/LowerBody/Spine/UpperBody/RightUpperArm/RightLowerArm/RightHand/ShootPoint"), nullptr);
        EXPECT_NE(character.GetComponent<CCharacterModel>(), nullptr) << source;
    }
}

TEST_F(CLevelContentTest, TheRiverCrashsBakedSurfacesAreTakenForItsOwnCollidersAndAreByteForByteWhatABuildGives)
{
    if (!std::filesystem::exists(Baked("models/afghanistan/rivercrash.gltf")))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    // The bake step writes into a temporary folder, which leaves the build's own baked files
    // untouched.
    const TestSupport::CTempFolder out("walkable-surface-bake");
    const SLevelScenes level{
        "AfghanistanRiverCrash01", "AfghanistanRiverCrash01Mission01", {ServerData::EMissionId::AfghanistanRiverCrash01Mission1}};
    OrvaneEngine::SBakeSettings settings;
    settings.Content = Content();
    settings.Out = out;
    std::vector<OrvaneEngine::SBakeStep> steps;
    AddWalkableSurfaceSteps({level}, {}, settings, steps);
    // One level must give exactly one step, since only the first is run below.
    ASSERT_EQ(steps.size(), 1u);
    std::vector<std::string> outputs;
    steps.front().Run(settings, outputs);
    const std::filesystem::path file = out / "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.navmesh";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The surface file has the same relative path under any root: the name expected under the
    // content sources matches the one just written under the temporary folder.
    EXPECT_EQ(WalkableSurfaceFile(Content(), level.Mission),
              Content() / "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.navmesh");

    auto bytes = [&](const CNavMesh& mesh)
    {
        // The values beside the snapshot are the same on each call, so two results differ only if
        // the snapshots do. Each call overwrites copy.navmesh, which is harmless because the bytes
        // are read back before the next.
        SNavMeshFile{{{0, 0, mesh.Snapshot()}}}.Write(out / "copy.navmesh");
        return Platform::ReadFile(out / "copy.navmesh").value();
    };
    const SLevelSurfaces surfaces = GatherLevelSurfaces(level, Content());
    ASSERT_FALSE(surfaces.Geometries.empty());
    for (const CNavGeometry& geometry : surfaces.Geometries)
    {
        CNavMesh taken(surfaces.Settings);
        // A new cache holds no mesh from an earlier turn, so the only ready-made mesh it can take
        // is the one in the file.
        EXPECT_EQ(CNavMeshCache().Build(taken, geometry, file), ENavMeshSource::Baked);
        CNavMesh built(surfaces.Settings);
        built.Build(geometry);
        // Two empty meshes would also match byte for byte; requiring over 1000 polygons gives the
        // comparison below its meaning.
        EXPECT_GT(built.PolygonCount(), 1000);
        EXPECT_EQ(bytes(taken), bytes(built));
    }
    // One more triangle is other colliders: the level's mesh is built, not taken.
    CNavGeometry more = surfaces.Geometries.front();
    // The triangle goes into a copy of the gathered geometry, so the file no longer matches it and
    // the cache has to fall back on building.
    more.AddTriangle(vec3(0, 1, 0), vec3(1, 1, 0), vec3(0, 1, 1), false);
    CNavMesh mesh(surfaces.Settings);
    EXPECT_EQ(CNavMeshCache().Build(mesh, more, file), ENavMeshSource::Built);
}

TEST_F(CLevelContentTest, TheRiverCrashPlayedAgainWalksTheSameMeshItWouldBuildAfresh)
{
    if (!PlayLevel("models/afghanistan/rivercrash.gltf", "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01.yaml",
                   "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.yaml"))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    auto& graph = Mission().RequireComponent<CPathGraph>();

    // The shared cache outlives a single test, so it is emptied first; otherwise the count of 1
    // below could include another level's mesh.
    CNavMeshCache::Shared().Clear();
    // No baked file is passed, unlike in ScanWalkableSurface, so with the cache empty this scan
    // has to build the mesh.
    graph.Scan({&Location(), &Scene});
    ASSERT_TRUE(graph.IsScanned());
    EXPECT_EQ(CNavMeshCache::Shared().Size(), 1u);
    const int polygons = graph.PolygonCount();
    std::vector<vec3> points;
    for (CWaypoint* point : Mission().FindPath("Points")->RequireComponent<CPointsCollection>().Points())
    {
        points.push_back(point->Position());
    }
    ASSERT_GE(points.size(), 4u);
    std::vector<SNavPath> paths;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        // Paths run from the first point to each of the others, so the path to point i is kept at
        // index i - 1.
        paths.push_back(graph.FindPath(points.front(), points[i]));
    }
    // At least one complete path must bend, with more than its two end corners, or the comparison
    // below could be satisfied by straight lines and failures.
    ASSERT_TRUE(std::ranges::any_of(paths, [](const SNavPath& path) { return path.Complete && path.Corners.size() > 2; }));

    // The second time the copy is restored, not built, and every query answers as the built mesh did.
    graph.Scan({&Location(), &Scene});
    // Still one entry: the second scan found the same geometry under the same key instead of
    // adding another mesh.
    EXPECT_EQ(CNavMeshCache::Shared().Size(), 1u);
    EXPECT_EQ(graph.PolygonCount(), polygons);
    EXPECT_GT(polygons, 1000);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        SNavPath again = graph.FindPath(points.front(), points[i]);
        EXPECT_EQ(again.Complete, paths[i - 1].Complete) << "to point " << i;
        // Corners are compared exactly and not within a tolerance, since a restored copy should
        // give the very same numbers.
        EXPECT_EQ(again.Corners, paths[i - 1].Corners) << "to point " << i;
    }
}

// A guard of a first wave starts calm and keeps to the point he spawns at until something alarms him. A silenced
// shot alarms only the man it strikes, so a calm guard the player cannot see from the ridge is never reached: the
// mission cannot be won. Every one of them stands in the open; the tutorial's too, since the first mission teaches
// the shot on the first of them.
/// Checks the calm guards of the played level's scripts.
void ExpectCalmGuardsInTheOpen(CObject& mission, ServerData::EMissionId base)
{
    std::map<EWaypointId, vec3> at;
    for (CWaypoint* point : mission.FindPath("Points")->RequireComponent<CPointsCollection>().Points())
    {
        at[point->WaypointId()] = point->Transform().Position();
    }
    const vec3 eye = mission.FindPath("PlayerPoint")->Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    ServerData::CMissionVariants variants;
    variants.AddProvingGrounds();
    int checked = 0;
    for (auto variantId : variants.GetVariantIdsForMissionOrEmpty(base))
    {
        const auto& variant = variants.GetVariantConfig(base, variantId);
        const ServerData::CMissionWave* first = nullptr;
        for (const auto& event : variant.MissionEvents())
        {
            // The assignment inside the condition is intended: dynamic_cast gives null for events
            // of other kinds, so the loop passes over them and stops at the first wave.
            if ((first = dynamic_cast<const ServerData::CMissionWave*>(event.get())))
            {
                break;
            }
        }
        // A failed ASSERT returns from this helper alone, which must therefore return void; the
        // calling test carries on.
        ASSERT_NE(first, nullptr) << EnumName(variantId);
        for (const auto& spawn : first->Spawns())
        {
            // Leaves out spawns that are not characters, those that walk a path or arrive by
            // transport, and those whose waypoint the scene lacks. The last test also keeps at[]
            // below from inventing a point at the origin.
            if (!spawn.TryGetInfo(ServerData::ESpawnInfo::CharacterSpawn) || spawn.TryGetInfo(ServerData::ESpawnInfo::MovementPath) ||
                spawn.TryGetInfo(ServerData::ESpawnInfo::TransportSpawn) || !at.contains(spawn.WaypointId()))
            {
                continue;
            }
            const vec3 chest = at[spawn.WaypointId()] + vec3(0, CMissionWorldCheck::EyeHeight, 0);
            const float length = glm::length(chest - eye);
            // The ray stops half a metre short, so that the place where the guard stands does not
            // count as his cover: at 40 m it covers 39.5. No layer mask is given, unlike in the
            // scenery checks.
            auto hit = CPhysicsWorld::Current().Raycast(eye, (chest - eye) / length, length - 0.5f);
            EXPECT_FALSE(hit.has_value()) << EnumName(base) << " " << EnumName(variantId) << ": the guard at "
                                          << EnumName(spawn.WaypointId()) << " stands behind "
                                          << (hit ? hit->Collider->Object().Name() : std::string());
            ++checked;
        }
    }
    // If the filter above dropped each spawn, no ray would be cast and the test would pass empty.
    EXPECT_GT(checked, 0);
}

TEST_F(CLevelContentTest, EveryCalmGuardOfTheBasesCampaignScriptsStandsInTheOpen)
{
    if (!PlayLevel("models/afghanistan/valley.gltf", "scenes/afghanistan/AfghanistanBaseScene01.yaml",
                   "scenes/afghanistan/AfghanistanBase01Mission01.yaml"))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    // The id must belong to the mission scene just played: the waypoints come from the scene and
    // the waves from the id's variants.
    ExpectCalmGuardsInTheOpen(Mission(), ServerData::EMissionId::AfghanistanBase01Mission1);
}

TEST_F(CLevelContentTest, EveryCalmGuardOfTheOilFieldsScriptsStandsInTheOpen)
{
    if (!PlayLevel("models/iraq/oilfields.gltf", "scenes/iraq/oilfields/IraqOilFieldsScene01.yaml",
                   "scenes/iraq/oilfields/IraqOilFields01Mission01.yaml"))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    // Called only once the level is in play, because the helper's rays go through the current
    // physics world.
    ExpectCalmGuardsInTheOpen(Mission(), ServerData::EMissionId::IraqOilFields01Mission1);
}

} // namespace
} // namespace LevelTests
