/*
 * Answers questions about a built mesh through Detour. Both queries first snap their points to the
 * surface within the settings' search extents, then work with polygon references. Before the mesh
 * is built, or when nothing lies in reach, they give an empty answer instead of an error.
 */
#include "platform/navigation/NavMeshState.h"

#include <DetourCommon.h>

// Queries: the nearest point of the surface and the straight path between two points.

namespace Platform
{

using namespace Detail;

namespace
{

// When the corridor outgrows this, Detour keeps its beginning, so its last polygon is not the
// goal's and FindPath treats the path as unfinished.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;

} // namespace

float SNavPath::Length() const
{
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i)
    {
        length += glm::length(Corners[i] - Corners[i - 1]);
    }
    return length;
}

std::optional<vec3> CNavMesh::NearestPoint(vec3 point) const
{
    if (!IsBuilt())
    {
        return std::nullopt;
    }
    float center[3];
    float extents[3];
    float nearest[3];
    Copy(center, point);
    Copy(extents, _settings.SearchExtents);
    dtPolyRef ref = 0;
    // Detour also reports success when the search box holds no polygon, leaving the reference at
    // zero, so both have to be checked.
    if (dtStatusFailed(_state->Query->findNearestPoly(center, extents, &_state->Filter, &ref, nearest)) || ref == 0)
    {
        return std::nullopt;
    }
    return ToVec(nearest);
}

SNavPath CNavMesh::FindPath(vec3 from, vec3 to) const
{
    SNavPath path;
    if (!IsBuilt())
    {
        return path;
    }
    const dtNavMeshQuery& query = *_state->Query;
    const dtQueryFilter& filter = _state->Filter;
    float extents[3];
    Copy(extents, _settings.SearchExtents);
    float start[3];
    float end[3];
    float startOnMesh[3];
    float endOnMesh[3];
    Copy(start, from);
    Copy(end, to);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    query.findNearestPoly(start, extents, &filter, &startRef, startOnMesh);
    query.findNearestPoly(end, extents, &filter, &endRef, endOnMesh);
    if (!startRef || !endRef)
    {
        return path;
    }
    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    dtStatus status = query.findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polygons, &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0)
    {
        return path;
    }
    // A partial path ends on the polygon nearest the goal; the path leads there instead.
    float target[3];
    dtVcopy(target, endOnMesh);
    bool reached = polygons[polygonCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!reached)
    {
        // The corner search has to end in the corridor's last polygon, so the goal is pulled onto
        // it.
        query.closestPointOnPoly(polygons[polygonCount - 1], endOnMesh, target, nullptr);
    }
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    query.findStraightPath(startOnMesh, target, polygons, polygonCount, corners, nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i)
    {
        path.Corners.push_back(ToVec(&corners[i * 3]));
    }
    // The goal may have been snapped away from where it was asked: with a tolerance of 0.5, a goal
    // 0.8 above the surface is reached on the mesh, yet the path is not complete.
    path.Complete = reached && glm::length(ToVec(endOnMesh) - to) <= _settings.GoalTolerance;
    return path;
}

} // namespace Platform
