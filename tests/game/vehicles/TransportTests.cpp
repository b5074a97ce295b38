/*
 * Drives trucks, Humvees and helicopters along short scripted routes in a simulated world and
 * checks how they stop, unload, blow up, crash and get cleared. Tests spawn a vehicle on a list of
 * waypoints, seat a crew, then alternate between advancing time in steps and reading the vehicle's
 * state, its crew and the counters kept by the world. Time moves only when a test runs the world,
 * so a check placed right after a shot, a hit or a ground touch covers what that call does by
 * itself. Passengers seated by hand must also be added to the shared rider list, because the count
 * of those who left looks at nobody else.
 */
#include "game/vehicles/VehicleFixture.h"

#include <gtest/gtest.h>

using Morvik::EAgentState;
using Morvik::ETransportState;
using ServerData::EWaypointId;
using namespace MorvikTest;

namespace
{

// Joins the googletest fixture with the simulated vehicle world. Googletest builds a new object
// for each test, so no vehicle, agent or counter carries over from one test to the next.
class CTransportTest : public testing::Test, public CVehicleWorld
{
protected:
    /// A straight road north from the spawn point, each point facing along it.
    std::vector<Platform::CRef<Morvik::CWaypoint>> Road(std::initializer_list<std::pair<EWaypointId, float>> points)
    {
        // Points keep the order in which they are listed, and that order is the driving order.
        // Each number is a distance along z, so {VehicleMovePoint1, 10} becomes a waypoint at (0,
        // 0, 10).
        std::vector<Platform::CRef<Morvik::CWaypoint>> route;
        for (const auto& [id, z] : points)
        {
            route.emplace_back(Waypoint(id, {0, 0, z}));
        }
        return route;
    }

    // Spawns a truck with a driver and the given number of passengers, leaving waits, vehicle id
    // and hit points at the defaults of Spawn. Riders is filled in boarding order, so Riders[0] is
    // the first one expected to get out. Tests that need a wait or their own hit points spawn the
    // truck themselves.
    Morvik::CMilitaryTruck& LoadedTruck(std::vector<Platform::CRef<Morvik::CWaypoint>> route, int passengers,
                                        Morvik::EAgentType passengerType = Morvik::EAgentType::Combatant)
    {
        auto& truck = Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml), std::move(route));
        Driver = &Crew(EAgentState::Driving, Morvik::EAgentType::Driver);
        truck.SetDriver(Shared(*Driver));
        for (int i = 0; i < passengers; ++i)
        {
            Riders.push_back(&Crew(EAgentState::DriveWait, passengerType));
            truck.AddPassenger(Shared(*Riders.back()));
        }
        return truck;
    }

    /// How many passengers have left their seats.
    int Leaving() const
    {
        int count = 0;
        for (Morvik::CAgent* rider : Riders)
        {
            // A seated agent's model hangs under the vehicle, so a model without a parent means
            // the agent has left the seat. The count never drops when someone finishes getting
            // out, which lets tests compare it at later times. Drivers and gunners are not counted
            // unless they are put in Riders.
            count += rider->Model()->Object().Parent() == nullptr ? 1 : 0;
        }
        return count;
    }

    /// Runs until the state is reached; false when it is not within the time.
    bool RunUntil(Morvik::CScriptedVehicle& vehicle, ETransportState state, float seconds = 30)
    {
        // The state is looked at before each step, so a vehicle already in the wanted state
        // returns without time passing. States are seen only between steps: one that is entered
        // and left within a single step goes unnoticed here.
        for (float t = 0; t < seconds; t += Step)
        {
            if (vehicle.State().State() == state)
            {
                return true;
            }
            RunFor(Step);
        }
        // The loop checks before it steps, so this last look covers the state reached by the final
        // step.
        return vehicle.State().State() == state;
    }

    // Stays null in tests that spawn a vehicle without LoadedTruck or Helicopter. These pointers
    // own nothing, and some tests read them after the vehicle was cleared, so the agents have to
    // outlive their vehicle.
    Morvik::CAgent* Driver = nullptr;
    std::vector<Morvik::CAgent*> Riders;
};

