#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "game/world/Layer.h"
#include "game/world/paths/AgentPathWalker.h"
#include "game/world/paths/PathGraph.h"
#include "support/game/PhysicsScene.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{
class WorldPhysicsTest : public testing::Test, protected MorvikTest::CPhysicsScene
{
protected:
    WorldPhysicsTest() : CPhysicsScene("Yard") {}
};
} // namespace

TEST_F(WorldPhysicsTest, ARagdollFallsThroughTheHitZonesOfCharactersOntoTheGround)
{
    Box("Ground", vec3(0, -0.5f, 0), vec3(10, 1, 10));
    // The standing model's chest zone, right where the ragdoll is laid over it.
    Box("UpperBody", vec3(0, 1.3f, 0), vec3(0.5f, 0.5f, 0.3f), CLayer::Character);
    CObject& bone = Scene.CreateObject("RagdollChest");
    bone.SetLayer(CLayer::IgnoreRaycast);
    bone.AddComponent<CSphereCollider>().SetRadius(0.15f);
    bone.AddComponent<CRigidBody>().SetMass(10);
    bone.Transform().SetPosition(vec3(0, 1.9f, 0));
    Frames(120);
    EXPECT_NEAR(bone.Transform().Position().y, 0.15f, 0.1f);
}

TEST_F(WorldPhysicsTest, AnAgentPlacedOnARoofStaysOnItAndOneAboveTheGroundDropsOntoIt)
{
    Box("Ground", vec3(0, -0.5f, 0), vec3(40, 1, 40));
    Box("House", vec3(0, 4, 0), vec3(10, 8, 10));
    CObject& onRoof = Scene.CreateObject("OnRoof");
    auto& roofWalker = onRoof.AddComponent<CAgentPathWalker>();
    onRoof.Transform().SetPosition(vec3(1, 8, 1));
    CObject& inAir = Scene.CreateObject("InAir");
    auto& airWalker = inAir.AddComponent<CAgentPathWalker>();
    inAir.Transform().SetPosition(vec3(12, 3, 0));
    Frame();
    roofWalker.SnapToPlane();
    airWalker.SnapToPlane();
    EXPECT_NEAR(onRoof.Transform().Position().y, 8.0f, 0.01f);
    EXPECT_NEAR(inAir.Transform().Position().y, 0.0f, 0.01f);
}

TEST_F(WorldPhysicsTest, ASearchFromAboveAnotherFloorThatFindsNoWayOnKeepsThePathItWalks)
{
    Box("Ground", vec3(0, -0.5f, 0), vec3(40, 1, 40));
    // A block with no way up: a walker found standing over its top has no path off it.
    Box("Block", vec3(0, 1.5f, 8), vec3(4, 3, 4));
    auto& graph = Scene.CreateObject("Graph").AddComponent<CPathGraph>();
    Frame();
    graph.Scan();
    ASSERT_TRUE(graph.IsScanned());
    ASSERT_FALSE(graph.FindPath(vec3(0, 3, 8), vec3(10, 0, 0)).Complete);

    CObject& agent = Scene.CreateObject("Agent");
    auto& walker = agent.AddComponent<CAgentPathWalker>();
    agent.Transform().SetPosition(vec3(-10, 0, 0));
    walker.SetDestination(vec3(10, 0, 0));
    walker.CustomUpdate(0.1f);
    ASSERT_TRUE(walker.HasPath());
    // Caught between two corners over the block's top when the next search comes round.
    agent.Transform().SetPosition(vec3(0, 3, 8));
    walker.SearchPath();
    for (int step = 0; step < 200 && !walker.ReachedDestination(); ++step)
    {
        walker.CustomUpdate(0.1f);
    }
    EXPECT_LT(glm::distance(agent.Transform().Position(), vec3(10, 0, 0)), 0.5f);

    // A new goal is searched for afresh, even where no way leads to it.
    walker.SetDestination(vec3(0, 3, 8));
    for (int step = 0; step < 200; ++step)
    {
        walker.CustomUpdate(0.1f);
    }
    EXPECT_LT(glm::distance(agent.Transform().Position(), vec3(0, 0, 8)), 3.0f);
}
