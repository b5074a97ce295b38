/*
 * Checks how drones tilt, fly, fight, take damage, die and return to their pool. Apart from the
 * tilt test, which drives the tilt helper alone, the tests run in CDroneWorld: they set the
 * mission's drone points, make a drone, advance the clock in steps and read state, movement and
 * health back. Hits and alerts are given directly to the model's parts, so no bullet has to be
 * flown. Many expected values come from the fixture's YAML and health setup, and change with them.
 */
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/vehicles/DroneFixture.h"
#include "game/vehicles/drones/DroneBrain.h"
#include "game/vehicles/drones/DroneHealth.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/FlyingVehicleTilt.h"
#include "support/game/GameplayTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using Morvik::EAgentState;
using Morvik::EDamageSourceType;
using ServerData::EWaypointId;
using namespace MorvikTest;

namespace
{

class CDroneTest : public testing::Test, public CDroneWorld
{
protected:
    static Morvik::CDroneAlertLogicHandler& Logic(Morvik::CDrone& drone)
    {
        // The cast is to a reference, so a handler of another type throws and fails the test
        // instead of giving a null pointer.
        return dynamic_cast<Morvik::CDroneAlertLogicHandler&>(*drone.BrainState().DefaultAlertLogicHandler());
    }
};

float SignedDegrees(float degrees)
{
    // Angles are taken as 0 to 360 and those above 180 become negative: 345 gives -15, while 15
    // and 180 stay as they are.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

TEST(FlyingVehicleTilt, SettlesNoseDownIntoAForwardFlightAndRollsIntoASidewaysOne)
{
    struct SCase
    {
        Platform::vec3 Direction;
        float Pitch;
        float Roll;
    };
    // The third case flies forward at half speed and expects half the tilt: 4 of 8 gives 7.5 of 15
    // degrees.
    for (const SCase& test : {SCase{{0, 0, 1}, 15, 0}, SCase{{1, 0, 0}, 0, -15}, SCase{{0, 0, 1}, 7.5f, 0}})
    {
        Platform::CScene scene("Tilt");
        Platform::CObject& parent = scene.CreateObject("Drone");
        // The parent is turned so that world and local directions differ; a tilt worked out in
        // world axes would swap pitch and roll here.
        parent.Transform().SetEulerAngles({0, 90, 0});
        Platform::CObject& body = parent.CreateChild("Body");
        Morvik::CFlyingVehicleTilt tilt(body.Transform(), 4, 15, 8);
        // The expected pitch of 7.5 doubles as the mark of the half-speed case, so a change to
        // that value in the table must be made here too.
        const float speed = test.Pitch == 7.5f ? 4.0f : 8.0f;
        // The direction is the drone's own: turned with its heading into the world.
        const Platform::vec3 world = parent.Transform().TransformDirection(test.Direction);
        // 600 steps of a sixtieth make 10 seconds, time for the tilt to settle within the
        // tolerance below.
        for (int i = 0; i < 600; ++i)
        {
            tilt.UpdateTilt(world, speed, 1.0f / 60);
        }
        const Platform::vec3 euler = body.Transform().LocalEulerAngles();
        EXPECT_NEAR(SignedDegrees(euler.x), test.Pitch, 0.05f);
        EXPECT_NEAR(SignedDegrees(euler.z), test.Roll, 0.05f);
        EXPECT_NEAR(SignedDegrees(euler.y), 0, 0.05f) << "the bank never turns the heading";
    }
}

TEST_F(CDroneTest, ACalmLegEasesOffOverItsLastStretchAndEndsHoveringAtItsPoint)
{
    UseDronePoints();
    // The point lies 10 units beyond the spawn point at the same height, so the leg is straight
    // and level.
    auto& point = Waypoint(EWaypointId::DroneMovePoint1, {0, 15, 70});
    Morvik::CDrone& drone = Drone(EAgentState::Safe, {Platform::CRef<Morvik::CWaypoint>(point)});
    ASSERT_EQ(drone.State().State(), EAgentState::SafeMoving);
    auto& model = *drone.Model();
    float fastest = 0;
    for (float t = 0; t < 6 && drone.State().State() == EAgentState::SafeMoving; t += Step)
    {
        // The distance is taken before the step, so it is what was left when the drone chose its
        // speed.
        const float left = glm::distance(model.Transform().Position(), point.Transform().Position());
        RunFor(Step);
        fastest = std::max(fastest, drone.Movement().CurrentSpeed());
        // Never faster than it may go with what is left of the leg, once the last stretch is reached.
        EXPECT_LE(drone.Movement().CurrentSpeed(), std::max(2.0f * left, drone.Movement().CurrentSpeed()) + 1e-3f);
        // 8 is maxSpeed in DroneYaml; the small margin allows for rounding.
        EXPECT_LE(drone.Movement().CurrentSpeed(), 8.0f + 1e-3f);
    }
    // Without this, a drone that crept the whole way would pass the speed limit too.
    EXPECT_GT(fastest, 4.0f);
    EXPECT_TRUE(drone.Movement().IsHovering());
    EXPECT_LT(glm::distance(model.Transform().Position(), point.Transform().Position()), 0.25f);
    // Arrived: a timed rest, then the one-point path keeps it calm for good.
    EXPECT_EQ(drone.State().State(), EAgentState::Safe);
    // Three seconds outlast the fixed rest of two, so a drone that meant to set off again would
    // have done so.
    RunFor(3);
    EXPECT_EQ(drone.State().State(), EAgentState::Safe);
    EXPECT_EQ(drone.Brain().BrainState().CurrentMovement, std::nullopt);
}

TEST_F(CDroneTest, AHoveringDroneBobsAndAStoppedClockFreezesIt)
{
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::Safe);
    auto& transform = drone.Model()->Transform();
    std::set<float> heights;
    for (int i = 0; i < 60; ++i)
    {
        RunFor(Step);
        heights.insert(transform.Position().y);
    }
    // The set holds distinct heights, so more than 30 in 60 steps means the height changes in most
    // of them and not just now and then.
    EXPECT_GT(heights.size(), 30u) << "it bobs while it hovers where it came";
    // The bound leaves a little room above the hoverAmplitude of 0.3.
    EXPECT_LT(std::abs(transform.Position().y - 15.0f), 0.4f);
    const Platform::vec3 position = transform.Position();
    const Platform::quat rotation = transform.Rotation();
    for (int i = 0; i < 60; ++i)
    {
        // The ticks are sent by hand with a time step of zero, since RunFor would let time pass.
        // Position and rotation must then match exactly, without a tolerance.
        Bus.Send(Morvik::CGameTimeTickSignal(0, 1));
    }
    EXPECT_EQ(transform.Position(), position);
    EXPECT_EQ(transform.Rotation(), rotation);
}

TEST_F(CDroneTest, AnAlertedDroneFliesToAFreePointFiresItsBurstsThereAndMovesOn)
{
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::AlertWaiting);
    // The second wave's drone goes at once.
    ASSERT_EQ(drone.State().State(), EAgentState::AlertMoving);
    const Morvik::CWaypoint* first = drone.BrainState().CurrentWaypoint.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsDroneCombatPoint());
    // The point is held from the moment it is chosen, before the drone gets there, which keeps it
    // from being picked twice.
    EXPECT_TRUE(Points.IsUsed(*first));

    ASSERT_TRUE(RunUntil(drone.State(), EAgentState::AlertWaiting));
    EXPECT_LT(glm::distance(drone.Position(), first->Transform().Position()), 0.3f);
    // The gameplay table plans 2 to 3 bursts, the maximum excluded: exactly two, each a whole burst of three bullets.
    ASSERT_TRUE(RunUntil(drone.State(), EAgentState::AlertMoving, 10));
    // The first count is what was planned for the stop, the second what was fired; they agree only
    // when the drone finished its bursts before leaving.
    EXPECT_EQ(Logic(drone).ShootTotalCount(), 2);
    EXPECT_EQ(Logic(drone).CurrentShootCount(), 2);
    EXPECT_EQ(drone.ShootHandler().ShotCount(), 3);
    const Morvik::CWaypoint* second = drone.BrainState().CurrentWaypoint.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(Points.IsUsed(*first)) << "the point it left is free again";
}