TEST_F(CTransportTest, TheRouteIsCutAtItsStopsAndCurvesFromTheSpawnToEachPoint)
{
    auto route = Road({{EWaypointId::VehicleMovePoint1, 10},
                       {EWaypointId::DisembarkPoint1, 20},
                       {EWaypointId::VehicleMovePoint2, 30},
                       {EWaypointId::DisembarkPoint2, 40},
                       {EWaypointId::VehicleMovePoint3, 50}});
    // The wait of 2 seconds is what makes VehicleMovePoint2 a stop. VehicleMovePoint1 has no wait
    // and is no disembark point, so the route runs through it without a cut.
    auto& truck =
        Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml), route, {{EWaypointId::VehicleMovePoint2, 2.0f}});
    // Movement() is cast down to reach the paths. The cast is unchecked and holds only while a
    // truck's movement really is a CTransportMovement.
    const auto& paths = static_cast<Morvik::CTransportMovement&>(truck.Movement()).MovePaths();
    ASSERT_EQ(paths.size(), 4u);
    // Each stretch between waypoints adds 20 points, and a path has one more for its start. The
    // first path runs from 0 through 10 to 20, two stretches, giving 2 * 20 + 1 = 41. The others
    // cover one stretch each, giving 21. The four paths end at 20, 30, 40 and 50.
    const std::size_t points[] = {41, 21, 21, 21};
    // A wait belongs to the path that ends at its waypoint, so the 2 seconds of VehicleMovePoint2
    // sit on the second path, the one ending at z = 30.
    const float waits[] = {0, 2, 0, 0};
    const bool specials[] = {true, false, false, false};
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        EXPECT_EQ(paths[i].MovePoints.size(), points[i]) << i;
        EXPECT_EQ(paths[i].WaitTime, waits[i]) << i;
        // Only the first disembark point lets the crew out; the others only cut the route.
        EXPECT_EQ(paths[i].DoSpecial, specials[i]) << i;
        EXPECT_TRUE(paths[i].SlowToPoint) << i;
    }
    EXPECT_EQ(paths.front().MovePoints.front(), Platform::vec3(0));
    EXPECT_EQ(paths.front().MovePoints.back(), Platform::vec3(0, 0, 20));
    EXPECT_EQ(paths.back().MovePoints.back(), Platform::vec3(0, 0, 50));
    // The vehicle starts Moving before any tick, at full speed.
    EXPECT_EQ(truck.State().State(), ETransportState::Moving);
    EXPECT_FLOAT_EQ(truck.Movement().GetCurrentSpeed(), 10.0f);
}

TEST_F(CTransportTest, AnEmptyRouteEndsAtTheFirstTick)
{
    // The empty braces are a route with no points. There is no path to drive, so a single step has
    // to carry the truck from its start to End.
    auto& truck = Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml), {});
    RunFor(Step);
    EXPECT_TRUE(truck.Movement().IsDoneMoving());
    EXPECT_EQ(truck.State().State(), ETransportState::End);
}

TEST_F(CTransportTest, ATruckBrakesToRestAtItsWaitAndThenUnloadsAtTheRoutesEnd)
{
    auto& truck = Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml),
                                                Road({{EWaypointId::VehicleMovePoint1, 20}, {EWaypointId::VehicleMovePoint2, 40}}),
                                                {{EWaypointId::VehicleMovePoint1, 1.0f}});
    ASSERT_TRUE(RunUntil(truck, ETransportState::Waiting));
    // The position is compared exactly, so the truck must come to rest on the waypoint itself and
    // not merely near it. The speed only has to be close to zero.
    EXPECT_EQ(truck.Position(), Platform::vec3(0, 0, 20));
    EXPECT_LT(truck.Movement().GetCurrentSpeed(), 0.5f);
    // The wait lasts 1 second. After 0.5 seconds the truck must still be waiting, and 0.6 seconds
    // later, at 1.1 in total, it must be moving again.
    RunFor(0.5f);
    EXPECT_EQ(truck.State().State(), ETransportState::Waiting);
    RunFor(0.6f);
    EXPECT_EQ(truck.State().State(), ETransportState::Moving);
    // With nobody aboard it unloads at once at the end of its route and is done there.
    ASSERT_TRUE(RunUntil(truck, ETransportState::End));
    EXPECT_EQ(truck.Position(), Platform::vec3(0, 0, 40));
    EXPECT_TRUE(truck.Movement().IsDoneMoving());
}

