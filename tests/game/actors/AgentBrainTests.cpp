/*
 * Checks how agents decide where to walk, when to wait, shoot or raise the alarm, and what their
 * death leaves behind. Agents are spawned into a small test world, and the tests end walks, shots
 * and paralysis by calling the character state themselves, while RunOut lets a waiting time pass.
 * The order matters: a walk must be ended before the wait at its point can run out, and only then
 * does the next leg begin. Results show in the agent's state, its walk target, and the mission
 * ends, alert signals and used points that the world records.
 */
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/shooting/AgentTarget.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "support/LogCapture.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EWaypointId;

namespace
{

class CAgentBrainTest : public testing::Test
{
protected:
    // Builds count waypoints with consecutive ids from 401, ten units apart along x. Route(3)
    // gives 401 at x = 10, 402 at 20 and 403 at 30.
    std::vector<Platform::CRef<CWaypoint>> Route(int count)
    {
        std::vector<Platform::CRef<CWaypoint>> route;
        for (int i = 0; i < count; ++i)
        {
            route.emplace_back(World.Waypoint(static_cast<EWaypointId>(401 + i), Platform::vec3(static_cast<float>(i + 1) * 10, 0, 0)));
        }
        return route;
    }

    // Legs count from 1, so PointOf(2) is x = 20, the waypoint at index 1 of Route.
    static Platform::vec3 PointOf(int leg) { return Platform::vec3(static_cast<float>(leg) * 10, 0, 0); }

    CAgentWorld World;
};

TEST_F(CAgentBrainTest, APatrolWalksEveryLegWaitsAtEachAndStartsOverFromTheFirst)
{
    CAgent& agent = World.Spawn(EAgentState::Safe, Route(3), EAgentType::Combatant);
    // The second lap proves the restart: after the wait at x = 30 the walk target must be x = 10
    // again.
    for (int lap = 0; lap < 2; ++lap)
    {
        for (int leg = 1; leg <= 3; ++leg)
        {
            ASSERT_EQ(agent.CharacterState().State(), EAgentState::SafeMoving) << "lap " << lap << " leg " << leg;
            EXPECT_EQ(*CAgentWorld::WalkTarget(agent), PointOf(leg));
            // Reports the arrival in the walker's place; the agent then waits at the point until
            // RunOut lets 1.1 pass.
            agent.CharacterState().EndOfMove();
            EXPECT_EQ(agent.CharacterState().State(), EAgentState::Safe);
            CAgentWorld::RunOut(agent, 1.1f);
        }
    }
}

TEST_F(CAgentBrainTest, AOnePointRouteIsWalkedOnceAndThenTheAgentRestsForGood)
{
    CAgent& agent = World.Spawn(EAgentState::Safe, Route(1), EAgentType::Combatant);
    ASSERT_EQ(agent.CharacterState().State(), EAgentState::SafeMoving);
    agent.CharacterState().EndOfMove();
    CAgentWorld::RunOut(agent, 1.1f);
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::Safe);
    // Far longer than the 1.1 that ends a wait, so a restart of the one-point route would show.
    CAgentWorld::RunOut(agent, 30);
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::Safe);
    // WalkTarget gives null when the agent has no walk, which is why the other tests dereference
    // it only while the agent moves.
    EXPECT_EQ(CAgentWorld::WalkTarget(agent), nullptr);
}

TEST_F(CAgentBrainTest, AParalysedRunawayTakesItsRouteUpAgainAndEscapesOnlyAtItsEnd)
{
    CAgent& agent = World.Spawn(EAgentState::Safe, Route(3), EAgentType::Runaway);
    // Ends the first leg and its wait, so that the paralysis hits on the way to x = 20.
    agent.CharacterState().EndOfMove();
    CAgentWorld::RunOut(agent, 1.1f);
    ASSERT_EQ(*CAgentWorld::WalkTarget(agent), PointOf(2));

    // Paralysed half-way along the second leg.
    agent.CharacterState().SetInterruptedState(EAgentState::Paralysis);
    agent.CharacterState().EndOfParalysis();
    EXPECT_TRUE(World.Ends.empty()) << "a paralysis far from the route's end must not count as an escape";
    // The route goes on in the alerted form of moving, but towards the same point as before: the
    // interrupted leg is neither skipped nor counted as walked.
    ASSERT_EQ(agent.CharacterState().State(), EAgentState::AlertMoving);
    EXPECT_EQ(*CAgentWorld::WalkTarget(agent), PointOf(2));

    agent.CharacterState().EndOfMove();
    ASSERT_EQ(*CAgentWorld::WalkTarget(agent), PointOf(3));
    EXPECT_TRUE(World.Ends.empty());
    // Arriving at the third and last point is what ends the mission, at once and without a wait.
    agent.CharacterState().EndOfMove();
    ASSERT_EQ(World.Ends.size(), 1u);
    EXPECT_EQ(World.Ends[0], EMissionFailedType::PrisonersEscaped);
}

