#include "data/missions/MissionSpawn.h"
#include "data/missions/MissionVariants.h"
#include "data/missions/MissionWave.h"
#include "engine/events/RootEventBus.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterModel.h"
#include "game/vehicles/TransportPart.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/world/Layer.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/PathGraph.h"
#include "game/world/PathGraphData.h"
#include "game/world/PlayerPoint.h"
#include "game/world/PointHandler.h"
#include "game/world/PointsCollection.h"
#include "game/world/Waypoint.h"
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Format.h"
#include "platform/core/Scheduler.h"
#include "platform/json/Json.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>

namespace
{

using namespace Morvik;
using namespace Platform;
using ServerData::EBodyPart;
using ServerData::EWaypointId;

/// The game's own content, read from the sources as the bake checks it, with the game's components.
class CLevelContentTest : public testing::Test
{
protected:
    ~CLevelContentTest() override
    {
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }
    static std::filesystem::path Content()
    {
        return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
    }
    CObject& Load(const std::string& source)
    {
        CTemplateLoader loader(
            [this](std::string_view name) -> const CJson&
            {
                auto found = Includes.find(std::string(name));
                if (found == Includes.end())
                {
                    found =
                        Includes
                            .emplace(std::string(name), LoadYamlFile((Content() / "templates" / (std::string(name) + ".yaml")).string()))
                            .first;
                }
                return found->second;
            });
        return loader.Instantiate(LoadYamlFile((Content() / source).string()), Scene, nullptr, source);
    }
    template <class T>
    static void Collect(CObject& object, std::vector<T*>& found)
    {
        if (auto* component = object.GetComponent<T>())
        {
            found.push_back(component);
        }
        for (CObject* child : object.Children())
        {
            Collect(*child, found);
        }
    }

    CScene Scene{"Content"};
    std::map<std::string, CJson> Includes;
};

TEST_F(CLevelContentTest, TheFirstMissionHasItsPointsAndNoneIsBehindThePlayer)
{
    CObject& mission = Load("scenes/afghanistan/AfghanistanBase01Mission01.yaml");
    std::vector<CPlayerPoint*> players;
    std::vector<CWaypoint*> points;
    Collect(mission, players);
    Collect(mission, points);
    ASSERT_EQ(players.size(), 1u);
    std::set<EWaypointId> ids;
    for (CWaypoint* point : points)
    {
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
    ASSERT_FALSE(variants.GetVariantIdsForMissionOrEmpty(mission1).empty());
    for (auto variantId : variants.GetVariantIdsForMissionOrEmpty(mission1))
    {
        const auto& variant = variants.GetVariantConfig(mission1, variantId);
        OrvaneEngine::CRootEventBus bus;
        CPointHandler handler(bus);
        handler.Setup(points, variant, graph);
        EXPECT_EQ(CMissionWorldCheck::CheckSpawnGroups(variant, graph, handler), std::vector<std::string>{}) << EnumName(variantId);
    }
}

/// The distance along a ray to the nearest triangle of a mesh, past a margin at both ends, or none.
std::optional<float> LevelRayHit(const SMeshData& mesh, vec3 origin, vec3 direction, float length, float margin)
{
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
    {
        vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]], c = mesh.Positions[mesh.Indices[i + 2]];
        vec3 e1 = b - a, e2 = c - a, p = glm::cross(direction, e2);
        float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-9f)
        {
            continue;
        }
        vec3 t0 = origin - a;
        float u = glm::dot(t0, p) / det;
        vec3 q = glm::cross(t0, e1);
        float v = glm::dot(direction, q) / det;
        float t = glm::dot(e2, q) / det;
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
    auto baked =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / "models" / "afghanistan" / "valley.gltf";
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    auto model = CModel::Load(baked, "models/afghanistan/valley.gltf");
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
        auto down = LevelRayHit(valley, vec3(at.x, 60, at.z), vec3(0, -1, 0), 200, 0);
        ASSERT_TRUE(down.has_value()) << EnumName(point->WaypointId());
        EXPECT_NEAR(60 - *down, at.y, 0.25f) << EnumName(point->WaypointId()) << " stands on the ground, not in or over it";
        if (point->IsStandPoint() || point->IsCoverPoint())
        {
            vec3 from = at + vec3(0, CMissionWorldCheck::EyeHeight, 0);
            float length = glm::length(eye - from);
            EXPECT_FALSE(LevelRayHit(valley, from, (eye - from) / length, length, 0.3f).has_value())
                << EnumName(point->WaypointId()) << " sees the player on the ridge";
        }
    }
}

TEST_F(CLevelContentTest, TheValleysGroundStopsRaysWhereItIsDrawn)
{
    auto baked =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / "models" / "afghanistan" / "valley.gltf";
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& level = scenes.Create("Level");
    CTemplateLoader().Instantiate(LoadYamlFile((Content() / "scenes/afghanistan/AfghanistanBaseScene01.yaml").string()), level);
    loop.RunFrame(1.0f / 60.0f);
    // The yard in front of the gate, the road by the wreck, the top of the player's ridge.
    for (vec3 at : {vec3(2, 0, -9), vec3(-6, 0, -40), vec3(0, 24, -95)})
    {
        auto hit = world.Raycast(vec3(at.x, 80, at.z), vec3(0, -1, 0), 200);
        ASSERT_TRUE(hit.has_value()) << at.x << " " << at.z;
        EXPECT_NEAR(hit->Point.y, at.y, 1.5f) << at.x << " " << at.z;
    }
    scenes.Unload(level);
}

