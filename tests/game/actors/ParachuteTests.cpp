/*
 * Covers the canopies of parachuting agents: how a pool hands them out and takes them back, and
 * how a canopy acts for the agent that hangs under it. The fixture registers two canopy templates,
 * builds the pool and makes it known to the world; Parachutist then spawns an agent above a drop
 * zone, and Run moves it down by game time. A canopy passes hits on to the agent's body while it
 * has one, then falls free, fades and returns to the pool. Several paths can end in that return,
 * so it must take effect once only.
 */
#include "game/mounts/Parachute.h"

#include "game/actors/abilities/AgentParachuteHandler.h"
#include "game/actors/health/AgentHealth.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/hits/HitInfo.h"
#include "game/mounts/ParachutePool.h"
#include "game/world/points/ParachuteSpawnPoint.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EWaypointId;

namespace
{

// Templates start inactive, so a canopy that is active after Get was switched on by the pool. The
// fade takes one second, which makes Fade(0.5f) exactly half of it.
constexpr const char* CanopyYaml = R"(
name: Canopy
active: false
components:
  - type: CPooledObject
  - type: CParachute
    fields: {fadeDuration: 1}
)";

// Both entries name the same bundle and differ in asset path, so the path alone tells the two
// canopies apart.
constexpr const char* PoolYaml = R"(
name: Parachutes
components:
  - type: CParachutePool
    fields: {templates: [{bundleId: 2, assetPath: canopy/a}, {bundleId: 2, assetPath: canopy/b}]}
)";

// A drop zone 30 units ahead: parachutists leave a point 40 units up and land on the zone.
constexpr const char* DropYaml = R"(
name: Drop
position: [0, 0, 30]
components:
  - type: CParachuteSpawnPoint
    fields: {waypointId: ParachuteSpawnPoint1, sourcePoint: Source, sourceOffset: [0, -10, 0], targetOffset: [0, 10, 0]}
children:
  - name: Source
    position: [5, 40, 0]
)";

class CParachuteTest : public testing::Test
{
protected:
    CParachuteTest()
    {
        for (const char* path : {"canopy/a", "canopy/b"})
        {
            CObject& canopy = World.Loader.Instantiate(Platform::ParseYaml(CanopyYaml, "canopy.yaml"), World.Scene);
            // The path becomes the object's name, by which the pool test can tell which template a
            // canopy was made from.
            canopy.SetName(path);
            World.Pools.Bundles.Add(path, canopy);
        }
        Pool = &World.Loader.Instantiate(Platform::ParseYaml(PoolYaml, "pool.yaml"), World.Scene).RequireComponent<CParachutePool>();
        Pool->Inject(World.Pools.Instantiator, World.Pools.Container);
        // The pool is made known twice, in the container and in the fixture's world, and both have
        // to name the same pool before an agent is spawned under a canopy.
        World.Pools.Container.Bind<CParachutePool>().FromInstance(*Pool);
        World.ParachutePool = Pool;
    }

    CAgent& Parachutist()
    {
        auto& drop = World.Loader.Instantiate(Platform::ParseYaml(DropYaml, "drop.yaml"), World.Scene);
        // The drop zone joins the points root before UseCombatPoints names its waypoint. With the
        // zone at z = 30 and Source at (5, 40, 0) within it, the jump starts at (5, 40, 30).
        drop.SetParent(&World.PointsRoot.Object());
        World.UseCombatPoints({EWaypointId::ParachuteSpawnPoint1}, {});
        Platform::CRef<CWaypoint> spawn(drop.GetComponent<CParachuteSpawnPoint>());
        CAgent& agent = World.Spawn(EAgentState::Parachuting, {}, EAgentType::Combatant, true, true, spawn);
        // The factory puts the model at the source point; the fixture's spawn leaves it where the model is made.
        agent.Model()->Transform().SetPosition(drop.FindPath("Source")->Transform().Position());
        return agent;
    }

    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            World.Bus.Send(CGameTimeTickSignal(1.0f / 60, 0));
        }
    }

    using CObject = Platform::CObject;
    CAgentWorld World;
    CParachutePool* Pool = nullptr;
};