TEST_F(CAgentBrainTest, AnAlertedRunawayKeepsFleeingAndOneKilledOnTheWayNeverEscapes)
{
    CAgent& agent = World.Spawn(EAgentState::Safe, Route(2), EAgentType::Runaway);
    agent.CharacterState().TryInitialAlert();
    // Lets the initial alert pass. The runaway then goes for the first point of its route, since
    // it had not reached it yet.
    CAgentWorld::RunOut(agent, 2.1f);
    ASSERT_EQ(agent.CharacterState().State(), EAgentState::AlertMoving);
    EXPECT_EQ(*CAgentWorld::WalkTarget(agent), PointOf(1));
    EXPECT_TRUE(World.Ends.empty());

    agent.AgentHealth().Kill();
    // An arrival reported after death must neither revive the agent nor count as an escape,
    // although its route is not finished.
    agent.CharacterState().EndOfMove();
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::Dead);
    EXPECT_TRUE(World.Ends.empty());
}

TEST_F(CAgentBrainTest, OnlyTheDeathOfARequiredAllyFailsTheMission)
{
    for (bool required : {true, false})
    {
        // Both rounds share one world, so the first ally's failure must not be counted for the
        // second.
        World.Ends.clear();
        // The fourth argument makes the agent an enemy and the fifth makes it required, so this is
        // an ally whose death may or may not matter.
        CAgent& ally = World.Spawn(EAgentState::Safe, Route(1), EAgentType::Combatant, false, required);
        ally.AgentHealth().Kill();
        EXPECT_EQ(World.Ends.size(), required ? 1u : 0u) << "required " << required;
        if (required)
        {
            EXPECT_EQ(World.Ends[0], EMissionFailedType::AllyEliminated);
        }
    }
}

/// A target that is always there to be shot at.
class CStandingTarget final : public Platform::CLifetimeOwner, public ITargetable
{
public:
    // The scene owns the object; the target keeps only a reference, so the scene must outlive it.
    explicit CStandingTarget(Platform::CScene& scene) : _object(scene.CreateObject("Target")) {}
    bool IsEnemy() const override { return false; }
    bool IsValid() const override { return true; }
    bool IsPlayer() const override { return false; }
    Platform::CTransform& Transform() override { return _object.Transform(); }
    ServerData::EBodyPart GetHitPart() override { return ServerData::EBodyPart::UpperBody; }
    Platform::vec3 GetMissPoint() override { return Platform::vec3(0); }

private:
    Platform::CObject& _object;
};

TEST_F(CAgentBrainTest, AtItsPointAnAllyShootsTheDrawnBoutsPlusOneAndThenMovesOn)
{
    CAgent& ally = World.Spawn(EAgentState::AlertMoving, Route(1), EAgentType::Combatant, false, false);
    CStandingTarget target(World.Scene);
    ally.TargetHandler().SetCurrentTarget(Platform::CRef<ITargetable>(&target));
    // The route's walk, then the walk to its point (the same place, so the walker is there at once).
    for (int walk = 0; walk < 2; ++walk)
    {
        ASSERT_EQ(ally.CharacterState().State(), EAgentState::AlertMoving);
        ally.CharacterState().EndOfMove();
    }

    int shootings = 0;
    // The limit of 20 steps ends the test with a failed expectation if the agent never leaves its
    // point.
    for (int step = 0; step < 20 && ally.CharacterState().State() != EAgentState::AlertMoving; ++step)
    {
        ASSERT_EQ(ally.CharacterState().State(), EAgentState::AlertWaiting);
        CAgentWorld::RunOut(ally, 1.1f);
        // A wait can end in a shooting or in the move that ends the loop; only the first is
        // counted.
        if (ally.CharacterState().State() == EAgentState::AlertShooting)
        {
            ++shootings;
            ally.CharacterState().EndOfShoot();
        }
    }
    // Two bouts drawn (the range's upper bound is exclusive): the agent shoots at its point three times, then leaves.
    EXPECT_EQ(shootings, 3);
    EXPECT_EQ(ally.CharacterState().State(), EAgentState::AlertMoving);
}