TEST_F(CLevelContentTest, EveryCharacterHasOneZoneForEachBodyPartAndItsAnchors)
{
    for (const char* source : {"templates/characters/AirportBasic.yaml", "templates/characters/InsurgentBasic.yaml",
                               "templates/characters/AllySoldier.yaml", "templates/characters/shared/Civilian.yaml"})
    {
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
        for (int part = static_cast<int>(EBodyPart::Head); part <= static_cast<int>(EBodyPart::RightToe); ++part)
        {
            EXPECT_EQ(count[static_cast<EBodyPart>(part)], 1) << source << " " << EnumName(static_cast<EBodyPart>(part));
        }
        EXPECT_NE(character.FindPath("Root/LowerBody/Spine/UpperBody/RightUpperArm/RightLowerArm/RightHand/ShootPoint"), nullptr);
        EXPECT_NE(character.GetComponent<CCharacterModel>(), nullptr) << source;
    }
}

} // namespace

/// A level as the game plays it: its location and mission scenes, with the walkable ground scanned over both.
struct SLevelCase
{
    const char* BakedModel;
    const char* LocationScene;
    const char* MissionScene;
    ServerData::EMissionId Mission;
    bool CoverShowsCrouchedChest = true;
};

class CLevelWalkTest : public CLevelContentTest, public testing::WithParamInterface<SLevelCase>
{
protected:
    /// A vehicle's body as a ball swept along its route: its centre this high over the route's line, so that it clears
    /// the ground's small bumps under the wheels and still meets a wall, a kerb of crates or a bank across the way.
    static constexpr float VehicleBodyHeight = 1.5f;
    static constexpr float VehicleBodyRadius = 0.9f;
    /// Where the boat's crew steps ashore, in the boat's own frame: the last point of its way out.
    static vec3 BoatLandingExit()
    {
        const CJson boat = LoadYamlFile((Content() / "templates/vehicles/Boat.yaml").string());
        auto child = [](const CJson& node, std::string_view name) -> const CJson&
        {
            for (const CJson& candidate : node.At("children").AsArray())
            {
                if (candidate.At("name").AsString() == name)
                {
                    return candidate;
                }
            }
            throw std::runtime_error("the boat has no " + std::string(name));
        };
        const CJson& bank = child(child(child(boat, "Normal"), "Exits"), "Bank").At("position");
        return vec3(bank[0].AsFloat(), bank[1].AsFloat(), bank[2].AsFloat());
    }

    /// Whether the cross-hair can be turned onto a position: its yaw lies inside the player point's turn, with a little
    /// to spare for the body around the point.
    static bool WithinTheTurn(const CPlayerPoint& playerPoint, vec3 position)
    {
        const vec3 offset = position - playerPoint.Transform().Position();
        return std::abs(glm::degrees(std::atan2(offset.x, offset.z))) <= playerPoint.RangeRotationXAngle() - 2.0f;
    }

    /// How many degrees a position lies from the nearest direction the player may look in: the look turns in the
    /// player point's frame, its yaw and pitch each within their range.
    static float AngleFromTheNearestLook(const CPlayerPoint& playerPoint, vec3 position)
    {
        const vec3 toPosition = glm::normalize(position - playerPoint.Transform().Position());
        float nearest = 180.0f;
        for (float yaw = -playerPoint.RangeRotationXAngle(); yaw <= playerPoint.RangeRotationXAngle(); yaw += 1.0f)
        {
            for (float pitch = -playerPoint.RangeRotationYAngle(); pitch <= playerPoint.RangeRotationYAngle(); pitch += 1.0f)
            {
                const vec3 look = playerPoint.Transform().Rotation() * EulerToQuat({pitch, yaw, 0.0f}) * Forward;
                nearest = std::min(nearest, glm::degrees(std::acos(std::clamp(glm::dot(look, toPosition), -1.0f, 1.0f))));
            }
        }
        return nearest;
    }

    /// A boat keeps to open water: nothing stands over its points and the river bed lies below its hull. One that
    /// puts its crew ashore ends its route heading for the bank, so that its way out ends on walkable ground.
    static void CheckBoatRoute(const std::vector<vec3>& route, bool landsItsCrew, vec3 landingExit, const CPathGraph& graph,
                               const std::string& leg)
    {
        for (vec3 at : route)
        {
            EXPECT_FALSE(CPhysicsWorld::Current().Raycast(at + vec3(0, 5, 0), vec3(0, -1, 0), 4.7f, CLayerMask::Environment()).has_value())
                << leg << ": something stands over the boat's point " << at.x << " " << at.z;
            auto bed = CPhysicsWorld::Current().Raycast(at + vec3(0, 0.2f, 0), vec3(0, -1, 0), 10, CLayerMask::Ground());
            EXPECT_TRUE(!bed.has_value() || bed->Point.y < at.y - 0.8f) << leg << ": the boat runs aground at " << at.x << " " << at.z;
        }
        if (!landsItsCrew || route.size() < 2)
        {
            return;
        }
        const vec3 last = route.back();
        const vec3 heading = glm::normalize(vec3(last.x - route[route.size() - 2].x, 0, last.z - route[route.size() - 2].z));
        const vec3 ashore = last + heading * landingExit.z + vec3(heading.z, 0, -heading.x) * landingExit.x + vec3(0, landingExit.y, 0);
        auto ground = graph.NearestPoint(ashore);
        ASSERT_TRUE(ground.has_value()) << leg << ": the crew's way out ends off the walkable ground";
        EXPECT_LT(glm::distance(*ground, ashore), 0.5f) << leg << ": the crew's way out ends off the walkable ground";
    }