// A wait takes the place of unloading: DisembarkPoint1 would normally let the crew out, but with a
// wait of 0.5 seconds it is only a pause. The route still has its unloading, which falls to its
// end at z = 45.
TEST_F(CTransportTest, AWaitOnTheFirstDisembarkPointOnlyWaitsAndNobodyGetsOut)
{
    auto& truck = Spawn<Morvik::CMilitaryTruck>(
        Model<Morvik::CMilitaryTruckModel>(TruckYaml),
        Road({{EWaypointId::DisembarkPoint1, 15}, {EWaypointId::DisembarkPoint2, 30}, {EWaypointId::VehicleMovePoint1, 45}}),
        {{EWaypointId::DisembarkPoint1, 0.5f}});
    Riders.push_back(&Crew(EAgentState::DriveWait));
    truck.AddPassenger(Shared(*Riders.back()));
    ASSERT_TRUE(RunUntil(truck, ETransportState::Waiting));
    // Disembarking is over by the time the loop sees End, so it has to be noted while it passes.
    // The limit of 20 seconds makes a truck that never finishes fail the checks below instead of
    // looping forever.
    bool unloaded = false;
    for (float t = 0; t < 20 && truck.State().State() != ETransportState::End; t += Step)
    {
        unloaded = unloaded || truck.State().State() == ETransportState::Disembarking;
        RunFor(Step);
    }
    // The second disembark point only cut the route; the route's end is where it unloads.
    EXPECT_EQ(truck.Position(), Platform::vec3(0, 0, 45));
    EXPECT_EQ(Leaving(), 1);
    EXPECT_TRUE(unloaded);
}

TEST_F(CTransportTest, ATrucksPassengersLeaveASecondApartAtTheStopAndTheTruckIsDoneOnceTheyAreOut)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 20}}), 3);
    // The first one goes in the tick the truck comes to rest.
    ASSERT_TRUE(RunUntil(truck, ETransportState::Disembarking));
    EXPECT_EQ(Leaving(), 1);
    EXPECT_EQ(Riders[0]->CharacterState().State(), EAgentState::Disembarking);
    EXPECT_TRUE(Riders[0]->AgentHealth().HitToKill);
    // Counted from the first one out, the checks fall at 0.95, 1.05 and 2.05 seconds. With a gap
    // of one second that gives 1, 2 and 3 passengers out, so both a shorter and a longer gap would
    // show.
    RunFor(0.95f);
    EXPECT_EQ(Leaving(), 1);
    RunFor(0.1f);
    EXPECT_EQ(Leaving(), 2);
    RunFor(1.0f);
    EXPECT_EQ(Leaving(), 3);
    // The tailgate dropped; the driver stays at the wheel.
    EXPECT_NE(Driver->Model()->Object().Parent(), nullptr);
    // End comes later than the last passenger leaving the seat: the truck waits until each of them
    // has finished getting out, which is what DisembarkDone reports.
    ASSERT_TRUE(RunUntil(truck, ETransportState::End, 10));
    EXPECT_TRUE(truck.CrewHandler().DisembarkDone());
    for (Morvik::CAgent* rider : Riders)
    {
        // Out on the ground behind the truck, back to fighting, and no longer killed by any hit.
        EXPECT_NEAR(rider->Transform()->Position().y, 0.0f, 1e-3f);
        EXPECT_NE(rider->CharacterState().State(), EAgentState::Disembarking);
        EXPECT_FALSE(rider->AgentHealth().HitToKill);
    }
    EXPECT_TRUE(Ends.empty());
}

