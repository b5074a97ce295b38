#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{

class CNavGeometry;

/// How agents fit the level: their size and step, and how finely the ground is sampled.
struct SNavMeshSettings
{
    float AgentRadius = 0.4f;
    float AgentHeight = 1.8f;
    /// The highest step an agent climbs.
    float MaxClimb = 0.4f;
    /// Degrees; steeper ground is not walked.
    float MaxSlope = 45.0f;
    float CellSize = 0.2f;
    float CellHeight = 0.1f;
    /// Cells along a tile's side; obstacles rebuild only the tiles they touch.
    int TileSize = 48;
    int MaxObstacles = 256;
    /// How far from the asked point a path's end may land on the mesh and still count as reaching it.
    float GoalTolerance = 0.5f;
    /// How far around a point to look for the mesh, on each axis.
    vec3 SearchExtents{2.0f, 4.0f, 2.0f};

    bool operator==(const SNavMeshSettings&) const = default;
};

/// A way across the mesh: its corners from start to end, and whether it reaches the goal or only gets as near as
/// the mesh allows.
struct SNavPath
{
    std::vector<vec3> Corners;
    bool Complete = false;

    bool IsEmpty() const { return Corners.empty(); }
    float Length() const;
};

/// A cut-out made by an obstacle, for taking it away again.
struct SNavObstacle
{
    std::uint32_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

namespace Detail
{
struct SNavMeshState;
struct SNavMeshSnapshot;
} // namespace Detail

/// A built mesh copied out, to set the same mesh up again without building it; shared, never changed.
using CNavMeshSnapshot = std::shared_ptr<const Detail::SNavMeshSnapshot>;
/// What a copy takes in memory, roughly.
std::size_t NavMeshSnapshotBytes(const Detail::SNavMeshSnapshot& snapshot);

/// The walkable surface of a level, built from its geometry in tiles, with path queries and obstacle cut-outs that
/// can be undone (a wreck blocking a road). Queries and changes belong to the main thread.
///
///     CNavGeometry geometry;
///     geometry.AddColliders(scene, CPhysicsLayers::Mask({"Ground"}), CPhysicsLayers::Mask({"Obstacle"}));
///     navMesh.Build(geometry);
///     SNavPath path = navMesh.FindPath(from, to);   // path.Complete: does it reach `to`?
class CNavMesh final
{
public:
    explicit CNavMesh(SNavMeshSettings settings = {});
    ~CNavMesh();
    CNavMesh(const CNavMesh&) = delete;
    CNavMesh& operator=(const CNavMesh&) = delete;

    /// Replaces the mesh (and forgets every obstacle); throws std::runtime_error when the geometry cannot be built.
    void Build(const CNavGeometry& geometry);
    bool IsBuilt() const;
    /// A copy of the mesh as built; throws std::logic_error once obstacles have changed it (or before a build).
    CNavMeshSnapshot Snapshot() const;
    /// Sets up the mesh a snapshot was taken of, tile for tile, as if built again from the same geometry; throws
    /// std::invalid_argument when the snapshot was made with other settings.
    void Restore(const Detail::SNavMeshSnapshot& snapshot);
    const SNavMeshSettings& Settings() const { return _settings; }
    /// Polygons over all tiles, for tests and tools.
    int PolygonCount() const;

    /// The point of the mesh nearest to a point, within the search extents.
    std::optional<vec3> NearestPoint(vec3 point) const;
    /// The straight path between two points, both snapped to the mesh; empty when either is off it.
    SNavPath FindPath(vec3 from, vec3 to) const;
    bool IsReachable(vec3 from, vec3 to) const { return FindPath(from, to).Complete; }

    /// Cuts a box (axis-aligned, in world space) out of the walkable surface; the mesh changes before this returns.
    SNavObstacle AddObstacle(const SBounds& bounds);
    /// The same for a box turned about the vertical axis by some degrees.
    SNavObstacle AddObstacle(vec3 center, vec3 halfExtents, float yawDegrees);
    /// Undoes a cut-out; false when it is not (or no longer) there.
    bool RemoveObstacle(SNavObstacle obstacle);
    int ObstacleCount() const;

private:
    void Reset();
    void Settle();
    /// Counts in a cut-out the tile cache took and lets the mesh change at once; warns of one it had no room for.
    SNavObstacle AdmitObstacle(bool added, std::uint32_t ref);

    SNavMeshSettings _settings;
    std::unique_ptr<Detail::SNavMeshState> _state;
};

} // namespace Platform
