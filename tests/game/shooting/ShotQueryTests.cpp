/*
 * Checks what a shot's raycast reports and where the level's shooting bounds end. Boxes are placed
 * along the z axis on different layers, and the raycaster must return the hittable ones sorted by
 * distance. The bounds test moves the level away from the origin, so that the box is seen to
 * follow its object.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "game/shooting/LevelShootBounds.h"
#include "game/shooting/Raycaster.h"
#include "game/world/Layer.h"
#include "support/game/PhysicsScene.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CShotQueryTest : public testing::Test, protected MorvikTest::CPhysicsScene
{
protected:
    CShotQueryTest() : CPhysicsScene("Level") {}

    CRaycaster Raycaster;
};

TEST_F(CShotQueryTest, AShotSeesWhatIsHittableNearestFirstAndNothingWithoutADirection)
{
    Box("Far", vec3(0, 0, 30), vec3(4, 4, 1), CLayer::Obstacle);
    Box("Enemy", vec3(0, 0, 20), vec3(1, 2, 1), CLayer::Character);
    Box("Near", vec3(0, 0, 10), vec3(4, 4, 1), CLayer::DestroyableObjects);
    Box("Glass", vec3(0, 0, 5), vec3(4, 4, 0.1f), CLayer::TransparentFX);

    // The result is a reference to a view that the raycaster reuses, so it has to be read before
    // the next query. The glass box is the nearest of the four, yet its layer keeps it out of the
    // three hits.
    const CSortedRaycastHits& hits = Raycaster.RaycastDirection(SRay{vec3(0, 0, 0), vec3(0, 0, 1)}, CRaycaster::MaxDistanceShoot);
    ASSERT_EQ(hits.Size(), 3);
    EXPECT_EQ(hits[0].Object().Name(), "Near");
    EXPECT_EQ(hits[1].Object().Name(), "Enemy");
    // FromEnd counts from one, so 1 is the last and farthest hit.
    EXPECT_EQ(hits.FromEnd(1).Object().Name(), "Far");

    EXPECT_EQ(Raycaster.RaycastDirection(vec3(1, 1, 1), vec3(1, 1, 1)).Size(), 0) << "from a point to itself";
    EXPECT_EQ(hits.Size(), 0) << "every query answers with the same view";
}

TEST_F(CShotQueryTest, TheLevelBoundsHoldTheirFacesAndNothingPast)
{
    CObject& level = Scene.CreateObject("Bounds");
    // With the centre at x = 10 and a half extent of 5, x may run from 5 to 15. Points exactly on
    // a face count as inside, and 15.01 is already out.
    level.Transform().SetPosition(vec3(10, 0, 0));
    auto& bounds = level.AddComponent<CLevelShootBounds>();
    bounds.SetHalfExtents(vec3(5, 2, 100));
    for (auto [point, inside] : {std::pair{vec3(15, 2, 100), true},
                                 {vec3(5, -2, -100), true},
                                 {vec3(15.01f, 0, 0), false},
                                 {vec3(10, 2.01f, 0), false},
                                 {vec3(10, 0, -100.5f), false}})
    {
        EXPECT_EQ(bounds.IsWithinLevelBounds(point), inside) << point.x << " " << point.y << " " << point.z;
    }
}

} // namespace