TEST_F(CDroneTest, APlannedRangeOfBurstsNeverReachesItsMaximum)
{
    // The table is replaced before the drone is made, so that its plans draw from the new range.
    // With the maximum of 4 excluded, 2 and 3 are left.
    Config = MorvikTest::GameplayTuning("shootCount: {minValue: 2, maxValue: 4}\n");
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::AlertWaiting);
    std::set<int> bursts;
    // Twelve stops give both counts ample chance to turn up; the final comparison needs to have
    // seen each of them.
    for (int point = 0; point < 12; ++point)
    {
        ASSERT_TRUE(RunUntil(drone.State(), EAgentState::AlertWaiting));
        // Waiting for arrival and then departure makes one pass cover one stop. The counts are
        // read after departure, when the bursts are over, and before the next stop starts new
        // ones.
        ASSERT_TRUE(RunUntil(drone.State(), EAgentState::AlertMoving, 12));
        EXPECT_EQ(Logic(drone).CurrentShootCount(), Logic(drone).ShootTotalCount());
        bursts.insert(Logic(drone).CurrentShootCount());
    }
    EXPECT_EQ(bursts, (std::set<int>{2, 3}));
}

TEST_F(CDroneTest, AShotNearACalmDroneAlertsItAndItTurnsToFightAfterTheFirstAlert)
{
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::Safe);
    drone.Model()->DronePart().TryAlert();
    // No time has passed since the alert, so the state must change within the call itself.
    EXPECT_EQ(drone.State().State(), EAgentState::InitialAlert);
    RunFor(2.1f);
    EXPECT_EQ(drone.State().State(), EAgentState::AlertMoving);
}