TEST_F(CTransportTest, AHumveeLetsEveryPassengerOutInTheSameTick)
{
    auto& humvee = Spawn<Morvik::CHumvee>(Model<Morvik::CHumveeModel>(HumveeYaml), Road({{EWaypointId::VehicleMovePoint1, 10}}), {},
                                          ServerData::EVehicleId::Humvee);
    for (int i = 0; i < 3; ++i)
    {
        Riders.push_back(&Crew(EAgentState::DriveWait));
        humvee.AddPassenger(Shared(*Riders.back()));
    }
    ASSERT_TRUE(RunUntil(humvee, ETransportState::Disembarking));
    // One more step is allowed after the state is seen, so it does not matter whether the
    // passengers leave in the tick that enters Disembarking or in the next. It is still far too
    // short for the one second gaps of a truck.
    RunFor(Step);
    EXPECT_EQ(Leaving(), 3);
}

TEST_F(CTransportTest, AGunnerTheBlastMissedStillAtTheGunGoesWithTheHumveesWreckAndThoseWhoGotOutStay)
{
    auto& humvee = Spawn<Morvik::CHumvee>(Model<Morvik::CHumveeModel>(HumveeYaml), Road({{EWaypointId::VehicleMovePoint1, 10}}), {},
                                          ServerData::EVehicleId::Humvee);
    Morvik::CAgent& gunner = Crew(EAgentState::Mounted);
    // The gunner takes the special seat and is deliberately not in Riders, so Leaving() counts
    // only the ordinary passenger.
    humvee.SetSpecial(Shared(gunner));
    Riders.push_back(&Crew(EAgentState::DriveWait));
    humvee.AddPassenger(Shared(*Riders.back()));
    // Chests out of the blast's reach.
    for (Morvik::CAgent* agent : {&gunner, Riders.back()})
    {
        agent->Model()->Object().FindChild("Chest")->Transform().SetLocalPosition({0, 50, 0});
    }
    // The passenger must be out before the vehicle is killed, since the test compares someone who
    // left with someone still at the gun when the wreck goes.
    ASSERT_TRUE(RunUntil(humvee, ETransportState::Disembarking));
    RunFor(1);
    ASSERT_EQ(Leaving(), 1);

    humvee.DamageHandler().Kill();
    ASSERT_TRUE(RunUntil(humvee, ETransportState::Dissolving, 20));
    // Being alive here shows that the explosion did not kill the gunner. The death checked after
    // End can then only come from the wreck being taken away.
    ASSERT_FALSE(gunner.AgentHealth().IsDead());
    ASSERT_TRUE(RunUntil(humvee, ETransportState::End, 5));
    EXPECT_TRUE(humvee.IsCleared());
    EXPECT_TRUE(gunner.AgentHealth().IsDead());
    EXPECT_FALSE(Riders[0]->AgentHealth().IsDead());
}

TEST_F(CTransportTest, AShotDriverBrakesTheTruckAndItsCrewGetsOutWhereItStands)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 200}}), 2);
    RunFor(1.0f);
    ShootAgent(*Driver);
    EXPECT_TRUE(Driver->AgentHealth().IsDead());
    // The shot on the driver changes the state within the call, with no step run in between.
    EXPECT_EQ(truck.State().State(), ETransportState::ForceStop);
    const float stoppedFrom = truck.Position().z;
    ASSERT_TRUE(RunUntil(truck, ETransportState::ForceDisembarking, 10));
    EXPECT_LT(truck.Movement().GetCurrentSpeed(), Morvik::CVehicleMovement::PrecisionThreshold);
    // The truck must roll on a little while braking instead of freezing on the spot. One second at
    // its starting speed of 10 puts it near z = 10, so staying below 100 shows that it stopped
    // well short of the route's end at 200.
    EXPECT_GT(truck.Position().z, stoppedFrom);
    EXPECT_LT(truck.Position().z, 100.0f);
    ASSERT_TRUE(RunUntil(truck, ETransportState::End, 10));
    EXPECT_EQ(Leaving(), 2);
    EXPECT_TRUE(Ends.empty());
}

TEST_F(CTransportTest, ATargetWhoReachesTheStopAboardEscapes)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 10}}), 2, Morvik::EAgentType::TargetKill);
    ASSERT_TRUE(RunUntil(truck, ETransportState::Disembarking));
    // Two targets are aboard, yet exactly one entry is expected. Comparing the whole vector checks
    // the number of reported failures as well as the reason.
    EXPECT_EQ(Ends, std::vector{Morvik::EMissionFailedType::TargetEscaped});
}