TEST_F(CAgentBrainTest, AnUnawareAgentLooksAroundOnlyAfterTenQuietSteps)
{
    CAgent& calm = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    // This neighbour is alerted from the start, so the number of steps alone decides when the calm
    // agent notices.
    World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant);
    const std::shared_ptr<IMissionTarget> both[] = {World.Agents[0], World.Agents[1]};
    World.Targets.AddTarget(both);
    // Runs steps 1 to 9, none of which may look around; the call after the loop is the tenth.
    for (int step = 1; step < CAgentAlerter::TickCountToCheck; ++step)
    {
        calm.Alerter().Tick();
        ASSERT_EQ(calm.CharacterState().State(), EAgentState::Safe) << "step " << step;
    }
    calm.Alerter().Tick();
    EXPECT_EQ(calm.CharacterState().State(), EAgentState::InitialAlert);
}

TEST_F(CAgentBrainTest, PastTheTenthQuietStepAnUnawareAgentLooksAroundOnEveryStep)
{
    CAgent& calm = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    CAgent& neighbour = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    const std::shared_ptr<IMissionTarget> both[] = {World.Agents[0], World.Agents[1]};
    World.Targets.AddTarget(both);
    // Takes 31 steps with nobody alerted. If the count began again every ten, the next look would
    // come at step 40, and the alarm raised now would be missed at step 32.
    for (int step = 0; step < CAgentAlerter::TickCountToCheck * 3 + 1; ++step)
    {
        calm.Alerter().Tick();
    }
    ASSERT_EQ(calm.CharacterState().State(), EAgentState::Safe);
    // The count keeps growing; it never starts a new round of ten, so the very next step sees the alarm.
    neighbour.Alerter().TryAlert();
    // Makes sure the neighbour really is alerted, or the last step would have nothing to notice.
    ASSERT_FALSE(neighbour.Alerter().IsSafe());
    calm.Alerter().Tick();
    EXPECT_EQ(calm.CharacterState().State(), EAgentState::InitialAlert);
}

TEST_F(CAgentBrainTest, OnlyEnemiesAnnounceAnAlertOnSpawn)
{
    World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant, true);
    EXPECT_EQ(World.AlertedSignals, 1);
    // The ally starts in the same alerted state, so being an enemy is the only difference, and the
    // count must stay at 1.
    World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant, false);
    EXPECT_EQ(World.AlertedSignals, 1);
}

} // namespace

namespace
{

TEST_F(CAgentBrainTest, ADeadAgentLetsItsModelGoOnceAndNeverTouchesItAgain)
{
    CAgent& agent = World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant);
    // Taken before the death because the agent gives up its own pointer at the release. The model
    // itself lives on in the pool and can still be checked.
    CCharacterModel* model = agent.Model();
    ASSERT_NE(model, nullptr);
    model->Transform().SetPosition(Platform::vec3(4, 0, 7));
    agent.AgentHealth().Kill();
    ASSERT_EQ(agent.CharacterState().State(), EAgentState::Dead);

    // Ten seconds as a ragdoll, one of fading, then the release.
    for (int step = 0; step < 60 * 12; ++step)
    {
        World.Bus.Send(CGameTimeTickSignal(1.0f / 60, 0));
    }
    EXPECT_TRUE(agent.IsCleared());
    EXPECT_EQ(agent.Model(), nullptr);
    EXPECT_TRUE(model->InPool());
    // With no model left, the position must come from what the agent kept at the release.
    EXPECT_EQ(agent.Position(), Platform::vec3(4, 0, 7));

