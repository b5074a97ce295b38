/*
 * Turns the colliders of one or more scenes into a navigation mesh and answers path queries from
 * it. Scan gathers the geometry, creates a mesh with the authored settings and has the shared
 * cache build it. The queries and obstacle calls go through IsScanned first, so before a
 * successful scan they give empty results instead of touching a null mesh. Separately, enabling a
 * graph publishes it through Active.
 */
#include "game/world/paths/PathGraph.h"

#include "platform/content/Template.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/scene/Scene.h"
#include "game/world/Layer.h"
#include "game/world/MissionWorldCheck.h"

namespace Morvik
{

REGISTER_COMPONENT(CPathGraph);

namespace Detail
{
CPathGraph* g_activePathGraph = nullptr;
}

CPathGraph::CPathGraph() = default;
CPathGraph::~CPathGraph()
{
    // A graph enabled later may have taken the slot, so only the current holder clears it.
    if (Detail::g_activePathGraph == this)
    {
        Detail::g_activePathGraph = nullptr;
    }
}

CPathGraph* CPathGraph::Active()
{
    return Detail::g_activePathGraph;
}

void CPathGraph::OnEnable()
{
    Detail::g_activePathGraph = this;
}

void CPathGraph::OnDisable()
{
    if (Detail::g_activePathGraph == this)
    {
        Detail::g_activePathGraph = nullptr;
    }
}

void CPathGraph::Scan()
{
    Scan({&Scene()});
}

Platform::CNavGeometry CPathGraph::Geometry(const std::vector<Platform::CScene*>& scenes)
{
    Platform::CNavGeometry geometry;
    const Platform::LayerMask blocking =
        CLayerMask::Of(CLayer::Obstacle) | CLayerMask::Of(CLayer::PhysicalObjects) | CLayerMask::Of(CLayer::DestroyableObjects);
    for (Platform::CScene* scene : scenes)
    {
        // Every scene adds to one geometry, so a path can run from one scene's ground onto
        // another's.
        geometry.AddColliders(*scene, CLayerMask::Ground(), blocking);
    }
    return geometry;
}

Platform::SNavMeshSettings CPathGraph::NavMeshSettings() const
{
    Platform::SNavMeshSettings settings;
    settings.AgentRadius = _agentRadius;
    settings.AgentHeight = _agentHeight;
    settings.MaxClimb = _maxClimb;
    settings.MaxSlope = _maxSlope;
    settings.CellSize = _cellSize;
    return settings;
}

void CPathGraph::Scan(const std::vector<Platform::CScene*>& scenes, const std::filesystem::path& bakedSurface)
{
    CMissionWorldCheck::Report(CMissionWorldCheck::CheckColliders(scenes));
    const Platform::CNavGeometry geometry = Geometry(scenes);
    // The old mesh goes before the emptiness check, and the obstacles cut into it go too. With no
    // colliders the new mesh stays unbuilt, so a rescan never answers from the previous level.
    _navMesh = std::make_unique<Platform::CNavMesh>(NavMeshSettings());
    if (geometry.IsEmpty())
    {
        return;
    }
    // A level played again has the same colliders: its mesh is copied rather than rasterised again.
    Platform::CNavMeshCache::Shared().Build(*_navMesh, geometry, bakedSurface);
}

bool CPathGraph::IsScanned() const
{
    return _navMesh && _navMesh->IsBuilt();
}

std::optional<Platform::vec3> CPathGraph::NearestPoint(Platform::vec3 point) const
{
    return IsScanned() ? _navMesh->NearestPoint(point) : std::nullopt;
}

Platform::SNavPath CPathGraph::FindPath(Platform::vec3 from, Platform::vec3 to) const
{
    return IsScanned() ? _navMesh->FindPath(from, to) : Platform::SNavPath{};
}

Platform::SNavObstacle CPathGraph::AddObstacle(const Platform::SBounds& bounds)
{
    return IsScanned() ? _navMesh->AddObstacle(bounds) : Platform::SNavObstacle{};
}

bool CPathGraph::RemoveObstacle(Platform::SNavObstacle obstacle)
{
    return IsScanned() && _navMesh->RemoveObstacle(obstacle);
}

} // namespace Morvik