// The counterpart of the test above: the same passengers leave the same kind of truck, but after a
// forced stop it does not count as an escape. Getting out also starts one step later than for
// ordinary passengers, because the alert takes the first tick.
TEST_F(CTransportTest, ATargetsTruckWithItsDriverShotAlertsThePassengersFirstAndNobodyEscapes)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 200}}), 2, Morvik::EAgentType::TargetKill);
    RunFor(0.5f);
    ShootAgent(*Driver);
    // In the tick it comes to rest the passengers are alerted, and only then do they get out.
    ASSERT_TRUE(RunUntil(truck, ETransportState::ForceDisembarking, 10));
    EXPECT_EQ(Riders[0]->CharacterState().State(), EAgentState::AlertDriveWait);
    EXPECT_EQ(Leaving(), 0);
    RunFor(Step);
    EXPECT_EQ(Leaving(), 1);
    ASSERT_TRUE(RunUntil(truck, ETransportState::End, 10));
    EXPECT_EQ(Leaving(), 2);
    EXPECT_TRUE(Ends.empty());
}

TEST_F(CTransportTest, HitsCountOneEachAndTheLastOneBlowsTheTruckUpAfterTheChainDelay)
{
    auto& model = Model<Morvik::CMilitaryTruckModel>(TruckYaml);
    // The truck has 3 hit points. An ordinary shot on the armour costs nothing, the body shot
    // leaves 2 and the explosion on the armour leaves 1, which is when IsAboutToDie turns true.
    // The next body shot is the last one.
    auto& truck =
        Spawn<Morvik::CMilitaryTruck>(model, Road({{EWaypointId::VehicleMovePoint1, 200}}), {}, ServerData::EVehicleId::MilitaryTruck, 3);
    auto& body = *model.Object().FindPath("Normal/Body")->GetComponent<Morvik::CTransportPart>();
    auto& armour = *model.Object().FindPath("Normal/Armour")->GetComponent<Morvik::CTransportPart>();
    int hits = 0;
    int deaths = 0;
    truck.DamageHandler().OnHit().Subscribe([&hits] { ++hits; });
    truck.DamageHandler().OnDeath().Subscribe([&deaths] { ++deaths; });
    // Both parts report the same id, so a hit on either is a hit on the one vehicle.
    EXPECT_EQ(body.HitId(), armour.HitId());

    armour.Hit(Shot());
    EXPECT_EQ(hits, 0);
    body.Hit(Shot());
    armour.Hit(Shot(Morvik::EDamageSourceType::Explosion));
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(body.IsAboutToDie());
    body.Hit(Shot());
    // The last hit is not reported through OnHit. It counts as an explosion and leaves one pending
    // timer, and OnDeath follows only when that timer has run out.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(Exploded, 1);
    EXPECT_FALSE(truck.IsDestroyed());
    EXPECT_EQ(Timed.PendingCount(), 1u);
    // The extra step takes the clock past the delay, so the result does not hang on a tick landing
    // exactly on it.
    RunFor(Config.ChainExplosionDelay() + Step);
    EXPECT_TRUE(truck.IsDestroyed());
    EXPECT_EQ(truck.State().State(), ETransportState::Destroyed);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(body.IsAboutToDie());
    EXPECT_TRUE(model.Exploded());
    // Hits on the wreck change nothing.
    body.Hit(Shot());
    EXPECT_EQ(Exploded, 1);
    EXPECT_EQ(deaths, 1);
    // The wreck fades ten seconds later and the truck is gone a second after that.
    RunFor(10.0f);
    EXPECT_EQ(truck.State().State(), ETransportState::Dissolving);
    RunFor(1.1f);
    EXPECT_TRUE(truck.IsCleared());
}