TEST_F(CParachuteTest, APoolPreparesItsCanopiesAndMakesMoreOnDemand)
{
    // Preparing none leaves the pool empty, so the Get that follows has to make a canopy on the
    // spot.
    Pool->Prepare(0);
    EXPECT_EQ(Pool->FreeCount(), 0u);
    CParachute& first = Pool->Get();
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_EQ(Pool->ActiveCount(), 1u);

    Pool->Prepare(3);
    EXPECT_EQ(Pool->FreeCount(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        Pool->Get();
    }
    EXPECT_EQ(Pool->FreeCount(), 0u);
    EXPECT_EQ(Pool->ActiveCount(), 4u);

    Pool->Dispose();
    EXPECT_EQ(Pool->ActiveCount(), 0u);
    EXPECT_EQ(Pool->FreeCount(), 0u);
    // The reference can still be read after Dispose, since the object is marked as destroyed and
    // the scene has not been flushed.
    EXPECT_TRUE(first.Object().IsDestroyed());

    // Each canopy comes from either template: the last one was once never drawn.
    std::set<std::string> looks;
    // The pool is empty and nothing is returned, so each turn makes a new canopy. With an even
    // draw, 40 turns showing a single look would have a chance of about 2 in 10^12.
    for (int i = 0; i < 40; ++i)
    {
        looks.insert(Pool->Get().Object().Name());
    }
    EXPECT_EQ(looks.size(), 2u);
}

TEST_F(CParachuteTest, AFoldedCanopyFadesOverItsDurationAndGoesBackOnce)
{
    CParachute& canopy = Pool->Get();
    CObject& holder = World.Scene.CreateObject("Holder");
    canopy.Object().SetParent(&holder);
    canopy.End();
    EXPECT_EQ(canopy.Object().Parent(), nullptr) << "a landed canopy stays where it fell";
    canopy.Fade(0.5f);
    EXPECT_FLOAT_EQ(canopy.Alpha(), 0.5f);
    EXPECT_TRUE(Pool->IsActive(canopy));
    // The second half second completes the fade, and the canopy hands itself back without any call
    // to Return.
    canopy.Fade(0.5f);
    EXPECT_FALSE(Pool->IsActive(canopy));
    EXPECT_FALSE(canopy.Object().ActiveSelf());
    EXPECT_EQ(Pool->FreeCount(), 1u);

    // The parachutist's own return after that does nothing.
    Pool->Return(canopy);
    EXPECT_EQ(Pool->FreeCount(), 1u);
    // The returned canopy is reused instead of a new one being made, and has to come out opaque
    // and no longer fading.
    EXPECT_EQ(&Pool->Get(), &canopy);
    EXPECT_FLOAT_EQ(canopy.Alpha(), 1.0f);
    EXPECT_FALSE(canopy.IsFading());
}

TEST_F(CParachuteTest, AParachutistDriftsDownUnderItsCanopyLandsAndIsHurtNormallyAgain)
{
    CAgent& agent = Parachutist();
    CParachute* canopy = agent.ParachuteHandler().Parachute();
    ASSERT_NE(canopy, nullptr);
    EXPECT_EQ(canopy->Object().Parent(), &agent.Model()->Object());
    // Canopy and upper body share one hit id, so hits on either count as hits on the same target.
    EXPECT_EQ(canopy->HitId(), agent.Model()->BodyPartsCollection().GetBodyPart(ServerData::EBodyPart::UpperBody).HitId());
    EXPECT_EQ(canopy->ImpactId(), EImpactId::Cloth);
    EXPECT_TRUE(agent.AgentHealth().HitToKill);
    ASSERT_EQ(agent.ParachuteHandler().Path().size(), 21u);

    float lowest = 100;
    // The loop is capped at 1800 frames, thirty seconds, so a parachutist that never lands fails
    // the checks below instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && agent.ParachuteHandler().IsParachuting(); ++frame)
    {
        Run(1.0f / 60);
        lowest = std::min(lowest, agent.Model()->Transform().Position().y);
        EXPECT_GE(agent.Model()->Transform().Position().y, -0.01f);
    }
    EXPECT_FALSE(agent.ParachuteHandler().IsParachuting());
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::ParachutingEnd);
    // The landing point is the drop zone's own position: neither the start 5 units to the side nor
    // the two vertical offsets may shift it.
    EXPECT_NEAR(glm::distance(agent.Model()->Transform().Position(), Platform::vec3(0, 0, 30)), 0, 0.01f);
    EXPECT_FALSE(agent.AgentHealth().HitToKill);
    EXPECT_TRUE(canopy->IsFading());
    EXPECT_EQ(canopy->Object().Parent(), nullptr);
}

