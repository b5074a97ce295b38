#include "game/world/AgentPathWalker.h"
#include "game/world/Layer.h"
#include "game/world/PathGraph.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

TEST(CLayer, ARagdollFallsThroughTheHitZonesOfCharactersOntoTheGround)
{
    CLayer::Apply();
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& scene = scenes.Create("Yard");
    CObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(CLayer::Ground);
    ground.AddComponent<CBoxCollider>().SetSize(vec3(10, 1, 10));
    ground.Transform().SetPosition(vec3(0, -0.5f, 0));
    // The standing model's chest zone, right where the ragdoll is laid over it.
    CObject& zone = scene.CreateObject("UpperBody");
    zone.SetLayer(CLayer::Character);
    zone.AddComponent<CBoxCollider>().SetSize(vec3(0.5f, 0.5f, 0.3f));
    zone.Transform().SetPosition(vec3(0, 1.3f, 0));
    CObject& bone = scene.CreateObject("RagdollChest");
    bone.SetLayer(CLayer::IgnoreRaycast);
    bone.AddComponent<CSphereCollider>().SetRadius(0.15f);
    bone.AddComponent<CRigidBody>().SetMass(10);
    bone.Transform().SetPosition(vec3(0, 1.9f, 0));
    for (int frame = 0; frame < 120; ++frame)
    {
        loop.RunFrame(1.0f / 60.0f);
    }
    EXPECT_NEAR(bone.Transform().Position().y, 0.15f, 0.1f);
    scenes.Unload(scene);
    CPhysicsLayers::Reset();
}

TEST(CAgentPathWalker, AnAgentPlacedOnARoofStaysOnItAndOneAboveTheGroundDropsOntoIt)
{
    CLayer::Apply();
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& scene = scenes.Create("Street");
    CObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(CLayer::Ground);
    ground.AddComponent<CBoxCollider>().SetSize(vec3(40, 1, 40));
    ground.Transform().SetPosition(vec3(0, -0.5f, 0));
    CObject& house = scene.CreateObject("House");
    house.SetLayer(CLayer::Ground);
    house.AddComponent<CBoxCollider>().SetSize(vec3(10, 8, 10));
    house.Transform().SetPosition(vec3(0, 4, 0));
    CObject& onRoof = scene.CreateObject("OnRoof");
    auto& roofWalker = onRoof.AddComponent<CAgentPathWalker>();
    onRoof.Transform().SetPosition(vec3(1, 8, 1));
    CObject& inAir = scene.CreateObject("InAir");
    auto& airWalker = inAir.AddComponent<CAgentPathWalker>();
    inAir.Transform().SetPosition(vec3(12, 3, 0));
    loop.RunFrame(1.0f / 60.0f);
    roofWalker.SnapToPlane();
    airWalker.SnapToPlane();
    EXPECT_NEAR(onRoof.Transform().Position().y, 8.0f, 0.01f);
    EXPECT_NEAR(inAir.Transform().Position().y, 0.0f, 0.01f);
    scenes.Unload(scene);
    CPhysicsLayers::Reset();
}

TEST(CAgentPathWalker, ASearchFromAboveAnotherFloorThatFindsNoWayOnKeepsThePathItWalks)
{
    CLayer::Apply();
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop(scheduler, scenes);
    CPhysicsWorld world(loop);
    CScene& scene = scenes.Create("Yard");
    CObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(CLayer::Ground);
    ground.AddComponent<CBoxCollider>().SetSize(vec3(40, 1, 40));
    ground.Transform().SetPosition(vec3(0, -0.5f, 0));
    // A block with no way up: a walker found standing over its top has no path off it.
    CObject& block = scene.CreateObject("Block");
    block.SetLayer(CLayer::Ground);
    block.AddComponent<CBoxCollider>().SetSize(vec3(4, 3, 4));
    block.Transform().SetPosition(vec3(0, 1.5f, 8));
    auto& graph = scene.CreateObject("Graph").AddComponent<CPathGraph>();
    loop.RunFrame(1.0f / 60.0f);
    graph.Scan();
    ASSERT_TRUE(graph.IsScanned());
    ASSERT_FALSE(graph.FindPath(vec3(0, 3, 8), vec3(10, 0, 0)).Complete);

    CObject& agent = scene.CreateObject("Agent");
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
    scenes.Unload(scene);
    CPhysicsLayers::Reset();
}