TEST_F(CTransportTest, ExplosiveAmmunitionDestroysAtOnceAndKillTakesEveryHitPoint)
{
    auto& truck =
        Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml), Road({{EWaypointId::VehicleMovePoint1, 200}}), {},
                                      ServerData::EVehicleId::MilitaryTruck, 1);
    // No time is run between this hit and the check, so explosive ammunition must skip the chain
    // delay that an ordinary last hit goes through.
    truck.Model().Parts().front()->Hit(Shot(Morvik::EDamageSourceType::ExplosionAmmo));
    EXPECT_TRUE(truck.IsDestroyed());
    // A blast that finishes a vehicle is not the player's shot.
    EXPECT_EQ(Exploded, 0);

    auto& other =
        Spawn<Morvik::CMilitaryTruck>(Model<Morvik::CMilitaryTruckModel>(TruckYaml, {20, 0, 0}),
                                      Road({{EWaypointId::VehicleMovePoint2, 200}}), {}, ServerData::EVehicleId::MilitaryTruck, 5);
    // Kill takes every hit point at once; like any last hit that is not explosive ammunition it waits for the chain.
    other.DamageHandler().Kill();
    EXPECT_EQ(other.DamageHandler().Health(), 0);
    RunFor(Config.ChainExplosionDelay() + Step);
    EXPECT_TRUE(other.IsDestroyed());
}

TEST_F(CTransportTest, AnExplosiveTrucksBlastKillsItsWholeCrew)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 200}}), 3);
    RunFor(0.5f);
    // LoadedTruck sets no hit points, and a single ordinary hit is enough to bring this truck
    // down. The crew's chests stay where they are, unlike in the Humvee test, so the blast reaches
    // everyone.
    truck.Model().Parts().front()->Hit(Shot());
    RunFor(Config.ChainExplosionDelay() + Step);
    ASSERT_TRUE(truck.IsDestroyed());
    EXPECT_TRUE(Driver->AgentHealth().IsDead());
    for (Morvik::CAgent* rider : Riders)
    {
        EXPECT_TRUE(rider->AgentHealth().IsDead());
    }
}

// Builds on the truck fixture to reuse Driver, Riders, Leaving and RunUntil, and adds a helicopter
// whose ground contact and animation events are triggered by hand.
class CHelicopterTest : public CTransportTest
{
protected:
    /// A helicopter over a route to a hover point where it ropes its troops down, then away; or, without the hover
    /// point, straight away.
    Morvik::CHelicopter& Helicopter(int passengers, bool unloads = true)
    {
        Model_ = &Model<Morvik::CHelicopterModel>(HelicopterYaml, {0, 30, 0});
        auto route = std::vector<Platform::CRef<Morvik::CWaypoint>>{
            Platform::CRef<Morvik::CWaypoint>(Waypoint(EWaypointId::DroneMovePoint1, {0, 30, 100}))};
        if (unloads)
        {
            // The hover point goes in front of the exit point, so the helicopter descends from y =
            // 30 to y = 20 at z = 40 first, then climbs back to y = 30 at z = 100.
            route.insert(route.begin(), Platform::CRef<Morvik::CWaypoint>(Waypoint(EWaypointId::DisembarkPoint1, {0, 20, 40})));
        }
        auto& helicopter = Spawn<Morvik::CHelicopter>(*Model_, route, {}, ServerData::EVehicleId::MilitaryHelicopter);
        Driver = &Crew(EAgentState::Driving, Morvik::EAgentType::Driver);
        helicopter.SetDriver(Shared(*Driver));
        for (int i = 0; i < passengers; ++i)
        {
            Riders.push_back(&Crew(EAgentState::DriveWait));
            helicopter.AddPassenger(Shared(*Riders.back()));
        }
        return helicopter;
    }

    // Reports a contact straight to the model's collision detection, so the reaction is complete
    // when the call returns and no step is needed. Helicopter() must have run first, because it
    // sets Model_. Each call creates a new ground object, so a second touch comes from a different
    // collider.
    void TouchGround()
    {
        auto& ground = Scene.CreateObject("Ground");
        ground.SetLayer(Morvik::CLayer::Ground);
        Model_->CollisionDetection().Touch(ground.AddComponent<Platform::CBoxCollider>());
    }

