#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

/// A yard split by a wall with one gap in it, the road from south to north.
class CNavMeshTest : public testing::Test
{
protected:
    CNavMeshTest()
    {
        CPhysicsLayers::Reset();
        CPhysicsLayers::SetName(3, "Ground");
        CPhysicsLayers::SetName(4, "Obstacle");
        Box("Ground", vec3(0, -0.5f, 0), vec3(20, 1, 20), 3);
        Box("WestWall", vec3(-3, 1, 0), vec3(14, 2, 0.5f), 4);
        Box("EastWall", vec3(8, 1, 0), vec3(4, 2, 0.5f), 4);
        // Triggers and other layers are not in the way.
        Box("Zone", vec3(5, 1, 0), vec3(2, 2, 2), 4).RequireComponent<CBoxCollider>().SetTrigger(true);
        Box("Marker", vec3(5, 1, 0), vec3(2, 2, 2), 0);
        CNavGeometry geometry;
        geometry.AddColliders(Scene, CPhysicsLayers::Mask({"Ground"}), CPhysicsLayers::Mask({"Obstacle"}));
        NavMesh.Build(geometry);
    }
    ~CNavMeshTest() override { CPhysicsLayers::Reset(); }

    CObject& Box(const std::string& name, vec3 position, vec3 size, int layer)
    {
        CObject& object = Scene.CreateObject(name);
        object.SetLayer(layer);
        object.Transform().SetPosition(position);
        object.AddComponent<CBoxCollider>().SetSize(size);
        return object;
    }

    CScene Scene{"Yard"};
    CNavMesh NavMesh;
    vec3 South{0, 0, -6};
    vec3 North{0, 0, 6};
};

TEST_F(CNavMeshTest, PathsGoThroughTheGapAndStopShortOfWhatTheyCannotReach)
{
    ASSERT_TRUE(NavMesh.IsBuilt());
    SNavPath path = NavMesh.FindPath(South, North);
    ASSERT_TRUE(path.Complete);
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_NEAR(path.Corners.front().z, -6, 0.3f);
    EXPECT_NEAR(path.Corners.back().z, 6, 0.3f);
    // Around the wall's end, not through it.
    bool throughGap = false;
    for (vec3 corner : path.Corners)
    {
        throughGap |= std::abs(corner.z) < 0.8f && corner.x > 3.5f && corner.x < 6.5f;
    }
    EXPECT_TRUE(throughGap);
    EXPECT_GT(path.Length(), 12.0f + 2.0f);

    // The top of a wall is no ground: the nearest walkable point is beside it, and the path gets only that near.
    auto nearest = NavMesh.NearestPoint(vec3(0, 0.5f, 0));
    ASSERT_TRUE(nearest);
    EXPECT_GT(std::abs(nearest->z), 0.25f + 0.3f);
    EXPECT_NEAR(nearest->y, 0, 0.2f);
    EXPECT_FALSE(NavMesh.FindPath(South, vec3(0, 2, 0)).Complete);
    // Off the mesh altogether: nothing.
    EXPECT_FALSE(NavMesh.NearestPoint(vec3(50, 0, 50)));
    EXPECT_TRUE(NavMesh.FindPath(South, vec3(50, 0, 50)).IsEmpty());
}

TEST_F(CNavMeshTest, AWreckInTheGapCutsTheRoadUntilItIsTakenAway)
{
    SNavObstacle wreck = NavMesh.AddObstacle(SBounds(vec3(5, 1, 0), vec3(2.4f, 2, 3)));
    ASSERT_TRUE(wreck);
    EXPECT_EQ(NavMesh.ObstacleCount(), 1);
    SNavPath blocked = NavMesh.FindPath(South, North);
    EXPECT_FALSE(blocked.Complete);
    ASSERT_FALSE(blocked.IsEmpty());
    EXPECT_LT(blocked.Corners.back().z, 0) << "the path ends on its own side of the wall";
    EXPECT_TRUE(NavMesh.IsReachable(South, vec3(-8, 0, -8))) << "the rest of the south side is untouched";

    EXPECT_TRUE(NavMesh.RemoveObstacle(wreck));
    EXPECT_FALSE(NavMesh.RemoveObstacle(wreck)) << "an undone cut-out is gone";
    EXPECT_EQ(NavMesh.ObstacleCount(), 0);
    EXPECT_TRUE(NavMesh.IsReachable(South, North));

    // A wreck turned across the road blocks it as well.
    SNavObstacle turned = NavMesh.AddObstacle(vec3(5, 1, 0), vec3(0.4f, 2, 2.5f), 90);
    EXPECT_FALSE(NavMesh.IsReachable(South, North));
    NavMesh.RemoveObstacle(turned);
    EXPECT_TRUE(NavMesh.IsReachable(South, North));
}

TEST_F(CNavMeshTest, MeshCollidersAreGroundAndARebuildStartsClean)
{
    // A ramp of two triangles up onto a platform north of the wall.
    auto ramp = std::make_shared<SCollisionMesh>();
    ramp->Vertices = {vec3(-2, 0, 2), vec3(2, 0, 2), vec3(2, 1, 6), vec3(-2, 1, 6)};
    ramp->Indices = {0, 2, 1, 0, 3, 2};
    CObject& slope = Scene.CreateObject("Ramp");
    slope.SetLayer(3);
    slope.AddComponent<CMeshCollider>().SetMesh(ramp);
    NavMesh.AddObstacle(SBounds(vec3(5, 1, 0), vec3(2.4f, 2, 3)));

    CNavGeometry geometry;
    geometry.AddColliders(Scene, CPhysicsLayers::Mask({"Ground"}), CPhysicsLayers::Mask({"Obstacle"}));
    NavMesh.Build(geometry);
    EXPECT_EQ(NavMesh.ObstacleCount(), 0);
    SNavPath path = NavMesh.FindPath(South, vec3(0, 1, 5.5f));
    ASSERT_TRUE(path.Complete);
    EXPECT_NEAR(path.Corners.back().y, 0.875f, 0.15f);

    CNavGeometry empty;
    EXPECT_THROW(NavMesh.Build(empty), std::runtime_error);
    EXPECT_FALSE(NavMesh.IsBuilt());
    EXPECT_TRUE(NavMesh.FindPath(South, North).IsEmpty());
}

} // namespace