    /// Whether a part of the tank that bullets hurt lies in clear view of the eye over the level, the tank standing on
    /// the point with the point's facing: armour alone leaves a required target that no shot can kill.
    static bool TankShowsAWeakPart(CObject& tank, const CWaypoint& stop, vec3 eye)
    {
        tank.Transform().SetPosition(stop.Position());
        tank.Transform().SetRotation(stop.Transform().Rotation());
        std::vector<CTransportPart*> parts;
        Collect(tank, parts);
        for (CTransportPart* part : parts)
        {
            const auto* collider = part->Object().GetComponent<CCollider>();
            if (!part->BulletCanHit() || collider == nullptr)
            {
                continue;
            }
            const vec3 aim = collider->WorldBounds().Center;
            const float length = glm::length(aim - eye);
            if (!CPhysicsWorld::Current().Raycast(eye, (aim - eye) / length, length - 0.3f, CLayerMask::Environment()).has_value())
            {
                return true;
            }
        }
        return false;
    }

    /// The crewed vehicles as the level test stands them at their stops, each with the seat of the one who drives it.
    struct SCrewedVehicle
    {
        CObject* Template = nullptr;
        const char* DriverSeat = nullptr;
    };
    using CCrewedVehicles = std::map<ServerData::EVehicleId, SCrewedVehicle>;

    CCrewedVehicles LoadCrewedVehicles()
    {
        CCrewedVehicles vehicles;
        vehicles[ServerData::EVehicleId::Humvee] = {&Load("templates/vehicles/Humvee.yaml"), "Seats/Driver"};
        vehicles[ServerData::EVehicleId::MilitaryTruck] = {&Load("templates/vehicles/MilitaryTruck.yaml"), "Seats/Driver"};
        vehicles[ServerData::EVehicleId::MilitaryTruck_Explosive] = {&Load("templates/vehicles/MilitaryTruck_Explosive.yaml"),
                                                                     "Seats/Driver"};
        vehicles[ServerData::EVehicleId::MilitaryHelicopter] = {&Load("templates/vehicles/MilitaryHelicopter.yaml"), "Normal/Seats/Pilot"};
        vehicles[ServerData::EVehicleId::Boat] = {&Load("templates/vehicles/Boat.yaml"), "Normal/Seats/Helm"};
        return vehicles;
    }

    /// Whether the one who drives a vehicle, seated with the vehicle standing on the stop with the stop's facing, is in
    /// clear view of the eye over the level: the shot that stops a truck or brings a helicopter down must be there.
    static bool DriverInView(const SCrewedVehicle& vehicle, const CWaypoint& stop, vec3 eye)
    {
        vehicle.Template->Transform().SetPosition(stop.Position());
        vehicle.Template->Transform().SetRotation(stop.Transform().Rotation());
        const CObject* seat = vehicle.Template->FindPath(vehicle.DriverSeat);
        if (seat == nullptr)
        {
            throw std::runtime_error(std::string("no seat ") + vehicle.DriverSeat);
        }
        // The seated driver's chest, above the seat.
        const vec3 chest = seat->Transform().Position() + vec3(0, 0.6f, 0);
        const float length = glm::length(chest - eye);
        return !CPhysicsWorld::Current().Raycast(eye, (chest - eye) / length, length - 0.3f, CLayerMask::Environment()).has_value();
    }

    /// The line a vehicle's body follows, sampled as the game drives it: a tank turns on the spot and drives straight
    /// from point to point; every other vehicle leaves each point along its facing on a curve, begun afresh at the
    /// point where its crew gets off.
    static std::vector<vec3> DrivenLine(const CWaypoint& from, const std::vector<const CWaypoint*>& route, bool straight)
    {
        std::vector<vec3> line{from.Position()};
        std::vector<const CTransform*> curve{&from.Transform()};
        for (const CWaypoint* to : route)
        {
            if (straight)
            {
                line.push_back(to->Position());
                continue;
            }
            curve.push_back(&to->Transform());
            if (to->IsDisembarkPoint() || to == route.back())
            {
                const std::vector<vec3> points = CTransportMovement::GetMovePath(curve);
                line.insert(line.end(), points.begin() + 1, points.end());
                curve = {&to->Transform()};
            }
        }
        return line;
    }