    // The model now serves someone else: whatever reaches the old agent leaves it alone.
    model->Transform().SetPosition(Platform::vec3(-50, 0, 0));
    World.Bus.Send(CGameTimeTickSignal(1.0f / 60, 0));
    // Clearing an agent that has already been cleared must do nothing, above all not move or
    // return the model again.
    agent.Clear();
    EXPECT_EQ(agent.Position(), Platform::vec3(4, 0, 7));
    EXPECT_FALSE(agent.AgentTarget().IsValid());
    EXPECT_EQ(model->Transform().Position(), Platform::vec3(-50, 0, 0));
}

} // namespace

namespace
{

TEST_F(CAgentBrainTest, AnAlertedEnemyRunsToAFreeCoverPointOfItsGroupAndCrouchesThere)
{
    Platform::CRef<CWaypoint> spawn(World.Waypoint(EWaypointId::SpawnPoint1, Platform::vec3(0)));
    World.Waypoint(EWaypointId::CoverPoint1, Platform::vec3(5, 0, 5));
    // The first list is the group, the second the points in it that can be used for cover. The
    // spawn point ties an enemy to the group but is not itself a place to run to.
    World.UseCombatPoints({EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1}, {EWaypointId::CoverPoint1});
    CAgent& enemy = World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant, true, true, spawn);
    ASSERT_EQ(enemy.CharacterState().State(), EAgentState::AlertMoving);
    EXPECT_EQ(*CAgentWorld::WalkTarget(enemy), Platform::vec3(5, 0, 5));
    // The point is taken as soon as the run begins, not on arrival, so two enemies cannot head for
    // the same one.
    EXPECT_TRUE(World.Points.IsUsed(*enemy.AgentBrainState().CurrentWaypoint));

    enemy.CharacterState().EndOfMove();
    EXPECT_EQ(enemy.CharacterState().State(), EAgentState::AlertWaiting);
    EXPECT_EQ(enemy.CharacterState().CurrentSubState(), EAgentSubState::Crouch);

    // A second enemy of the group finds the point taken and waits where it stands, and the log says the variant
    // gives the group too few points.
    TestSupport::CLogCapture errors;
    // Spawned while the first enemy still holds the only cover point; the 1 in the expected
    // message is that point.
    CAgent& second = World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant, true, true, spawn);
    EXPECT_EQ(second.CharacterState().State(), EAgentState::AlertWaiting);
    EXPECT_EQ(errors.Lines(),
              std::vector<std::string>{"Agent have no free point to move! Used points: 1. Check mission variant for combat points!"});

    // The dead give their point back.
    enemy.AgentHealth().Kill();
    // Looks the point up anew in the world instead of going through the dead enemy's brain.
    EXPECT_FALSE(World.Points.IsUsed(*World.Points.GetWaypoint(EWaypointId::CoverPoint1).Object().GetComponent<CWaypoint>()));
}

TEST_F(CAgentBrainTest, ACrewMemberOnFootWithItsVehiclesSpawnPointFightsForTheGroupOfWhereItStands)
{
    // Thrown out of a wreck, or off a vehicle that carried a target, a crew member has no landing to give it a
    // group: it keeps the vehicle's spawn point, which lies in none.
    Platform::CRef<CWaypoint> vehicle(World.Waypoint(EWaypointId::VehicleSpawnPoint1, Platform::vec3(40, 0, 0)));
    World.Waypoint(EWaypointId::SpawnPoint1, Platform::vec3(0));
    World.Waypoint(EWaypointId::CoverPoint1, Platform::vec3(5, 0, 5));
    World.UseCombatPoints({EWaypointId::SpawnPoint1, EWaypointId::CoverPoint1}, {EWaypointId::CoverPoint1});
    TestSupport::CLogCapture errors;
    CAgent& crew = World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant, true, true, vehicle);
    // A crew member left without a group would find no point and log an error, so the empty log
    // matters as much as the walk.
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{});
    // The vehicle's point passed to Spawn has been replaced by the group's spawn point, and
    // through it the cover point at (5, 0, 5) becomes reachable.
    EXPECT_EQ(crew.AgentBrainState().SpawnPoint(), EWaypointId::SpawnPoint1);
    ASSERT_EQ(crew.CharacterState().State(), EAgentState::AlertMoving);
    EXPECT_EQ(*CAgentWorld::WalkTarget(crew), Platform::vec3(5, 0, 5));
}

} // namespace
