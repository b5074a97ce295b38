#include "LevelRoutes.h"

#include "platform/content/Yaml.h"
#include "platform/core/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/transport/TransportPart.h"
#include "game/world/Layer.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"
#include "LevelContentTest.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace LevelTests
{
namespace
{

/// A vehicle's body as a ball swept along its route: its centre this high over the route's line, so that it clears
/// the ground's small bumps under the wheels and still meets a wall, a kerb of crates or a bank across the way.
constexpr float VehicleBodyHeight = 1.5f;
constexpr float VehicleBodyRadius = 0.9f;

/// Where the boat's crew steps ashore, in the boat's own frame: the last point of its way out.
vec3 BoatLandingExit()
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

/// A boat keeps to open water: nothing stands over its points and the river bed lies below its hull. One that
/// puts its crew ashore ends its route heading for the bank, so that its way out ends on walkable ground.
void CheckBoatRoute(const std::vector<vec3>& route, bool landsItsCrew, vec3 landingExit, const CPathGraph& graph, const std::string& leg)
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
bool TankShowsAWeakPart(CObject& tank, const CWaypoint& stop, vec3 eye)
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

/// Whether the one who drives a vehicle, seated with the vehicle standing on the stop with the stop's facing, is in
/// clear view of the eye over the level: the shot that stops a truck or brings a helicopter down must be there.
bool DriverInView(const SCrewedVehicle& vehicle, const CWaypoint& stop, vec3 eye)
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
std::vector<vec3> DrivenLine(const CWaypoint& from, const std::vector<const CWaypoint*>& route, bool straight)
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
std::optional<std::string> PointFacingAcrossTheWay(const CWaypoint& from, const std::vector<const CWaypoint*>& route)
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
        const vec3 way =
            i + 1 < points.size() ? points[i + 1]->Position() - points[i]->Position() : points[i]->Position() - points[i - 1]->Position();
        const vec3 facing = points[i]->Transform().Rotation() * Forward;
        const vec2 flatWay(way.x, way.z), flatFacing(facing.x, facing.z);
        if (glm::length(flatWay) < 1e-3f)
        {
            continue;
        }
        const float turn = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(flatWay), glm::normalize(flatFacing)), -1.0f, 1.0f)));
        if (turn > MaxTurn)
        {
            return Format("{0}, turned {1} degrees from the way", EnumName(points[i]->WaypointId()), std::round(turn));
        }
    }
    return std::nullopt;
}

/// Where along the line a vehicle on wheels or tracks stands farthest off its ground, with by how much, when
/// that is more than a hand's breadth; none when it keeps to the ground. The body rides the line and
/// does not roll, so it rests on the highest ground under its wheels on either side: less than that floats
/// the whole vehicle, more buries a wheel. The ground is whatever solid surface is under it: the terrain, a
/// road, a levelled patch, a bridge's deck.
std::optional<std::string> GroundOffTheLine(const std::vector<vec3>& line)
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

} // namespace

/// Every point a spawn's path names is in the level: a fighter walks each leg of it from where he starts, a
/// vehicle on wheels or tracks finds the ground under each point it drives to, and a boat the water.
void CheckRoute(const ServerData::CMissionSpawn& spawn, const CWaypoint& from, const CPointHandler& handler, const CPathGraph& graph,
                const CPlayerPoint& playerPoint, CObject& tank, const CCrewedVehicles& crewed, const std::string& variant)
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
            EXPECT_TRUE(WithinLook(playerPoint, to->Position(), CMissionWorldCheck::MaxLookAngle))
                << leg << ": the point lies behind the player, " << AngleFromTheNearestLook(playerPoint, to->Position())
                << " degrees from the nearest look";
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
            EXPECT_FALSE(across.has_value()) << variant << ": " << EnumName(vehicle->VehicleId) << " from " << EnumName(spawn.WaypointId())
                                             << " leaves the road at " << across.value_or("");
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

} // namespace LevelTests
