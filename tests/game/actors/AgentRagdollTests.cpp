#include "platform/app/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/health/AgentRagdollHandler.h"
#include "game/hits/Effect.h"
#include "game/world/Layer.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

/// Agents knocked down over a world with physics, on a ledge whose edge is at x = 1 and 6 units above the yard.
class CAgentRagdollTest : public testing::Test
{
protected:
    CAgentRagdollTest()
    {
        CLayer::Apply();
        AddGround(Platform::vec3(-9, 5.5f, 0));
        AddGround(Platform::vec3(0, -0.5f, 0));
    }
    ~CAgentRagdollTest() override { Platform::CPhysicsLayers::Reset(); }

    void AddGround(Platform::vec3 centre)
    {
        Platform::CObject& ground = World.Scene.CreateObject("Ground");
        ground.SetLayer(CLayer::Ground);
        ground.AddComponent<Platform::CBoxCollider>().SetSize(Platform::vec3(20, 1, 20));
        ground.Transform().SetPosition(centre);
    }

    /// A push that knocks the agent down, from the side.
    static SBodyPartHitInfo Push(CAgent& agent, float force)
    {
        SBodyPartHitInfo hit;
        hit.BodyPart = ServerData::EBodyPart::UpperBody;
        hit.HitPoint = agent.Position() + Platform::vec3(0, 1.3f, 0);
        hit.HitDirection = Platform::vec3(1, 0, 0);
        hit.HitForce = Platform::vec3(force, 0, 0);
        return hit;
    }

    /// Real time and physics together, as the game's frame runs them; game time stands still.
    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Loop.RunFrame(1.0f / 60.0f);
            World.Bus.Send(CTimeTickSignal(1.0f / 60.0f));
        }
    }

    CAgentWorld World;
    Platform::CSceneManager Scenes;
    Platform::CFrameLoop Loop{World.World.Scheduler, Scenes};
    Platform::CPhysicsWorld Physics{Loop};
};

// Knocked down at the foot of the ledge the body lies where it fell and the agent lives; knocked off the ledge's edge
// it drops to the yard, and more than two units down it is dead, however little the push hurt it.
TEST_F(CAgentRagdollTest, AnAgentKnockedOffALedgeDiesOnceItHasFallenTwoUnitsAndOneOnFlatGroundLives)
{
    for (bool offTheLedge : {false, true})
    {
        CAgent& agent = World.Spawn(EAgentState::AlertWaiting, {}, EAgentType::Combatant);
        agent.Model()->Transform().SetPosition(offTheLedge ? Platform::vec3(0.6f, 6, 0) : Platform::vec3(6, 0, 0));
        agent.CharacterState().ReceivedDamage(Push(agent, offTheLedge ? 120.0f : 5.0f));
        ASSERT_EQ(agent.CharacterState().State(), EAgentState::InitialHurtRagdoll);
        ASSERT_TRUE(agent.RagdollHandler().HasRagdoll());
        RunFrames(150);
        EXPECT_EQ(agent.AgentHealth().IsDead(), offTheLedge) << "off the ledge " << offTheLedge;
        EXPECT_EQ(agent.CharacterState().State(), offTheLedge ? EAgentState::Dead : EAgentState::InitialHurtRagdoll);
        agent.Clear();
    }
}

} // namespace
