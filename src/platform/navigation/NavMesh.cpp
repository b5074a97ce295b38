#include "platform/navigation/NavMesh.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavGeometry.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>
#include <stdexcept>

namespace Platform
{

namespace Detail
{

namespace
{

constexpr unsigned short WalkFlag = 1;
constexpr int LayersPerTile = 4;
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;
/// Update passes to settle a change; each rebuilds a bounded number of tiles.
constexpr int MaxSettlePasses = 256;

/// Tiles are kept as they are: the memory they take is small next to the time packing would cost.
struct SStoredTiles final : dtTileCacheCompressor
{
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                      int* compressedSize) override
    {
        if (bufferSize > maxCompressedSize)
        {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                        int* bufferSize) override
    {
        if (compressedSize > maxBufferSize)
        {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Marks every walkable polygon as one agents may walk.
struct SWalkableFlags final : dtTileCacheMeshProcess
{
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override
    {
        for (int i = 0; i < params->polyCount; ++i)
        {
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? WalkFlag : 0;
        }
    }
};

template <class T, void (*Free)(T*)>
struct SRecastDeleter
{
    void operator()(T* item) const { Free(item); }
};
using CHeightfield = std::unique_ptr<rcHeightfield, SRecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CCompactHeightfield = std::unique_ptr<rcCompactHeightfield, SRecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using CLayerSet = std::unique_ptr<rcHeightfieldLayerSet, SRecastDeleter<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

struct SNavMeshDeleter
{
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

unsigned int NextPowerOfTwo(unsigned int v)
{
    unsigned int power = 1;
    while (power < v)
    {
        power <<= 1;
    }
    return power;
}

unsigned int Log2(unsigned int v)
{
    unsigned int log = 0;
    while ((1u << (log + 1)) <= v)
    {
        ++log;
    }
    return log;
}

void Copy(float* to, vec3 from)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

vec3 ToVec(const float* from)
{
    return {from[0], from[1], from[2]};
}

} // namespace

struct SNavMeshState
{
    rcContext Context{false};
    SStoredTiles Storage;
    SWalkableFlags Flags;
    dtTileCacheAlloc Allocator;
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> TileCache{nullptr, dtFreeTileCache};
    std::unique_ptr<dtNavMesh, SNavMeshDeleter> Mesh;
    std::unique_ptr<dtNavMeshQuery, SNavMeshDeleter> Query;
    dtQueryFilter Filter;
    int Obstacles = 0;
};

} // namespace Detail

using namespace Detail;

float SNavPath::Length() const
{
    float length = 0;
    for (std::size_t i = 1; i < Corners.size(); ++i)
    {
        length += glm::length(Corners[i] - Corners[i - 1]);
    }
    return length;
}

CNavMesh::CNavMesh(SNavMeshSettings settings) : _settings(settings), _state(std::make_unique<SNavMeshState>())
{
    _state->Filter.setIncludeFlags(WalkFlag);
    _state->Filter.setExcludeFlags(0);
}

CNavMesh::~CNavMesh() = default;

bool CNavMesh::IsBuilt() const
{
    return _state->Query != nullptr;
}

void CNavMesh::Build(const CNavGeometry& geometry)
{
    SNavMeshState& state = *_state;
    state.Query.reset();
    state.Mesh.reset();
    state.TileCache.reset();
    state.Obstacles = 0;
    if (geometry.IsEmpty())
    {
        throw std::runtime_error("a navigation mesh needs some geometry");
    }

    const SNavMeshSettings& s = _settings;
    SBounds bounds = geometry.Bounds();
    float boundsMin[3];
    float boundsMax[3];
    Copy(boundsMin, bounds.Min());
    Copy(boundsMax, bounds.Max());

    rcConfig config{};
    config.cs = s.CellSize;
    config.ch = s.CellHeight;
    config.walkableSlopeAngle = s.MaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.MaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = s.TileSize;
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    if (config.width > 255)
    {
        throw std::runtime_error("navigation tiles are too large: lower TileSize");
    }
    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(boundsMin, boundsMax, config.cs, &gridWidth, &gridHeight);
    int tilesX = (gridWidth + config.tileSize - 1) / config.tileSize;
    int tilesZ = (gridHeight + config.tileSize - 1) / config.tileSize;

    dtTileCacheParams cacheParams{};
    Copy(cacheParams.orig, bounds.Min());
    cacheParams.cs = config.cs;
    cacheParams.ch = config.ch;
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    cacheParams.walkableHeight = s.AgentHeight;
    cacheParams.walkableRadius = s.AgentRadius;
    cacheParams.walkableClimb = s.MaxClimb;
    cacheParams.maxSimplificationError = config.maxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * LayersPerTile;
    cacheParams.maxObstacles = s.MaxObstacles;
    state.TileCache.reset(dtAllocTileCache());
    if (!state.TileCache || dtStatusFailed(state.TileCache->init(&cacheParams, &state.Allocator, &state.Storage, &state.Flags)))
    {
        throw std::runtime_error("could not start the navigation tile cache");
    }

    unsigned int tileBits = std::min(Log2(NextPowerOfTwo(static_cast<unsigned int>(tilesX * tilesZ * LayersPerTile))), 14u);
    dtNavMeshParams meshParams{};
    Copy(meshParams.orig, bounds.Min());
    meshParams.tileWidth = static_cast<float>(config.tileSize) * config.cs;
    meshParams.tileHeight = static_cast<float>(config.tileSize) * config.cs;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    state.Mesh.reset(dtAllocNavMesh());
    if (!state.Mesh || dtStatusFailed(state.Mesh->init(&meshParams)))
    {
        throw std::runtime_error("could not start the navigation mesh");
    }

    // Walkable triangles are any flat enough, whichever way they wind; the rest only take up room.
    const auto& vertices = geometry.Vertices();
    const auto& triangles = geometry.Triangles();
    const auto& walkable = geometry.Walkable();
    float slopeLimit = std::cos(s.MaxSlope * 3.14159265f / 180.0f);
    std::vector<unsigned char> areas(walkable.size(), RC_NULL_AREA);
    for (std::size_t t = 0; t < walkable.size(); ++t)
    {
        vec3 a = vertices[static_cast<std::size_t>(triangles[t * 3])];
        vec3 b = vertices[static_cast<std::size_t>(triangles[t * 3 + 1])];
        vec3 c = vertices[static_cast<std::size_t>(triangles[t * 3 + 2])];
        vec3 normal = glm::cross(b - a, c - a);
        float length = glm::length(normal);
        if (walkable[t] && length > 0 && std::abs(normal.y / length) >= slopeLimit)
        {
            areas[t] = RC_WALKABLE_AREA;
        }
    }

    std::vector<int> tileTriangles;
    std::vector<unsigned char> tileAreas;
    for (int tz = 0; tz < tilesZ; ++tz)
    {
        for (int tx = 0; tx < tilesX; ++tx)
        {
            rcConfig tile = config;
            float tileSide = static_cast<float>(config.tileSize) * config.cs;
            float border = static_cast<float>(config.borderSize) * config.cs;
            tile.bmin[0] = boundsMin[0] + static_cast<float>(tx) * tileSide - border;
            tile.bmin[1] = boundsMin[1];
            tile.bmin[2] = boundsMin[2] + static_cast<float>(tz) * tileSide - border;
            tile.bmax[0] = boundsMin[0] + static_cast<float>(tx + 1) * tileSide + border;
            tile.bmax[1] = boundsMax[1];
            tile.bmax[2] = boundsMin[2] + static_cast<float>(tz + 1) * tileSide + border;

            tileTriangles.clear();
            tileAreas.clear();
            for (std::size_t t = 0; t < walkable.size(); ++t)
            {
                vec3 a = vertices[static_cast<std::size_t>(triangles[t * 3])];
                vec3 b = vertices[static_cast<std::size_t>(triangles[t * 3 + 1])];
                vec3 c = vertices[static_cast<std::size_t>(triangles[t * 3 + 2])];
                vec3 low = glm::min(a, glm::min(b, c));
                vec3 high = glm::max(a, glm::max(b, c));
                if (high.x < tile.bmin[0] || low.x > tile.bmax[0] || high.z < tile.bmin[2] || low.z > tile.bmax[2])
                {
                    continue;
                }
                tileTriangles.insert(tileTriangles.end(), {triangles[t * 3], triangles[t * 3 + 1], triangles[t * 3 + 2]});
                tileAreas.push_back(areas[t]);
            }
            if (tileAreas.empty())
            {
                continue;
            }

            CHeightfield solid(rcAllocHeightfield());
            if (!solid || !rcCreateHeightfield(&state.Context, *solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch))
            {
                throw std::runtime_error("could not make a navigation heightfield");
            }
            rcRasterizeTriangles(&state.Context, &vertices[0].x, static_cast<int>(vertices.size()), tileTriangles.data(), tileAreas.data(),
                                 static_cast<int>(tileAreas.size()), *solid, tile.walkableClimb);
            rcFilterLowHangingWalkableObstacles(&state.Context, tile.walkableClimb, *solid);
            rcFilterLedgeSpans(&state.Context, tile.walkableHeight, tile.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&state.Context, tile.walkableHeight, *solid);

            CCompactHeightfield compact(rcAllocCompactHeightfield());
            if (!compact || !rcBuildCompactHeightfield(&state.Context, tile.walkableHeight, tile.walkableClimb, *solid, *compact))
            {
                throw std::runtime_error("could not compact a navigation heightfield");
            }
            rcErodeWalkableArea(&state.Context, tile.walkableRadius, *compact);
            CLayerSet layers(rcAllocHeightfieldLayerSet());
            if (!layers || !rcBuildHeightfieldLayers(&state.Context, *compact, tile.borderSize, tile.walkableHeight, *layers))
            {
                throw std::runtime_error("could not layer a navigation tile");
            }
            for (int i = 0; i < std::min(layers->nlayers, LayersPerTile); ++i)
            {
                const rcHeightfieldLayer& layer = layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&state.Storage, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
                {
                    throw std::runtime_error("could not store a navigation tile");
                }
                if (dtStatusFailed(state.TileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                {
                    dtFree(data);
                    throw std::runtime_error("the navigation tile cache is full");
                }
            }
        }
    }
    for (int tz = 0; tz < tilesZ; ++tz)
    {
        for (int tx = 0; tx < tilesX; ++tx)
        {
            state.TileCache->buildNavMeshTilesAt(tx, tz, state.Mesh.get());
        }
    }
    state.Query.reset(dtAllocNavMeshQuery());
    if (!state.Query || dtStatusFailed(state.Query->init(state.Mesh.get(), 2048)))
    {
        state.Query.reset();
        throw std::runtime_error("could not start navigation queries");
    }
    LogInfo("navigation mesh built: {} tiles, {} polygons", tilesX * tilesZ, PolygonCount());
}

int CNavMesh::PolygonCount() const
{
    if (!_state->Mesh)
    {
        return 0;
    }
    const dtNavMesh& mesh = *_state->Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header)
        {
            count += tile->header->polyCount;
        }
    }
    return count;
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
        query.closestPointOnPoly(polygons[polygonCount - 1], endOnMesh, target, nullptr);
    }
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    query.findStraightPath(startOnMesh, target, polygons, polygonCount, corners, nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i)
    {
        path.Corners.push_back(ToVec(&corners[i * 3]));
    }
    path.Complete = reached && glm::length(ToVec(endOnMesh) - to) <= _settings.GoalTolerance;
    return path;
}

SNavObstacle CNavMesh::AddObstacle(const SBounds& bounds)
{
    if (!IsBuilt())
    {
        return {};
    }
    float min[3];
    float max[3];
    Copy(min, bounds.Min());
    Copy(max, bounds.Max());
    dtObstacleRef ref = 0;
    if (dtStatusFailed(_state->TileCache->addBoxObstacle(min, max, &ref)))
    {
        LogWarning("navigation mesh: no room for another obstacle ({} at most)", _settings.MaxObstacles);
        return {};
    }
    ++_state->Obstacles;
    Settle();
    return SNavObstacle{ref};
}

SNavObstacle CNavMesh::AddObstacle(vec3 center, vec3 halfExtents, float yawDegrees)
{
    if (!IsBuilt())
    {
        return {};
    }
    float middle[3];
    float half[3];
    Copy(middle, center);
    Copy(half, glm::abs(halfExtents));
    dtObstacleRef ref = 0;
    if (dtStatusFailed(_state->TileCache->addBoxObstacle(middle, half, yawDegrees * 3.14159265f / 180.0f, &ref)))
    {
        LogWarning("navigation mesh: no room for another obstacle ({} at most)", _settings.MaxObstacles);
        return {};
    }
    ++_state->Obstacles;
    Settle();
    return SNavObstacle{ref};
}

bool CNavMesh::RemoveObstacle(SNavObstacle obstacle)
{
    if (!IsBuilt() || !obstacle || !_state->TileCache->getObstacleByRef(obstacle.Id))
    {
        return false;
    }
    const dtTileCacheObstacle* existing = _state->TileCache->getObstacleByRef(obstacle.Id);
    if (existing->state == DT_OBSTACLE_EMPTY || existing->state == DT_OBSTACLE_REMOVING)
    {
        return false;
    }
    if (dtStatusFailed(_state->TileCache->removeObstacle(obstacle.Id)))
    {
        return false;
    }
    --_state->Obstacles;
    Settle();
    return true;
}

int CNavMesh::ObstacleCount() const
{
    return _state->Obstacles;
}

void CNavMesh::Settle()
{
    bool upToDate = false;
    for (int pass = 0; pass < MaxSettlePasses && !upToDate; ++pass)
    {
        if (dtStatusFailed(_state->TileCache->update(0, _state->Mesh.get(), &upToDate)))
        {
            LogError("navigation mesh: rebuilding tiles after an obstacle change failed");
            return;
        }
    }
}

} // namespace Platform
