/*
 * Checks how a box is pushed out of what it overlaps. Boxes are built in a scene of their own, a
 * frame is run over them, and the summed correction of the layer query is compared with what the
 * pairwise penetration test gives for the same boxes. New boxes are queried only after a frame has
 * run.
 */
#include "game/shell/utils/ColliderExtensions.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CColliderExtensionsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // Bases are built before members, so Loop is not constructed yet here; only its reference may
    // be taken.
    CColliderExtensionsTest() : CFrameSteps(Loop) {}
    // The body runs before the members are destroyed, so the scene is unloaded while the world and
    // the loop still exist.
    ~CColliderExtensionsTest() override { Scenes.Unload(Scene); }

    CBoxCollider& Box(vec3 position, vec3 size)
    {
        CObject& object = Scene.CreateObject("Box");
        object.Transform().SetPosition(position);
        auto& box = object.AddComponent<CBoxCollider>();
        box.SetSize(size);
        return box;
    }

    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CPhysicsWorld World{Loop};
    CScene& Scene = Scenes.Create("Crash");
};

TEST_F(CColliderExtensionsTest, APushOutSumsAtMostTwoOverlapsAndNothingWithoutACollider)
{
    // Starts at one, so the zero checked below must have been written by the failing call.
    vec3 correction(1);
    EXPECT_FALSE(CColliderExtensions::GetPenetrationInLayers(nullptr, AllLayers, correction));
    EXPECT_EQ(correction, vec3(0));

    auto& bike = Box(vec3(0, 0, 0), vec3(1, 1, 1));
    Frames(1);
    EXPECT_FALSE(CColliderExtensions::GetPenetrationInLayers(&bike, AllLayers, correction)) << "alone, it overlaps only itself";

    // Three walls sink into the bike from the side; at most two overlaps are looked at.
    Box(vec3(0.9f, 0, 0), vec3(1, 1, 1));
    Box(vec3(-0.9f, 0, 0), vec3(1, 1, 1));
    Box(vec3(0, 0.9f, 0), vec3(1, 1, 1));
    Frames(1);
    ASSERT_TRUE(CColliderExtensions::GetPenetrationInLayers(&bike, AllLayers, correction));
    vec3 direction(0);
    float distance = 0;
    int touching = 0;
    vec3 all(0);
    for (CObject* object : Scene.Roots())
    {
        auto* wall = object->GetComponent<CBoxCollider>();
        if (wall && wall != &bike && CColliderExtensions::ComputePenetration(&bike, wall, direction, distance))
        {
            ++touching;
            all += direction * distance;
        }
    }
    EXPECT_EQ(touching, 3);
    // Centres 0.9 apart with unit sizes sink in by 0.1. The two side walls cancel in the full sum,
    // so leaving out any one wall changes it.
    EXPECT_NE(correction, all) << "the third wall is not seen";
    EXPECT_FALSE(CColliderExtensions::ComputePenetration(&bike, nullptr, direction, distance));
    EXPECT_EQ(distance, 0);
}

} // namespace
