#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "game/world/Layer.h"
#include "game/world/paths/AgentPathWalker.h"
#include "game/world/paths/PathGraph.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{
// A physics world over one empty scene, with the game's layers applied, torn down after each test.
class WorldPhysicsTest : public testing::Test
{
protected:
    WorldPhysicsTest() { CLayer::Apply(); }

    ~WorldPhysicsTest() override
    {
        if (_scene != nullptr)
        {
            _scenes.Unload(*_scene);
        }
        CPhysicsLayers::Reset();
    }

    CScene& Scene(const char* name) { return *(_scene = &_scenes.Create(name)); }

    // A solid box on the ground layer, centred on `position`.
    CObject& AddBox(const char* name, vec3 size, vec3 position, int layer = CLayer::Ground)
    {
        CObject& box = _scene->CreateObject(name);
        box.SetLayer(layer);
        box.AddComponent<CBoxCollider>().SetSize(size);
        box.Transform().SetPosition(position);
        return box;
    }

    void RunFrame() { _loop.RunFrame(1.0f / 60.0f); }

private:
    CScheduler _scheduler;
    CSceneManager _scenes;
    CFrameLoop _loop{_scheduler, _scenes};
    CPhysicsWorld _world{_loop};
    CScene* _scene = nullptr;
};
} // namespace

TEST_F(WorldPhysicsTest, ARagdollFallsThroughTheHitZonesOfCharactersOntoTheGround)
{
    CScene& scene = Scene("Yard");
    AddBox("Ground", vec3(10, 1, 10), vec3(0, -0.5f, 0));
    // The standing model's chest zone, right where the ragdoll is laid over it.
    AddBox("UpperBody", vec3(0.5f, 0.5f, 0.3f), vec3(0, 1.3f, 0), CLayer::Character);
    CObject& bone = scene.CreateObject("RagdollChest");
    bone.SetLayer(CLayer::IgnoreRaycast);
    bone.AddComponent<CSphereCollider>().SetRadius(0.15f);
    bone.AddComponent<CRigidBody>().SetMass(10);
    bone.Transform().SetPosition(vec3(0, 1.9f, 0));
    for (int frame = 0; frame < 120; ++frame)
    {
        RunFrame();
    }
    EXPECT_NEAR(bone.Transform().Position().y, 0.15f, 0.1f);
}

TEST_F(WorldPhysicsTest, AnAgentPlacedOnARoofStaysOnItAndOneAboveTheGroundDropsOntoIt)
{
    CScene& scene = Scene("Street");
    AddBox("Ground", vec3(40, 1, 40), vec3(0, -0.5f, 0));
    AddBox("House", vec3(10, 8, 10), vec3(0, 4, 0));
    CObject& onRoof = scene.CreateObject("OnRoof");
    auto& roofWalker = onRoof.AddComponent<CAgentPathWalker>();
    onRoof.Transform().SetPosition(vec3(1, 8, 1));
    CObject& inAir = scene.CreateObject("InAir");
    auto& airWalker = inAir.AddComponent<CAgentPathWalker>();
    inAir.Transform().SetPosition(vec3(12, 3, 0));
    RunFrame();
    roofWalker.SnapToPlane();
    airWalker.SnapToPlane();
    EXPECT_NEAR(onRoof.Transform().Position().y, 8.0f, 0.01f);
    EXPECT_NEAR(inAir.Transform().Position().y, 0.0f, 0.01f);
}

TEST_F(WorldPhysicsTest, ASearchFromAboveAnotherFloorThatFindsNoWayOnKeepsThePathItWalks)
{
    CScene& scene = Scene("Yard");
    AddBox("Ground", vec3(40, 1, 40), vec3(0, -0.5f, 0));
    // A block with no way up: a walker found standing over its top has no path off it.
    AddBox("Block", vec3(4, 3, 4), vec3(0, 1.5f, 8));
    auto& graph = scene.CreateObject("Graph").AddComponent<CPathGraph>();
    RunFrame();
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
}