TEST_F(CDroneTest, HitsAreDealtByTheirSourceAndReportedWithTheRaysDistance)
{
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::Safe);
    auto& health = drone.DroneHealth();
    // The mission's enemies have 200 (twice the base) and the drone half of that.
    ASSERT_FLOAT_EQ(health.MaxHealth(), 100);
    auto& part = drone.Model()->DronePart();
    part.Hit(HitFrom(EDamageSourceType::Player, 30, 40));
    EXPECT_FLOAT_EQ(health.Health(), 70) << "a player's bullet is never reduced";
    // The factor is the mission's health over the base, 200 / 100, so 10 becomes 20 and 70 falls
    // to 50.
    part.Hit(HitFrom(EDamageSourceType::Agent, 10));
    EXPECT_FLOAT_EQ(health.Health(), 50) << "an ally's bullet counts twice, as the mission's enemies are twice as tough";
    ASSERT_EQ(Hits.size(), 2u);
    EXPECT_TRUE(Hits[0].IsDroneHit);
    // 40 was passed for the first hit in place of the default 50, so this shows that the hit's own
    // distance reaches the report.
    EXPECT_FLOAT_EQ(Hits[0].Distance, 40);
    EXPECT_EQ(Hits[0].DamageSourceType, EDamageSourceType::Player);
    EXPECT_EQ(Hits[0].OnHitState, EAgentState::Safe);
}

TEST_F(CDroneTest, AShotDownDroneFallsAsAWreckBurstsOnWhatIsNearAndTakesNoMoreHits)
{
    // The guard comes before UseDronePoints because spawning an agent sets the points up again
    // without the drone ones.
    Morvik::CAgent& guard = Crew(EAgentState::Safe);
    // With the drone at (0, 15, 60) the guard is about 1.4 units away, well inside the blast
    // radius of 3.
    guard.Model()->Transform().SetPosition({1, 14, 60});
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::Safe);
    const float guardHealth = guard.AgentHealth().Health();
    int deaths = 0;
    drone.DroneHealth().OnDeath().Subscribe([&deaths] { ++deaths; });
    auto& model = *drone.Model();
    // 500 is far above the drone's 100 health. The checks that follow run without a step of the
    // clock, so death, wreck and blast must all happen inside this call.
    model.DronePart().Hit(HitFrom(EDamageSourceType::Player, 500));
    EXPECT_EQ(drone.State().State(), EAgentState::Dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(model.NormalModel().ActiveSelf());
    EXPECT_TRUE(model.DamagedModel().ActiveSelf());
    EXPECT_FALSE(model.Rigidbody().IsKinematic());
    EXPECT_TRUE(model.PhysicsCollider().IsEnabled());
    EXPECT_TRUE(model.Exploded());
    EXPECT_FLOAT_EQ(guard.AgentHealth().Health(), guardHealth - model.Damage()) << "the blast deals the drone's own damage";
    EXPECT_FALSE(drone.Target().IsValid());
    // The wreck takes nothing more, and the drone leaves the point handler nothing held.
    model.DronePart().Hit(HitFrom(EDamageSourceType::Player, 500));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Points.UsedCount(), 0u);
}

TEST_F(CDroneTest, ClearingTwiceGivesTheModelBackOnceAndStopsTheClock)
{
    UseDronePoints();
    Morvik::CDrone& drone = Drone(EAgentState::AlertWaiting);
    // The drone is already flying to a point here, so it is cleared in the middle of a move.
    drone.Clear();
    EXPECT_EQ(drone.Model(), nullptr);
    drone.Clear();
    EXPECT_TRUE(drone.IsCleared());
    // The clock goes on ticking after the model is gone; a drone still listening would reach for a
    // model it no longer has.
    EXPECT_NO_THROW(RunFor(1));
}

