#include "platform/physics/PhysicsWorld.h"
#include "game/world/Layer.h"
#include "game/world/MissionWorldCheck.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"
#include "LevelContentTest.h"

#include <cmath>

namespace LevelTests
{
namespace
{

TEST_P(CLevelWalkTest, EveryPointStandsOnTheGroundWithinTheLookAndNoCoverHidesACrouchedFighter)
{
    const SLevelCase& level = GetParam();
    if (!PlayLevel())
    {
        GTEST_SKIP() << "the level is not baked";
    }
    auto& points = Mission().FindPath("Points")->RequireComponent<CPointsCollection>();
    auto& playerPoint = Mission().FindPath("PlayerPoint")->RequireComponent<CPlayerPoint>();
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
}

} // namespace
} // namespace LevelTests
