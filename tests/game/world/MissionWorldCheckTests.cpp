/*
 * Sets up one correct wall, one bare crate and one trigger, and checks that CheckColliders reports
 * each lack of a solid collider as its own message, naming the scene and the object's path.
 */
#include "game/world/MissionWorldCheck.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "game/impacts/ImpactableObject.h"
#include "game/world/Layer.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

TEST(CMissionWorldCheck, EverySolidColliderNeedsALayerAndAnImpactable)
{
    CScene scene("Level");
    CObject& wall = scene.CreateObject("Wall");
    wall.SetLayer(CLayer::Obstacle);
    wall.AddComponent<CBoxCollider>();
    wall.AddComponent<CImpactableObject>().SetImpact(EImpactId::Concrete, false);
    CObject& crate = scene.CreateObject("Yard").CreateChild("Crate");
    crate.AddComponent<CBoxCollider>();
    CObject& zone = scene.CreateObject("Zone");
    // Like the crate it has neither layer nor impactable, but a trigger is not solid, so it must
    // add no fault to the crate's two.
    zone.AddComponent<CBoxCollider>().SetTrigger(true);

    const std::vector<std::string> faults = CMissionWorldCheck::CheckColliders({&scene});
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "Level: the collider Yard/Crate has no layer");
    EXPECT_EQ(faults[1], "Level: the collider Yard/Crate has no CImpactableObject (or other impactable)");
    scene.DestroyAll();
}

} // namespace
