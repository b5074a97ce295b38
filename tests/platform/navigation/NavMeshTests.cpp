#include "platform/navigation/NavMesh.h"

#include "platform/device/Files.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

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

TEST_F(CNavMeshTest, ACopyIsTheSameMeshAndTakesObstaclesAsTheBuiltOneDoes)
{
    CNavMeshSnapshot snapshot = NavMesh.Snapshot();
    CNavMesh copy;
    copy.Restore(*snapshot);
    ASSERT_TRUE(copy.IsBuilt());
    EXPECT_EQ(copy.PolygonCount(), NavMesh.PolygonCount());
    for (auto [from, to] : {std::pair{South, North}, std::pair{South, vec3(-8, 0, -8)}, std::pair{North, vec3(0, 2, 0)}})
    {
        SNavPath built = NavMesh.FindPath(from, to);
        SNavPath copied = copy.FindPath(from, to);
        EXPECT_EQ(copied.Complete, built.Complete);
        EXPECT_EQ(copied.Corners, built.Corners);
    }

    // The copy cuts and heals as the original does, and the original is untouched by it.
    SNavObstacle wreck = copy.AddObstacle(SBounds(vec3(5, 1, 0), vec3(2.4f, 2, 3)));
    EXPECT_FALSE(copy.IsReachable(South, North));
    EXPECT_TRUE(NavMesh.IsReachable(South, North));
    EXPECT_THROW(static_cast<void>(copy.Snapshot()), std::logic_error) << "a cut mesh is no longer the built one";
    copy.RemoveObstacle(wreck);
    EXPECT_TRUE(copy.IsReachable(South, North));

    CNavMesh other(SNavMeshSettings{.AgentRadius = 0.8f});
    EXPECT_THROW(other.Restore(*snapshot), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(CNavMesh().Snapshot()), std::logic_error);
}

TEST_F(CNavMeshTest, TheCacheBuildsEachGeometryOnceAndKeepsTheNewest)
{
    CNavMeshCache cache(2);
    auto geometryWith = [&](int extraBoxes)
    {
        for (int i = 0; i < extraBoxes; ++i)
        {
            Box("Crate", vec3(-6 + 2.0f * static_cast<float>(i), 0.5f, -4), vec3(1, 1, 1), 4);
        }
        CNavGeometry geometry;
        geometry.AddColliders(Scene, CPhysicsLayers::Mask({"Ground"}), CPhysicsLayers::Mask({"Obstacle"}));
        return geometry;
    };
    CNavGeometry yard = geometryWith(0);
    CNavGeometry crated = geometryWith(1);
    CNavGeometry moreCrated = geometryWith(1);

    CNavMesh mesh;
    EXPECT_EQ(cache.Build(mesh, yard), ENavMeshSource::Built);
    EXPECT_EQ(cache.Build(mesh, yard), ENavMeshSource::Cached);
    EXPECT_EQ(mesh.PolygonCount(), NavMesh.PolygonCount());
    EXPECT_EQ(mesh.FindPath(South, North).Corners, NavMesh.FindPath(South, North).Corners);
    // A crate moves the mesh: another entry, and the cache never hands the yard's mesh for it.
    EXPECT_EQ(cache.Build(mesh, crated), ENavMeshSource::Built);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Build(mesh, yard), ENavMeshSource::Cached) << "the yard was used last, so the crated one goes first";
    EXPECT_EQ(cache.Build(mesh, moreCrated), ENavMeshSource::Built);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Build(mesh, yard), ENavMeshSource::Cached);
    EXPECT_EQ(cache.Build(mesh, crated), ENavMeshSource::Built);
    EXPECT_GT(cache.Bytes(), 0u);

    // Other settings are another mesh even over the same geometry.
    CNavMesh wide(SNavMeshSettings{.AgentRadius = 0.8f});
    EXPECT_EQ(cache.Build(wide, yard), ENavMeshSource::Built);
    EXPECT_NE(NavMeshKey(yard, wide.Settings()), NavMeshKey(yard, mesh.Settings()));
}