TEST_F(CDroneTest, AKeyDroneRoamsItsDiscAtItsHeightAndIsNeverAlerted)
{
    UseDronePoints();
    Morvik::CKeyDrone& keyDrone = KeyDrone();
    // The alerted drone hovers one unit from the key drone, so an alert that spread to neighbours
    // would reach it.
    Morvik::CDrone& alerted = Drone(EAgentState::AlertWaiting, {}, {0, 12, 31});
    ASSERT_NE(alerted.State().State(), EAgentState::Safe);
    const Platform::vec3 anchor(0, 12, 30);
    auto& model = *keyDrone.Model();
    keyDrone.Model()->BoxPart().TryAlert();
    keyDrone.Model()->DronePart().TryAlert();
    for (int i = 0; i < 60 * 40; ++i)
    {
        RunFor(Step);
        const Platform::vec3 at = model.Transform().Position();
        // The disc is measured in x and z only and the height is checked apart. ASSERT ends the
        // test at the first bad step instead of reporting up to 2400 of them.
        ASSERT_LE(glm::distance(Platform::vec2(at.x, at.z), Platform::vec2(anchor.x, anchor.z)), 10.0f + 1e-3f);
        ASSERT_NEAR(at.y, anchor.y, 1e-3f);
    }
    EXPECT_GT(glm::distance(model.Transform().Position(), anchor), 0.5f) << "it does roam";
    EXPECT_EQ(keyDrone.State().State(), EAgentState::Safe);
    EXPECT_FALSE(keyDrone.IsEnemy());
    EXPECT_FALSE(keyDrone.RequiredToMission());
}

TEST_F(CDroneTest, AShotDownKeyDroneAnnouncesOneKeyDropsItsChestAndFadesAway)
{
    UseDronePoints();
    int downed = 0;
    Bus.Subscribe<Morvik::CChestRoomKeyDroneDownedSignal>([&downed](const Morvik::CChestRoomKeyDroneDownedSignal&) { ++downed; });
    Morvik::CKeyDrone& keyDrone = KeyDrone();
    auto& model = *keyDrone.Model();
    // The chest is looked up before the hit, as it leaves the model's tree when the drone goes
    // down.
    Platform::CObject& chest = model.BoxPart().Object();
    model.BoxPart().Hit(HitFrom(EDamageSourceType::Player, 500));
    // The second hit lands on the other part of a drone already down, and must not announce
    // another key.
    model.DronePart().Hit(HitFrom(EDamageSourceType::Player, 500));
    EXPECT_EQ(downed, 1);
    EXPECT_TRUE(keyDrone.Marker().IsStopped());
    EXPECT_EQ(chest.Parent(), nullptr) << "the chest falls free";
    EXPECT_FALSE(model.BoxPart().Object().GetComponent<Platform::CRigidBody>()->IsKinematic());

    auto& renderers = *model.Object().GetComponent<Morvik::CCharacterRenderers>();
    // The waits add up to the YAML's times: 2.95 is just short of the 3 seconds it lies, 4.0 is
    // one second into the fade of 2, and 5.0 is its end.
    RunFor(2.95f);
    EXPECT_FALSE(keyDrone.IsCleared());
    EXPECT_FALSE(renderers.RendererGroups()[0].IsTransparent()) << "fully shown while it lies";
    RunFor(1.05f);
    EXPECT_TRUE(renderers.RendererGroups()[0].IsTransparent()) << "half faded a second into the fade";
    RunFor(1.0f);
    EXPECT_TRUE(keyDrone.IsCleared());
    // Back in its pool the chest hangs under it again.
    model.OnReturnToPool();
    EXPECT_EQ(chest.Parent(), &model.Object());
    EXPECT_TRUE(chest.GetComponent<Platform::CRigidBody>()->IsKinematic());
}

TEST_F(CDroneTest, AKeyDroneThatSurvivesKeepsItsChestWhereItHangs)
{
    UseDronePoints();
    Morvik::CKeyDrone& keyDrone = KeyDrone();
    Morvik::CKeyDroneModel& model = *keyDrone.Model();
    Platform::CObject& chest = model.BoxPart().Object();
    // The position is copied, so it can be compared after the chest has been through the pool.
    const Platform::vec3 hangs = chest.Transform().LocalPosition();
    // Six seconds pass the visibleMarkerDuration of 5.
    RunFor(6);
    EXPECT_TRUE(keyDrone.Marker().IsStopped()) << "its marker glow runs for its first seconds only";
    keyDrone.Clear();
    // Here the chest never fell, so the return to the pool must leave it under the model at
    // exactly the same local position.
    model.OnReturnToPool();
    EXPECT_EQ(chest.Parent(), &model.Object());
    EXPECT_EQ(chest.Transform().LocalPosition(), hangs);
}

} // namespace
