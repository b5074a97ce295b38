#pragma once

#include "platform/content/Fields.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform
{
class CNavGeometry;
}

namespace Morvik
{

/// The walkable surface of a mission: scanned from the level's colliders once the mission is prepared, queried for
/// nearest points and paths, and cut where wrecks block the way. The enabled graph is the one agents walk on.
class CPathGraph final : public Platform::CComponent
{
public:
    CPathGraph();
    ~CPathGraph() override;

    /// The graph agents walk on now; null when no mission scene holds one.
    static CPathGraph* Active();

    /// Builds the surface from the solid colliders of these scenes (the location's level and the mission's own
    /// objects): ground layers are walkable, obstacles and props block. A surface the content bake built from the
    /// same colliders and settings is taken from its file instead.
    void Scan(const std::vector<Platform::CScene*>& scenes, const std::filesystem::path& bakedSurface = {});
    /// The same over this graph's own scene.
    void Scan();
    bool IsScanned() const;
    /// The colliders the surface is built from, in the scenes' order.
    static Platform::CNavGeometry Geometry(const std::vector<Platform::CScene*>& scenes);
    /// How agents fit the surface, as authored on the graph.
    Platform::SNavMeshSettings NavMeshSettings() const;
    /// The baked surface's file lies beside the mission scene's, with this extension.
    static constexpr std::string_view BakedSurfaceExtension = ".navmesh";
    /// Polygons of the scanned surface, for tests and tools.
    int PolygonCount() const { return _navMesh ? _navMesh->PolygonCount() : 0; }
    /// Moves the scanned area with the map when it is recentred.
    void MoveCenter(Platform::vec3 offset) { _center += offset; }
    Platform::vec3 Center() const { return _center; }

    std::optional<Platform::vec3> NearestPoint(Platform::vec3 point) const;
    Platform::SNavPath FindPath(Platform::vec3 from, Platform::vec3 to) const;
    bool IsReachable(Platform::vec3 from, Platform::vec3 to) const { return FindPath(from, to).Complete; }

    /// Cuts a box out of the surface; the change is made before this returns.
    Platform::SNavObstacle AddObstacle(const Platform::SBounds& bounds);
    bool RemoveObstacle(Platform::SNavObstacle obstacle);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::vec3 _center{0.0f};
    /// Half the side of the square scanned around the centre; colliders outside it are left out.
    float _scanExtent = 150.0f;
    float _agentRadius = 0.4f;
    float _agentHeight = 1.8f;
    float _maxClimb = 0.4f;
    float _maxSlope = 45.0f;
    float _cellSize = 0.2f;
    std::unique_ptr<Platform::CNavMesh> _navMesh;

    AUTHORED_FIELDS(CPathGraph, _center, _scanExtent, _agentRadius, _agentHeight, _maxClimb, _maxSlope, _cellSize)
};

} // namespace Morvik