TEST_F(CNavMeshTest, ABakedMeshIsTakenOnlyForItsOwnCollidersAndIsByteForByteAFreshBuild)
{
    const TestSupport::CTempFolder folder("navmesh-bake");
    const std::filesystem::path file = folder / "yard.navmesh";
    auto yard = [&]
    {
        CNavGeometry geometry;
        geometry.AddColliders(Scene, CPhysicsLayers::Mask({"Ground"}), CPhysicsLayers::Mask({"Obstacle"}));
        return geometry;
    };
    // Everything a mesh is: its tiles and their parameters, as a file holds them.
    auto bytes = [&](const CNavMesh& mesh)
    {
        SNavMeshFile{{{0, 0, mesh.Snapshot()}}}.Write(folder / "copy.navmesh");
        return ReadFile(folder / "copy.navmesh").value();
    };
    const std::vector<CNavGeometry> plain{yard()};
    EXPECT_TRUE(CNavMeshCache::Bake(plain, NavMesh.Settings(), file));
    EXPECT_FALSE(CNavMeshCache::Bake(plain, NavMesh.Settings(), file)) << "baked already from the same colliders";

    CNavMesh taken;
    CNavMeshCache cache;
    EXPECT_EQ(cache.Build(taken, yard(), file), ENavMeshSource::Baked);
    // The file is the copy: a level played again reads it again instead of holding its megabytes in the cache.
    EXPECT_EQ(cache.Build(taken, yard(), file), ENavMeshSource::Baked);
    EXPECT_EQ(cache.Size(), 0u);
    CNavMesh fresh;
    fresh.Build(yard());
    EXPECT_EQ(bytes(taken), bytes(fresh));
    EXPECT_EQ(taken.FindPath(South, North).Corners, NavMesh.FindPath(South, North).Corners);
    SNavObstacle wreck = taken.AddObstacle(SBounds(vec3(5, 1, 0), vec3(2.4f, 2, 3)));
    EXPECT_FALSE(taken.IsReachable(South, North)) << "a baked mesh is cut as a built one";
    taken.RemoveObstacle(wreck);

    // A crate more is other colliders: the file is passed over and the mesh built, as it is for other settings or
    // no file at all.
    CObject& crate = Box("Crate", vec3(-6, 0.5f, -4), vec3(1, 1, 1), 4);
    CNavMesh crated;
    EXPECT_EQ(CNavMeshCache().Build(crated, yard(), file), ENavMeshSource::Built);
    const std::string cratedBytes = bytes(crated);
    EXPECT_NE(cratedBytes, bytes(fresh));
    CNavMesh wide(SNavMeshSettings{.AgentRadius = 0.8f});
    EXPECT_EQ(CNavMeshCache().Build(wide, yard(), file), ENavMeshSource::Built);
    EXPECT_EQ(CNavMeshCache().Build(wide, yard(), folder / "missing.navmesh"), ENavMeshSource::Built);
    EXPECT_FALSE(SNavMeshFile::Read(folder / "missing.navmesh"));

    // A level played with and without the crate keeps both meshes, and the one baked before is kept as it was.
    const std::vector<CNavGeometry> both{plain.front(), yard()};
    EXPECT_TRUE(CNavMeshCache::Bake(both, NavMesh.Settings(), file));
    EXPECT_EQ(CNavMeshCache().Build(taken, yard(), file), ENavMeshSource::Baked);
    EXPECT_EQ(bytes(taken), cratedBytes);
    crate.SetActive(false);
    EXPECT_EQ(CNavMeshCache().Build(taken, yard(), file), ENavMeshSource::Baked);
    EXPECT_EQ(bytes(taken), bytes(fresh));

    // A file cut short or of another version is never read as a mesh; the bake writes it again.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_THROW(SNavMeshFile::Read(file), std::runtime_error);
    EXPECT_EQ(CNavMeshCache().Build(taken, yard(), file), ENavMeshSource::Built);
    EXPECT_TRUE(CNavMeshCache::Bake(plain, NavMesh.Settings(), file));
    {
        auto baked = *ReadFileBytes(file);
        const std::uint32_t otherVersion = SNavMeshFile::Version + 1;
        std::memcpy(baked.data() + 4, &otherVersion, sizeof otherVersion);
        WriteFile(file, baked);
    }
    EXPECT_THROW(SNavMeshFile::Read(file), std::runtime_error);
    EXPECT_EQ(CNavMeshCache().Build(taken, yard(), file), ENavMeshSource::Built);
    EXPECT_TRUE(CNavMeshCache::Bake(plain, NavMesh.Settings(), file));
    EXPECT_EQ(CNavMeshCache().Build(taken, yard(), file), ENavMeshSource::Baked);
}