    Morvik::CHelicopterModel* Model_ = nullptr;
};

TEST_F(CHelicopterTest, ItRopesItsTroopsDownAtTheDisembarkPointAndLeavesAtTheEndOfItsRoute)
{
    auto& helicopter = Helicopter(2);
    ASSERT_TRUE(RunUntil(helicopter, ETransportState::Disembarking));
    EXPECT_EQ(helicopter.Position(), Platform::vec3(0, 20, 40));
    EXPECT_EQ(Leaving(), 1);
    // No ground below: the rope reaches ten units down from the door, which is a unit above the hover point.
    EXPECT_NEAR(helicopter.CrewHandler().Passengers().front()->RopeClimbPoint.y, 11.0f, 1e-3f);
    bool climbed = false;
    // The climb is over before the unloading ends, so it has to be caught while it happens.
    for (float t = 0; t < 10 && helicopter.State().State() == ETransportState::Disembarking; t += Step)
    {
        climbed = climbed || Riders[0]->CharacterState().State() == EAgentState::RopeClimb;
        RunFor(Step);
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(Leaving(), 2);
    // With no ground to stand on, the last one down finishes at the end of the rope: 20 for the
    // hover point, plus 1 for the door, minus 10 for the rope, is 11.
    EXPECT_NEAR(Riders[1]->Transform()->Position().y, 11.0f, 1e-3f);
    // It flies on and is gone in the tick it reaches the end of its route, its pilot with it.
    ASSERT_TRUE(RunUntil(helicopter, ETransportState::End, 20));
    EXPECT_TRUE(helicopter.IsCleared());
    EXPECT_TRUE(Driver->IsCleared());
}

TEST_F(CHelicopterTest, TroopsStillAboardWhenItLeavesTheMissionDieWithIt)
{
    // A route without a hover point never lets them out; alive and gone, they could never be fought.
    auto& helicopter = Helicopter(2, false);
    ASSERT_TRUE(RunUntil(helicopter, ETransportState::End, 30));
    EXPECT_TRUE(helicopter.IsCleared());
    for (Morvik::CAgent* rider : Riders)
    {
        EXPECT_TRUE(rider->AgentHealth().IsDead());
    }
}

TEST_F(CHelicopterTest, AShotPilotCrashesItAndItsOwnBlastOnThePilotDoesNotStartTheCrashAgain)
{
    auto& helicopter = Helicopter(2);
    ASSERT_TRUE(RunUntil(helicopter, ETransportState::Disembarking));
    ASSERT_EQ(Leaving(), 1);
    ShootAgent(*Driver);
    EXPECT_EQ(helicopter.State().State(), ETransportState::Crashing);
    // Whoever was on the way down dies with it.
    EXPECT_TRUE(Riders[0]->AgentHealth().IsDead());
    EXPECT_FALSE(helicopter.IsDestroyed());

    TouchGround();
    EXPECT_EQ(helicopter.State().State(), ETransportState::CrashingDestroyed);
    // Touching the ground destroys the helicopter within the call, without the chain delay of a
    // truck's last hit.
    EXPECT_TRUE(helicopter.IsDestroyed());
    EXPECT_TRUE(Model_->FallRigidBodies().front()->IsFalling());
    // Those still seated leave their seats.
    EXPECT_EQ(Leaving(), 2);
    // A second touch and a hit on the pilot (its own blast reaching it) change nothing.
    TouchGround();
    helicopter.TransportState().DriverHit();
    EXPECT_EQ(helicopter.State().State(), ETransportState::CrashingDestroyed);

    // The wreck stays in CrashingDestroyed until its falling body has been stable for longer than
    // MaxStableTime. The extra 0.1 puts it past that limit, and the next step then moves the state
    // on.
    Model_->FallRigidBodies().front()->Settle(Morvik::CTransportFallRigidBody::MaxStableTime + 0.1f);
    RunFor(Step);
    EXPECT_EQ(helicopter.State().State(), ETransportState::Destroyed);
}

TEST_F(CHelicopterTest, AFallThatEndsInTheAirBlowsItUpWhereTheFallLeftIt)
{
    auto& helicopter = Helicopter(0);
    RunFor(0.5f);
    helicopter.DamageHandler().Destroy(false, false);
    ASSERT_EQ(helicopter.State().State(), ETransportState::Crashing);
    // Stands in for the fall animation, which moves the visible model and not the vehicle: 8 down
    // and 2 forward from where the vehicle is.
    Model_->ModelHandler().NormalModel().Transform().SetLocalPosition({0, -8, 2});
    // Taken before the event is sent, because the event moves the vehicle itself to this place.
    const Platform::vec3 fellTo = Model_->ModelHandler().NormalModel().Transform().Position();
    // The animation event keeps a pointer to this clip event, so it must stay alive until the
    // handler has returned.
    const Platform::SClipEvent end{3, Morvik::CTransportAnimator::AnimationEndEvent, "", 0};
    Model_->Animator().OnAnimationEvent(*Model_->Object().GetComponent<Platform::CAnimator>(), Platform::SAnimationEvent{&end});
    // The end of the animation leads straight to Destroyed. CrashingDestroyed is skipped and the
    // falling body is never released, since there is no fall left to play out.
    EXPECT_EQ(helicopter.State().State(), ETransportState::Destroyed);
    EXPECT_TRUE(helicopter.IsDestroyed());
    EXPECT_EQ(helicopter.Position(), fellTo);
    EXPECT_FALSE(Model_->FallRigidBodies().front()->IsFalling());
    // The touch that would have come later is no longer listened for.
    TouchGround();
    EXPECT_EQ(helicopter.State().State(), ETransportState::Destroyed);
}

TEST_F(CTransportTest, TheCollectionNamesTheVehicleOfADriverAndClearsEachVehicleOnce)
{
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 200}}), 1);
    EXPECT_EQ(Collection.GetVehicleId(Driver->AgentHealth().Id()), ServerData::EVehicleId::MilitaryTruck);
    // Only the driver's id leads to a vehicle. A passenger gives None even while seated, and so
    // does the driver once the truck is cleared.
    EXPECT_EQ(Collection.GetVehicleId(Riders[0]->AgentHealth().Id()), ServerData::EVehicleId::None);
    truck.Clear();
    EXPECT_TRUE(Driver->IsCleared());
    EXPECT_EQ(Collection.GetVehicleId(Driver->AgentHealth().Id()), ServerData::EVehicleId::None);
    // Clearing must bear repetition: the truck is cleared twice directly, and then the collection
    // is cleared as well.
    truck.Clear();
    Collection.Clear();
    EXPECT_TRUE(Collection.Vehicles().empty());
}

} // namespace

