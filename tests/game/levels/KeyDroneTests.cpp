#include "platform/content/Yaml.h"
#include "platform/core/text/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "game/world/Layer.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"
#include "LevelContentTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace LevelTests
{
namespace
{

/// How far the key drone roams from its spawn point, as its template says.
float KeyDroneRoamRadius()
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
std::optional<std::string> KeyDroneRoomToRoam(const CPlayerPoint& playerPoint, vec3 eye, vec3 centre, float roamRadius)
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
        if (!WithinLook(playerPoint, rim, 1.0f))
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

TEST_P(CLevelWalkTest, EveryKeyDronePointLetsTheDroneRoamInThePlayersView)
{
    if (!PlayLevel())
    {
        GTEST_SKIP() << "the level is not baked";
    }
    auto& playerPoint = Mission().FindPath("PlayerPoint")->RequireComponent<CPlayerPoint>();
    const vec3 eye = playerPoint.Transform().Position() + vec3(0, CMissionWorldCheck::EyeHeight, 0);
    const float roamRadius = KeyDroneRoamRadius();
    // With the chest room open, every campaign fight spawns the key drone at one of these points.
    int keyDronePoints = 0;
    for (CWaypoint* point : Mission().FindPath("Points")->RequireComponent<CPointsCollection>().Points())
    {
        if (std::ranges::find(CPointHandler::DroneKeySpawnPointIds, point->WaypointId()) == CPointHandler::DroneKeySpawnPointIds.end())
        {
            continue;
        }
        ++keyDronePoints;
        EXPECT_EQ(KeyDroneRoomToRoam(playerPoint, eye, point->Position(), roamRadius), std::nullopt) << EnumName(point->WaypointId());
    }
    EXPECT_GE(keyDronePoints, 1) << "the level has no key-drone point";
}

} // namespace
} // namespace LevelTests