TEST(CNavMeshBuild, AWideLevelBuiltOnManyThreadsComesOutTheSameEveryTime)
{
    // A field of tiles with walls and slopes across many of them, so that triangles straddle tile borders.
    CNavGeometry geometry;
    auto quad = [&](vec3 a, vec3 b, vec3 c, vec3 d, bool walkable)
    {
        geometry.AddTriangle(a, b, c, walkable);
        geometry.AddTriangle(a, c, d, walkable);
    };
    quad(vec3(-60, 0, -60), vec3(-60, 0, 60), vec3(60, 0, 60), vec3(60, 0, -60), true);
    for (int i = 0; i < 12; ++i)
    {
        float x = -55.0f + 9.3f * static_cast<float>(i);
        quad(vec3(x, 0, -40), vec3(x, 3, -40), vec3(x, 3, 30), vec3(x, 0, 30), false);
        quad(vec3(x + 2, 0, 40), vec3(x + 2, 1.5f, 45), vec3(x + 6, 1.5f, 45), vec3(x + 6, 0, 40), true);
    }
    CNavMesh first;
    first.Build(geometry);
    CNavMesh second;
    second.Build(geometry);
    ASSERT_TRUE(first.IsBuilt());
    EXPECT_GT(first.PolygonCount(), 20);
    EXPECT_EQ(second.PolygonCount(), first.PolygonCount());
    SNavPath around = first.FindPath(vec3(-50, 0, 0), vec3(50, 0, 0));
    EXPECT_TRUE(around.Complete) << "round the walls' ends";
    EXPECT_GT(around.Corners.size(), 4u);
    EXPECT_EQ(second.FindPath(vec3(-50, 0, 0), vec3(50, 0, 0)).Corners, around.Corners);
    EXPECT_EQ(second.FindPath(vec3(-58, 0, -58), vec3(57, 1, 43)).Corners, first.FindPath(vec3(-58, 0, -58), vec3(57, 1, 43)).Corners);

    // Tiles that an obstacle came and went over are rebuilt by the tile cache alone: they come out as built.
    for (vec3 spot : {vec3(-45.7f, 1, 32), vec3(0, 1, 0), vec3(20, 1, 42)})
    {
        SNavObstacle obstacle = first.AddObstacle(SBounds(spot, vec3(5, 4, 5)));
        ASSERT_TRUE(obstacle);
        first.RemoveObstacle(obstacle);
    }
    EXPECT_EQ(first.PolygonCount(), second.PolygonCount());
    EXPECT_EQ(first.FindPath(vec3(-50, 0, 0), vec3(50, 0, 0)).Corners, around.Corners);
    EXPECT_EQ(first.FindPath(vec3(-58, 0, -58), vec3(57, 1, 43)).Corners, second.FindPath(vec3(-58, 0, -58), vec3(57, 1, 43)).Corners);
    EXPECT_EQ(first.FindPath(vec3(-50, 0, 35), vec3(25, 1, 43)).Corners, second.FindPath(vec3(-50, 0, 35), vec3(25, 1, 43)).Corners);
}

} // namespace