    /// The first point of a curved route that faces away from the way the vehicle drives on from it (at the last point,
    /// the way it came in); none when every point faces along the road. The curve leaves each point along its facing,
    /// so a point left facing across or against the way throws the vehicle off the road in a loop.
    static std::optional<std::string> PointFacingAcrossTheWay(const CWaypoint& from, const std::vector<const CWaypoint*>& route)
    {
        constexpr float MaxTurn = 90.0f;
        if (route.empty())
        {
            return std::nullopt;
        }
        std::vector<const CWaypoint*> points{&from};
        points.insert(points.end(), route.begin(), route.end());
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            const vec3 way = i + 1 < points.size() ? points[i + 1]->Position() - points[i]->Position()
                                                   : points[i]->Position() - points[i - 1]->Position();
            const vec3 facing = points[i]->Transform().Rotation() * Forward;
            const vec2 flatWay(way.x, way.z), flatFacing(facing.x, facing.z);
            if (glm::length(flatWay) < 1e-3f)
            {
                continue;
            }
            const float turn =
                glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(flatWay), glm::normalize(flatFacing)), -1.0f, 1.0f)));
            if (turn > MaxTurn)
            {
                return Format("{0}, turned {1} degrees from the way", EnumName(points[i]->WaypointId()), std::round(turn));
            }
        }
        return std::nullopt;
    }

    /// The first solid piece of the level that a vehicle's body, a ball of the radius held that high over the line,
    /// runs into along the line, with where; none when the way is clear.
    static std::optional<std::string> SceneryOnTheLine(const std::vector<vec3>& line, float height, float radius)
    {
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
        {
            const vec3 along = line[i + 1] - line[i];
            const float length = glm::length(along);
            if (length < 1e-3f)
            {
                continue;
            }
            const vec3 start = line[i] + vec3(0, height, 0);
            if (auto hit = CPhysicsWorld::Current().SphereCast(start, radius, along / length, length, CLayerMask::Environment()))
            {
                std::string path = hit->Object().Name();
                for (const CObject* parent = hit->Object().Parent(); parent; parent = parent->Parent())
                {
                    path = parent->Name() + "/" + path;
                }
                return Format("{0} at {1} {2} {3}", path, std::round(hit->Point.x), std::round(hit->Point.y), std::round(hit->Point.z));
            }
        }
        return std::nullopt;
    }

    /// Where along the line a vehicle on wheels or tracks stands farthest off its ground, with by how much, when
    /// that is more than a hand's breadth; none when it keeps to the ground. The body rides the line and
    /// does not roll, so it rests on the highest ground under its wheels on either side: less than that floats
    /// the whole vehicle, more buries a wheel. The ground is whatever solid surface is under it: the terrain, a
    /// road, a levelled patch, a bridge's deck.
    static std::optional<std::string> GroundOffTheLine(const std::vector<vec3>& line)
    {
        constexpr float MaxGap = 0.3f;
        constexpr float WheelsApart = 0.8f;
        constexpr float Step = 0.5f;
        // Each ray starts inside the body's swept ball, which the sweep keeps clear of scenery, so nothing overhead
        // is taken for the ground.
        constexpr float RayStart = VehicleBodyHeight;
        constexpr float RayLength = RayStart + 3.0f;
        float worstGap = 0.0f;
        vec3 worst{};
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
        {
            const vec3 along = line[i + 1] - line[i];
            const vec2 flat(along.x, along.z);
            if (glm::length(flat) < 1e-3f)
            {
                continue;
            }
            const vec2 aside = glm::normalize(vec2(flat.y, -flat.x)) * WheelsApart;
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(along) / Step)));
            for (int step = i == 0 ? 0 : 1; step <= steps; ++step)
            {
                const vec3 at = line[i] + along * (static_cast<float>(step) / static_cast<float>(steps));
                std::optional<float> highest;
                for (const float side : {-1.0f, 1.0f})
                {
                    const vec3 wheel = at + vec3(aside.x * side, RayStart, aside.y * side);
                    if (auto ground = CPhysicsWorld::Current().Raycast(wheel, vec3(0, -1, 0), RayLength, CLayerMask::Environment()))
                    {
                        highest = std::max(highest.value_or(ground->Point.y), ground->Point.y);
                    }
                }
                const float gap = highest ? at.y - *highest : RayLength - RayStart;
                if (std::abs(gap) > std::abs(worstGap))
                {
                    worstGap = gap;
                    worst = at;
                }
            }
        }
        if (std::abs(worstGap) <= MaxGap)
        {
            return std::nullopt;
        }
        return Format("{0} {1} {2}, {3} by {4} m", std::round(worst.x), std::round(worst.y), std::round(worst.z),
                      worstGap > 0 ? "floating" : "sunk", std::round(std::abs(worstGap) * 100.0f) / 100.0f);
    }

    /// How far the key drone roams from its spawn point, as its template says.
    static float KeyDroneRoamRadius()
    {
        const CJson drone = LoadYamlFile((Content() / "templates/vehicles/KeyDrone.yaml").string());
        for (const CJson& component : drone.At("components").AsArray())
        {
            if (component.At("type").AsString() == "CKeyDroneModel")
            {
                return component.At("fields").At("roamRadius").AsFloat();
            }
        }
        throw std::runtime_error("the key drone has no model");
    }

    /// What keeps a key drone roaming from a point from flying freely and in sight, or none: its body, a ball from its
    /// rotors down to the chest slung under it, swept from the point out to the rim of its disc all round, stays clear
    /// of scenery, with open sky over it and ground far enough below; the player sees the point and can turn the
    /// cross-hair onto every side of the disc.
    static std::optional<std::string> KeyDroneRoomToRoam(const CPlayerPoint& playerPoint, vec3 eye, vec3 centre, float roamRadius)
    {
        constexpr float BodyRadius = 1.6f;
        constexpr float BodyBelowPoint = 0.4f;
        constexpr float ClearOverGround = 3.0f;
        constexpr int Directions = 32;
        const vec3 body = centre - vec3(0, BodyBelowPoint, 0);
        std::vector<CRef<CCollider>> touching;
        CPhysicsWorld::Current().OverlapSphere(body, BodyRadius, touching, CLayerMask::Environment());
        if (!touching.empty())
        {
            return "it starts inside " + touching.front()->Object().Name();
        }
        if (CPhysicsWorld::Current().Raycast(centre, vec3(0, 1, 0), 100.0f, CLayerMask::Environment()))
        {
            return std::string("something stands over it");
        }
        const auto ground = CPhysicsWorld::Current().Raycast(centre, vec3(0, -1, 0), 200.0f, CLayerMask::Environment());
        if (ground && centre.y - ground->Point.y < ClearOverGround + BodyBelowPoint + BodyRadius)
        {
            return Format("it hangs only {0} m over the ground", std::round(centre.y - ground->Point.y));
        }
        for (int i = 0; i < Directions; ++i)
        {
            const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(Directions);
            const vec3 rim = centre + vec3(std::cos(angle), 0, std::sin(angle)) * roamRadius;
            if (auto scenery = SceneryOnTheLine({centre, rim}, -BodyBelowPoint, BodyRadius))
            {
                return "its disc meets " + *scenery;
            }
            if (AngleFromTheNearestLook(playerPoint, rim) > 1.0f)
            {
                return Format("the rim at {0} {1} {2} lies beyond the look", std::round(rim.x), std::round(rim.y), std::round(rim.z));
            }
        }
        const float length = glm::length(centre - eye);
        if (auto hit = CPhysicsWorld::Current().Raycast(eye, (centre - eye) / length, length - BodyRadius, CLayerMask::Environment()))
        {
            return "the player's view of it is blocked by " + hit->Object().Name();
        }
        return std::nullopt;
    }

    /// Every point a spawn's path names is in the level: a fighter walks each leg of it from where he starts, a
    /// vehicle on wheels or tracks finds the ground under each point it drives to, and a boat the water.
    static void CheckRoute(const ServerData::CMissionSpawn& spawn, const CWaypoint& from, const CPointHandler& handler,
                           const CPathGraph& graph, const CPlayerPoint& playerPoint, CObject& tank, const CCrewedVehicles& crewed,
                           const std::string& variant)
    {
        const auto* path = spawn.TryGetInfo<ServerData::CMovementPathInfo>(ServerData::ESpawnInfo::MovementPath);
        if (!path)
        {
            return;
        }
        const auto* vehicle = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::TransportSpawn);
        if (vehicle == nullptr)
        {
            vehicle = spawn.TryGetInfo<ServerData::CVehicleSpawn>(ServerData::ESpawnInfo::DroneSpawn);
        }
        // Helicopters and both kinds of drone fly and boats ride the water: only the rest keep to the ground.
        using ServerData::EVehicleId;
        const bool onGround =
            vehicle == nullptr || (vehicle->VehicleId != EVehicleId::MilitaryHelicopter && vehicle->VehicleId != EVehicleId::Boat &&
                                   vehicle->VehicleId != EVehicleId::Drone && vehicle->VehicleId != EVehicleId::KeyDrone);
        // A parachutist starting high walks from where he lands; a vehicle is not walked.
        std::optional<vec3> walker;
        if (vehicle == nullptr)
        {
            walker = from.IsParachuteSpawnPoint() ? graph.NearestPoint(from.Position()) : from.Position();
        }
        const bool boat = vehicle != nullptr && vehicle->VehicleId == ServerData::EVehicleId::Boat;
        // A helicopter flies off at the end of its route; every other vehicle stays where its route ends and is
        // fought there, as it is where it lets its crew out.
        const bool staysAtTheEnd = vehicle != nullptr && vehicle->VehicleId != ServerData::EVehicleId::MilitaryHelicopter;
        std::vector<vec3> boatRoute{from.Position()};
        for (std::size_t index = 0; index < path->MovementPath.size(); ++index)
        {
            const auto step = path->MovementPath[index];
            const std::string leg = variant + ": " + EnumName(spawn.WaypointId()) + " to " + EnumName(step);
            const CWaypoint* to = nullptr;
            EXPECT_NO_THROW(to = &handler.GetWaypoint(step)) << leg << ": the level lacks the point";
            if (to == nullptr)
            {
                return;
            }
            if (vehicle != nullptr)
            {
                // No actor is ever behind the player: a vehicle may come in from round the side, but never from
                // farther than a quarter turn past where the player can look.
                EXPECT_LE(AngleFromTheNearestLook(playerPoint, to->Position()), CMissionWorldCheck::MaxLookAngle)
                    << leg << ": the point lies behind the player";
                const bool stop = to->IsDisembarkPoint() || (staysAtTheEnd && index + 1 == path->MovementPath.size());
                EXPECT_TRUE(!stop || WithinTheTurn(playerPoint, to->Position()))
                    << leg << ": the vehicle stops beyond the turn, where the cross-hair cannot reach its crew";
                const vec3 eye = playerPoint.Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
                EXPECT_TRUE(!stop || vehicle->VehicleId != ServerData::EVehicleId::Tank || TankShowsAWeakPart(tank, *to, eye))
                    << leg << ": the tank stops where the level hides every part that bullets hurt";
                const auto withCrew = crewed.find(vehicle->VehicleId);
                EXPECT_TRUE(!stop || withCrew == crewed.end() || DriverInView(withCrew->second, *to, eye))
                    << leg << ": the " << EnumName(vehicle->VehicleId) << " stops where the level hides its driver";
            }
            if (boat)
            {
                boatRoute.push_back(to->Position());
            }
            if (walker)
            {
                EXPECT_TRUE(graph.FindPath(*walker, to->Position()).Complete) << leg;
                walker = to->Position();
            }
            else if (onGround)
            {
                const vec3 at = to->Position();
                auto ground = CPhysicsWorld::Current().Raycast(at + vec3(0, 5, 0), vec3(0, -1, 0), 10, CLayerMask::Environment());
                ASSERT_TRUE(ground.has_value()) << leg << ": no ground under the point";
                EXPECT_NEAR(ground->Point.y, at.y, 0.3f) << leg << ": the point is not on the ground";
            }
        }
        // A vehicle on the ground or the water never drives through a wall, a building or a prop: its body, clear
        // of the ground below, is swept along the line it follows.
        if (vehicle != nullptr && (onGround || boat))
        {
            std::vector<const CWaypoint*> route;
            for (const auto step : path->MovementPath)
            {
                route.push_back(&handler.GetWaypoint(step));
            }
            const bool straight = vehicle->VehicleId == ServerData::EVehicleId::Tank;
            if (!straight)
            {
                const auto across = PointFacingAcrossTheWay(from, route);
                EXPECT_FALSE(across.has_value()) << variant << ": " << EnumName(vehicle->VehicleId) << " from "
                                                 << EnumName(spawn.WaypointId()) << " leaves the road at " << across.value_or("");
            }
            const std::vector<vec3> line = DrivenLine(from, route, straight);
            const auto scenery = SceneryOnTheLine(line, VehicleBodyHeight, VehicleBodyRadius);
            EXPECT_FALSE(scenery.has_value()) << variant << ": " << EnumName(vehicle->VehicleId) << " from " << EnumName(spawn.WaypointId())
                                              << " drives through " << scenery.value_or("");
            // A boat rides the water and a helicopter flies; the rest drive on the ground they show.
            if (!boat)
            {
                const auto off = GroundOffTheLine(line);
                EXPECT_FALSE(off.has_value()) << variant << ": " << EnumName(vehicle->VehicleId) << " from " << EnumName(spawn.WaypointId())
                                              << " leaves the ground at " << off.value_or("");
            }
        }
        if (boat)
        {
            const bool landsItsCrew = handler.GetWaypoint(path->MovementPath.back()).IsDisembarkPoint();
            CheckBoatRoute(boatRoute, landsItsCrew, BoatLandingExit(), graph, variant + ": " + EnumName(spawn.WaypointId()));
        }
    }
};

