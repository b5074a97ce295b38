/*
 * Gives each physics test a scheduler, a frame loop, a physics world and one scene to fill with
 * colliders. Tests place boxes with the helpers, then query the world directly or advance it by
 * frames. The layer table is shared by the whole process, so it is reset before the names are set
 * and again at the end, which keeps one test's layers out of the next.
 */
#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTestSupport
{

using namespace Platform;

/// One physics world over one scene, stepped frame by frame, with the layers the tests name.
class CPhysicsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // Bases are constructed before members, so the base receives Loop before it is built and must
    // not use it in its constructor.
    CPhysicsTest() : CFrameSteps(Loop)
    {
        CPhysicsLayers::Reset();
        CPhysicsLayers::SetName(3, "Ground");
        CPhysicsLayers::SetName(5, "Enemy");
        CPhysicsLayers::SetName(6, "Vehicle");
    }
    ~CPhysicsTest() override
    {
        // Done in the destructor's body, while World still exists; the members are destroyed only
        // afterwards, World before Scenes.
        Scenes.Unload(Scene);
        CPhysicsLayers::Reset();
    }

    CObject& Box(const std::string& name, vec3 position, vec3 size, int layer = 0)
    {
        CObject& object = Scene.CreateObject(name);
        object.SetLayer(layer);
        object.Transform().SetPosition(position);
        object.AddComponent<CBoxCollider>().SetSize(size);
        return object;
    }
    // Centred at -0.5 with a height of 1, the slab has its top face at y = 0.
    CObject& Ground() { return Box("Ground", vec3(0, -0.5f, 0), vec3(40, 1, 40), CPhysicsLayers::Require("Ground")); }

    CScheduler Scheduler;
    CSceneManager Scenes;
    // Each member is built from those above it, so this order must be kept.
    CFrameLoop Loop{Scheduler, Scenes};
    CPhysicsWorld World{Loop};
    CScene& Scene = Scenes.Create("Physics");
    std::vector<std::string> Log;
};

} // namespace PhysicsTestSupport