namespace
{

TEST_F(CTransportTest, ACrewWithNoPathFromWhereItLandsFightsFromTheNearestSpawnGroup)
{
    Waypoint(EWaypointId::SpawnPoint1, {0, 0, 60});
    Waypoint(EWaypointId::SpawnPoint2, {0, 0, 8});
    Waypoint(EWaypointId::CoverPoint1, {2, 0, 60});
    Waypoint(EWaypointId::CoverPoint2, {2, 0, 8});
    // SpawnPoint2 is left out of the combat points and appears only in the spawn group data, so
    // finding it on the passenger shows that the group was used.
    UseCombatPoints({EWaypointId::SpawnPoint1}, {EWaypointId::CoverPoint1, EWaypointId::CoverPoint2});
    GraphData.SetSpawnGroupDatas(
        {Morvik::CPathGraphSpawnGroupData({EWaypointId::SpawnPoint1}), Morvik::CPathGraphSpawnGroupData({EWaypointId::SpawnPoint2})});
    auto& truck = LoadedTruck(Road({{EWaypointId::VehicleMovePoint1, 10}}), 1);
    ASSERT_TRUE(RunUntil(truck, ETransportState::Disembarking));
    // The truck stops at z = 10. SpawnPoint2 at z = 8 is about 2 away and SpawnPoint1 at z = 60
    // about 50, so the second group is the nearest although it is listed last.
    EXPECT_EQ(Riders[0]->AgentBrainState().SpawnPoint(), EWaypointId::SpawnPoint2);
}

} // namespace