TEST_P(CLevelWalkTest, EveryAgentWalksFromItsSpawnPointToEachCombatPointOfItsGroupAndEachCombatPointSeesThePlayer)
{
    const SLevelCase& level = GetParam();
    auto baked = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / level.BakedModel;
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& location = scenes.Create("Level");
    CTemplateLoader().Instantiate(LoadYamlFile((Content() / level.LocationScene).string()), location);
    CObject& mission = Load(level.MissionScene);
    auto& graph = mission.RequireComponent<CPathGraph>();
    loop.RunFrame(1.0f / 60.0f);
    // A closed gate or a point inside a building leaves agents where the player cannot reach them.
    graph.Scan({&location, &Scene});
    ASSERT_TRUE(graph.IsScanned());
    auto& points = mission.FindPath("Points")->RequireComponent<CPointsCollection>();
    auto& graphData = mission.RequireComponent<CPathGraphData>();
    auto& playerPoint = mission.FindPath("PlayerPoint")->RequireComponent<CPlayerPoint>();
    const vec3 eye = playerPoint.Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    // Agents fire from cover crouched: a cover so tall that it hides the crouched chest leaves a fighter hard to hit.
    const float crouchedChest = 0.95f;
    // The crosshair turns at most the player point's yaw either side of the first look: a fighter farther round can
    // shoot the player and never be shot.
    for (CWaypoint* point : points.Points())
    {
        // A vehicle may come in from round the side, but where it drives or its crew gets off is where they are
        // fought, so the look must reach down to it.
        const bool fought = point->IsStandPoint() || point->IsCoverPoint();
        if (fought || point->IsDisembarkPoint() || point->IsVehicleMovePoint())
        {
            const vec3 offset = point->Position() - playerPoint.Transform().Position();
            EXPECT_TRUE(!fought || WithinTheTurn(playerPoint, point->Position()))
                << EnumName(point->WaypointId()) << " lies beyond the turn";
            // The crosshair tilts at most the pitch range from level: a fighter at the foot of a high perch whose head
            // the look cannot reach down to is as safe as one round the corner.
            const float head = CMissionWorldCheck::EyeHeight + 0.1f;
            const float depression = glm::degrees(std::atan2(-(offset.y + head), glm::length(vec2(offset.x, offset.z))));
            EXPECT_LE(depression, playerPoint.RangeRotationYAngle()) << EnumName(point->WaypointId()) << " lies below the tilt";
        }
    }
    // Agents start and fight on the ground, neither in it nor over it: a point left under a floor or in the air
    // spawns its agent where it cannot walk.
    for (CWaypoint* point : points.Points())
    {
        if (point->IsParachuteSpawnPoint() || (!point->IsStandPoint() && !point->IsCoverPoint() && !point->IsSpawnPoint()))
        {
            continue;
        }
        const vec3 above = point->Position() + vec3(0, 2.5f, 0);
        auto ground = CPhysicsWorld::Current().Raycast(above, vec3(0, -1, 0), 10.0f, CLayerMask::Environment());
        ASSERT_TRUE(ground.has_value()) << EnumName(point->WaypointId()) << " has no ground under it";
        EXPECT_NEAR(ground->Point.y, point->Position().y, 0.25f) << EnumName(point->WaypointId()) << " stands on the ground";
    }
    for (CWaypoint* point : points.Points())
    {
        if (!level.CoverShowsCrouchedChest || !point->IsCoverPoint())
        {
            continue;
        }
        const vec3 chest = point->Position() + vec3(0, crouchedChest, 0);
        const float length = glm::length(eye - chest);
        EXPECT_FALSE(CPhysicsWorld::Current().Raycast(chest, (eye - chest) / length, length - 0.5f, CLayerMask::Environment()).has_value())
            << EnumName(point->WaypointId()) << " hides a crouched fighter from the player";
    }
    // The tank of the vehicle waves, stood at each of its stops in turn.
    CObject& tank = Load("templates/vehicles/Tank.yaml");
    const CCrewedVehicles crewed = LoadCrewedVehicles();
    // The proving grounds, which only the driver plays, are checked against their level too.
    ServerData::CMissionVariants variants;
    variants.AddProvingGrounds();
    ASSERT_FALSE(variants.GetVariantIdsForMissionOrEmpty(level.Mission).empty());
    for (auto variantId : variants.GetVariantIdsForMissionOrEmpty(level.Mission))
    {
        const auto& variant = variants.GetVariantConfig(level.Mission, variantId);
        OrvaneEngine::CRootEventBus bus;
        CPointHandler handler(bus);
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
    scenes.Unload(location);
}

TEST_P(CLevelWalkTest, EveryKeyDronePointLetsTheDroneRoamInThePlayersView)
{
    const SLevelCase& level = GetParam();
    auto baked = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / level.BakedModel;
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& location = scenes.Create("Level");
    CTemplateLoader().Instantiate(LoadYamlFile((Content() / level.LocationScene).string()), location);
    CObject& mission = Load(level.MissionScene);
    loop.RunFrame(1.0f / 60.0f);
    auto& playerPoint = mission.FindPath("PlayerPoint")->RequireComponent<CPlayerPoint>();
    const vec3 eye = playerPoint.Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    const float roamRadius = KeyDroneRoamRadius();
    // With the chest room open, every campaign fight spawns the key drone at one of these points.
    int keyDronePoints = 0;
    for (CWaypoint* point : mission.FindPath("Points")->RequireComponent<CPointsCollection>().Points())
    {
        if (std::ranges::find(CPointHandler::DroneKeySpawnPointIds, point->WaypointId()) == CPointHandler::DroneKeySpawnPointIds.end())
        {
            continue;
        }
        ++keyDronePoints;
        EXPECT_EQ(KeyDroneRoomToRoam(playerPoint, eye, point->Position(), roamRadius), std::nullopt) << EnumName(point->WaypointId());
    }
    EXPECT_GE(keyDronePoints, 1) << "the level has no key-drone point";
    scenes.Unload(location);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CLevelWalkTest,
    testing::Values(
        SLevelCase{"models/afghanistan/valley.gltf", "scenes/afghanistan/AfghanistanBaseScene01.yaml",
                   "scenes/afghanistan/AfghanistanBase01Mission01.yaml", ServerData::EMissionId::AfghanistanBase01Mission1, false},
        SLevelCase{"models/iraq/embassy.gltf", "scenes/iraq/IraqEmbassyScene01.yaml", "scenes/iraq/IraqEmbassy01Mission01.yaml",
                   ServerData::EMissionId::IraqEmbassy01Mission1},
        SLevelCase{"models/iraq/oilfields.gltf", "scenes/iraq/oilfields/IraqOilFieldsScene01.yaml",
                   "scenes/iraq/oilfields/IraqOilFields01Mission01.yaml", ServerData::EMissionId::IraqOilFields01Mission1},
        SLevelCase{"models/afghanistan/hideout.gltf", "scenes/afghanistan/hideout/AfghanistanHideout01.yaml",
                   "scenes/afghanistan/hideout/AfghanistanHideout01Mission01.yaml", ServerData::EMissionId::AfghanistanHideout01Mission1},
        SLevelCase{"models/iraq/streets.gltf", "scenes/iraq/streets/IraqStreetsScene01.yaml",
                   "scenes/iraq/streets/IraqStreets01Mission01.yaml", ServerData::EMissionId::IraqStreets01Mission1},
        SLevelCase{"models/afghanistan/city.gltf", "scenes/afghanistan/city/AfghanistanCity01.yaml",
                   "scenes/afghanistan/city/AfghanistanCity01Mission01.yaml", ServerData::EMissionId::AfghanistanCity01Mission1},
        SLevelCase{"models/afghanistan/rivercrash.gltf", "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01.yaml",
                   "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.yaml",
                   ServerData::EMissionId::AfghanistanRiverCrash01Mission1},
        SLevelCase{"models/europe/powerplant.gltf", "scenes/europe/powerplant/EuropePowerPlant01.yaml",
                   "scenes/europe/powerplant/EuropePowerPlant01Mission01.yaml", ServerData::EMissionId::EuropePowerPlant01Mission1},
        SLevelCase{"models/southamerica/favela.gltf", "scenes/southamerica/favela/SouthAmericaFavela01.yaml",
                   "scenes/southamerica/favela/SouthAmericaFavela01Mission01.yaml", ServerData::EMissionId::SouthAmericaFavela01Mission1},
        SLevelCase{"models/siberia/arcticbase.gltf", "scenes/siberia/arcticbase/SiberiaArcticBase01.yaml",
                   "scenes/siberia/arcticbase/SiberiaArcticBase01Mission01.yaml", ServerData::EMissionId::SiberiaArcticBase01Mission1},
        SLevelCase{"models/southamerica/cartelmansion.gltf", "scenes/southamerica/cartelmansion/SouthAmericaCartelMansion01.yaml",
                   "scenes/southamerica/cartelmansion/SouthAmericaCartelMansion01Mission01.yaml",
                   ServerData::EMissionId::SouthAmericaCartelMansion01Mission1},
        SLevelCase{"models/siberia/submarinedock.gltf", "scenes/siberia/submarinedock/SiberiaSubmarineDock01.yaml",
                   "scenes/siberia/submarinedock/SiberiaSubmarineDock01Mission01.yaml",
                   ServerData::EMissionId::SiberiaSubmarineDock01Mission1},
        SLevelCase{"models/southamerica/riverport.gltf", "scenes/southamerica/riverport/SouthAmericaRiverPort01.yaml",
                   "scenes/southamerica/riverport/SouthAmericaRiverPort01Mission01.yaml",
                   ServerData::EMissionId::SouthAmericaRiverPort01Mission1},
        SLevelCase{"models/siberia/ammowarehouse.gltf", "scenes/siberia/ammowarehouse/SiberiaAmmoWarehouse01.yaml",
                   "scenes/siberia/ammowarehouse/SiberiaAmmoWarehouse01Mission01.yaml",
                   ServerData::EMissionId::SiberiaAmmoWarehouse01Mission1},
        SLevelCase{"models/europe/dam.gltf", "scenes/europe/dam/EuropeDam01.yaml", "scenes/europe/dam/EuropeDam01Mission01.yaml",
                   ServerData::EMissionId::EuropeDam01Mission1},
        SLevelCase{"models/europe/factory.gltf", "scenes/europe/factory/EuropeFactory01.yaml",
                   "scenes/europe/factory/EuropeFactory01Mission01.yaml", ServerData::EMissionId::EuropeFactory01Mission1}));

namespace
{

TEST_F(CLevelContentTest, TheRiverCrashPlayedAgainWalksTheSameMeshItWouldBuildAfresh)
{
    auto baked = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content/models/afghanistan/rivercrash.gltf";
    if (!std::filesystem::exists(baked))
    {
        GTEST_SKIP() << "the level is not baked";
    }
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& location = scenes.Create("Level");
    CTemplateLoader().Instantiate(LoadYamlFile((Content() / "scenes/afghanistan/rivercrash/AfghanistanRiverCrash01.yaml").string()),
                                  location);
    CObject& mission = Load("scenes/afghanistan/rivercrash/AfghanistanRiverCrash01Mission01.yaml");
    auto& graph = mission.RequireComponent<CPathGraph>();
    loop.RunFrame(1.0f / 60.0f);

    CNavMeshCache::Shared().Clear();
    graph.Scan({&location, &Scene});
    ASSERT_TRUE(graph.IsScanned());
    EXPECT_EQ(CNavMeshCache::Shared().Size(), 1u);
    const int polygons = graph.PolygonCount();
    std::vector<vec3> points;
    for (CWaypoint* point : mission.FindPath("Points")->RequireComponent<CPointsCollection>().Points())
    {
        points.push_back(point->Position());
    }
    ASSERT_GE(points.size(), 4u);
    std::vector<SNavPath> paths;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        paths.push_back(graph.FindPath(points.front(), points[i]));
    }
    ASSERT_TRUE(std::ranges::any_of(paths, [](const SNavPath& path) { return path.Complete && path.Corners.size() > 2; }));

    // The second time the copy is restored, not built, and every query answers as the built mesh did.
    graph.Scan({&location, &Scene});
    EXPECT_EQ(CNavMeshCache::Shared().Size(), 1u);
    EXPECT_EQ(graph.PolygonCount(), polygons);
    EXPECT_GT(polygons, 1000);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        SNavPath again = graph.FindPath(points.front(), points[i]);
        EXPECT_EQ(again.Complete, paths[i - 1].Complete) << "to point " << i;
        EXPECT_EQ(again.Corners, paths[i - 1].Corners) << "to point " << i;
    }
    scenes.Unload(location);
}

} // namespace