TEST_F(CParachuteTest, AShotThroughTheCanopyKillsTheParachutistInTheAirAndTheCanopyFades)
{
    CAgent& agent = Parachutist();
    Run(0.5f);
    CParachute* canopy = agent.ParachuteHandler().Parachute();
    ASSERT_NE(canopy, nullptr);
    // A single point of damage is enough because HitToKill holds while the agent is in the air.
    canopy->Hit(
        CHitInfo(1, 0, nullptr, EDamageSourceType::Player, Platform::vec3(0, 30, 30), Platform::vec3(0, 0, 1), Platform::vec3(0), 80));
    EXPECT_EQ(agent.CharacterState().State(), EAgentState::Dead);
    ASSERT_FALSE(World.Hits.empty());
    EXPECT_TRUE(World.Hits.back().IsParachuteHit);
    EXPECT_TRUE(canopy->IsFading());
    EXPECT_FALSE(agent.ParachuteHandler().IsParachuting());

    // Released while it fades: it goes back once, and its own fade then finds nothing to give back.
    agent.Clear();
    EXPECT_FALSE(Pool->IsActive(*canopy));
    const std::size_t free = Pool->FreeCount();
    // Two seconds exceed the whole fade, so this would run to its end and give the canopy back a
    // second time if it were still fading.
    canopy->Fade(2);
    EXPECT_EQ(Pool->FreeCount(), free);
}

TEST_F(CParachuteTest, ACanopyWhoseParachutistsModelIsGoneTakesItsHitsItself)
{
    CAgent& agent = Parachutist();
    CParachute* canopy = agent.ParachuteHandler().Parachute();
    ASSERT_NE(canopy, nullptr);
    ASSERT_TRUE(canopy->HitTarget());
    // Kept from before the model goes, to show later that the canopy no longer answers with the
    // body's id.
    const Platform::SUniqueId bodyId = canopy->HitId();

    // The canopy falls free, as a landed one does, and the model goes with the mission's clean-up before it fades.
    canopy->Object().SetParent(nullptr, true);
    agent.Model()->Object().Destroy();
    EXPECT_FALSE(canopy->HitTarget());
    World.Scene.FlushDestroyed();

    EXPECT_FALSE(canopy->HitTarget());
    // With no body behind it the canopy falls back on itself: its own transform, an id of its own,
    // and hits that reach no agent's health and are not reported.
    EXPECT_EQ(&canopy->Transform(), &canopy->Object().Transform());
    EXPECT_TRUE(canopy->IsShootThrough());
    EXPECT_NE(canopy->HitId(), bodyId);
    const std::size_t hits = World.Hits.size();
    canopy->Hit(
        CHitInfo(1, 0, nullptr, EDamageSourceType::Player, Platform::vec3(0, 30, 30), Platform::vec3(0, 0, 1), Platform::vec3(0), 80));
    EXPECT_EQ(World.Hits.size(), hits);
}

} // namespace
