/*
 * Builds a tiled navigation mesh from triangles, copies it out and back in, and recuts it around
 * obstacles. Build turns world settings into cell counts, makes each tile's layers on several
 * threads, then adds them to the tile cache in order and creates the mesh tiles from there.
 * Restore fills the cache and the mesh from saved bytes instead. Both create the query last, and
 * its presence is what marks the mesh as built. Obstacle changes go to the tile cache and are
 * settled into the mesh before the call returns.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshState.h"

#include <DetourCommon.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace Platform
{

namespace Detail
{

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

// Calls work once for each index below count and returns when all calls are done; the calling
// thread takes a share. The work must not throw, because an exception leaving a spawned thread
// ends the process. That is why BuildTileLayers hands its errors back in Failure.
void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work)
{
    constexpr unsigned MaxWorkers = 8;
    // hardware_concurrency may report 0, which the clamp raises to 1. A count of 0 then leaves no
    // workers, and the caller's own drain ends at once.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, MaxWorkers);
    workers = static_cast<unsigned>(std::min<std::size_t>(workers, count));
    // A shared counter gives each index to one thread, so a thread with quick tiles simply takes
    // more of them.
    std::atomic<std::size_t> next{0};
    auto drain = [&]
    {
        for (std::size_t index = next++; index < count; index = next++)
        {
            work(index);
        }
    };
    // Declared after next and drain, so the threads are joined before the things they refer to are
    // destroyed.
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < workers; ++i)
    {
        threads.emplace_back(drain);
    }
    drain();
}

// Counts the tile data alone, without the settings, parameters or vector overhead.
std::size_t SNavMeshSnapshot::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& tile : CacheTiles)
    {
        bytes += tile.size();
    }
    for (const auto& tile : MeshTiles)
    {
        bytes += tile.size();
    }
    return bytes;
}

} // namespace Detail

using namespace Detail;

namespace
{

/// Update passes to settle a change; each rebuilds a bounded number of tiles.
constexpr int MaxSettlePasses = 256;

// The smallest power of two not below v: 100 gives 128, while 0 and 1 give 1.
unsigned int NextPowerOfTwo(unsigned int v)
{
    unsigned int power = 1;
    while (power < v)
    {
        power <<= 1;
    }
    return power;
}

// The logarithm rounded down: 128 gives 7, and 0 gives 0.
unsigned int Log2(unsigned int v)
{
    unsigned int log = 0;
    while ((1u << (log + 1)) <= v)
    {
        ++log;
    }
    return log;
}

// Creates an empty tile cache and mesh for Build or Restore to fill. The parameters are kept for
// Snapshot. The cache goes on using the allocator, compressor and flag setter it is given here, so
// they must live in the state as long as it does.
void StartNavigation(SNavMeshState& state, const dtTileCacheParams& cacheParams, const dtNavMeshParams& meshParams)
{
    state.CacheParams = cacheParams;
    state.MeshParams = meshParams;
    state.TileCache.reset(dtAllocTileCache());
    if (!state.TileCache || dtStatusFailed(state.TileCache->init(&cacheParams, &state.Allocator, &state.Storage, &state.Flags)))
    {
        throw std::runtime_error("could not start the navigation tile cache");
    }
    state.Mesh.reset(dtAllocNavMesh());
    if (!state.Mesh || dtStatusFailed(state.Mesh->init(&meshParams)))
    {
        throw std::runtime_error("could not start the navigation mesh");
    }
}

void StartNavigationQueries(SNavMeshState& state)
{
    // 2048 is the number of search nodes a query may use.
    state.Query.reset(dtAllocNavMeshQuery());
    if (!state.Query || dtStatusFailed(state.Query->init(state.Mesh.get(), 2048)))
    {
        // A query that failed to start must not stay, or IsBuilt would report true.
        state.Query.reset();
        throw std::runtime_error("could not start navigation queries");
    }
    state.AsBuilt = true;
}

} // namespace

CNavMesh::CNavMesh(SNavMeshSettings settings) : _settings(settings), _state(std::make_unique<SNavMeshState>())
{
    // A polygon needs WalkFlag to be used by queries; no flag rules one out.
    _state->Filter.setIncludeFlags(WalkFlag);
    _state->Filter.setExcludeFlags(0);
}

// Defined here, where SNavMeshState is complete, as deleting it through the unique_ptr requires.
CNavMesh::~CNavMesh() = default;

bool CNavMesh::IsBuilt() const
{
    return _state->Query != nullptr;
}

void CNavMesh::Reset()
{
    SNavMeshState& state = *_state;
    // The query goes first because it points into the mesh. The filter set up by the constructor
    // is kept.
    state.Query.reset();
    state.Mesh.reset();
    state.TileCache.reset();
    state.Obstacles = 0;
    state.AsBuilt = false;
}

void CNavMesh::Build(const CNavGeometry& geometry)
{
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    // Clearing comes before any check, so a build that throws leaves no older mesh in use.
    Reset();
    SNavMeshState& state = *_state;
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
    // Height and radius round up and climb rounds down, so the agent is never taken for smaller or
    // more able than it is. With cells of 0.2, a radius of 0.5 becomes 3 cells and a climb of 0.5
    // becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.MaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.tileSize = s.TileSize;
    // The margin lets geometry just outside a tile count when its edge is eroded and filtered, so
    // that neighbouring tiles agree where they meet.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.tileSize + config.borderSize * 2;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // Layer sizes are stored in single bytes. A tile size of 240 with a border of 6 makes 252 and
    // passes; 244 makes 256 and is refused.
    if (config.width > 255)
    {
        throw std::runtime_error("navigation tiles are too large: lower TileSize");
    }
    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(boundsMin, boundsMax, config.cs, &gridWidth, &gridHeight);
    // Rounds up so a partly filled last tile is kept: 100 cells in tiles of 48 make 3 tiles.
    int tilesX = (gridWidth + config.tileSize - 1) / config.tileSize;
    int tilesZ = (gridHeight + config.tileSize - 1) / config.tileSize;

    dtTileCacheParams cacheParams{};
    Copy(cacheParams.orig, bounds.Min());
    cacheParams.cs = config.cs;
    cacheParams.ch = config.ch;
    cacheParams.width = config.tileSize;
    cacheParams.height = config.tileSize;
    // The tile cache takes these three in world units, unlike the cell counts in config.
    cacheParams.walkableHeight = s.AgentHeight;
    cacheParams.walkableRadius = s.AgentRadius;
    cacheParams.walkableClimb = s.MaxClimb;
    cacheParams.maxSimplificationError = config.maxSimplificationError;
    // StoreLayers keeps at most LayersPerTile layers a tile, so the cache has a slot for each of
    // them.
    cacheParams.maxTiles = tilesX * tilesZ * LayersPerTile;
    cacheParams.maxObstacles = s.MaxObstacles;

    // Tile and polygon numbers share 22 bits of a 32-bit reference. For 100 possible layers, the
    // count rounds up to 128, giving 7 tile bits and 15 polygon bits, or 32768 polygons a tile.
    // The cap of 14 tile bits leaves 8, or 256 polygons a tile.
    unsigned int tileBits = std::min(Log2(NextPowerOfTwo(static_cast<unsigned int>(tilesX * tilesZ * LayersPerTile))), 14u);
    dtNavMeshParams meshParams{};
    Copy(meshParams.orig, bounds.Min());
    meshParams.tileWidth = static_cast<float>(config.tileSize) * config.cs;
    meshParams.tileHeight = static_cast<float>(config.tileSize) * config.cs;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    StartNavigation(state, cacheParams, meshParams);

    // Walkable triangles are any flat enough, whichever way they wind; the rest only take up room.
    const auto& vertices = geometry.Vertices();
    const auto& triangles = geometry.Triangles();
    const auto& walkable = geometry.Walkable();
    // A triangle's tilt is compared by cosine: at a limit of 45 degrees the bound is about 0.707,
    // and a slope of 30 degrees passes with 0.866.
    float slopeLimit = std::cos(s.MaxSlope * 3.14159265f / 180.0f);
    std::vector<unsigned char> areas(walkable.size(), RC_NULL_AREA);
    for (std::size_t t = 0; t < walkable.size(); ++t)
    {
        vec3 a = vertices[static_cast<std::size_t>(triangles[t * 3])];
        vec3 b = vertices[static_cast<std::size_t>(triangles[t * 3 + 1])];
        vec3 c = vertices[static_cast<std::size_t>(triangles[t * 3 + 2])];
        vec3 normal = glm::cross(b - a, c - a);
        float length = glm::length(normal);
        // The length test comes before the division and leaves out triangles with no area, which
        // have no normal.
        if (walkable[t] && length > 0 && std::abs(normal.y / length) >= slopeLimit)
        {
            areas[t] = RC_WALKABLE_AREA;
        }
    }

    STileGrid grid{config, boundsMin, boundsMax, tilesX, tilesZ};
    std::vector<std::vector<int>> bins = grid.Bin(vertices, triangles);
    std::vector<STileLayers> built(bins.size());
    // Each call writes its own element of built, which already has its full size, so the results
    // need no lock.
    RunSpread(bins.size(),
              [&](std::size_t index)
              {
                  // Bins run row by row along X: with 3 tiles across, index 7 is tile (1, 2).
                  int tx = static_cast<int>(index) % tilesX;
                  int tz = static_cast<int>(index) / tilesX;
                  built[index] = BuildTileLayers(grid, tx, tz, vertices, triangles, bins[index], areas, state.Storage);
              });
    // Tiles join the cache in the order they always have, whichever worker made them, so the mesh is the same.
    for (STileLayers& tile : built)
    {
        // Every failure is checked before any tile is added, and the first in tile order is
        // thrown, whichever thread failed first.
        if (tile.Failure)
        {
            std::rethrow_exception(tile.Failure);
        }
    }
    for (STileLayers& tile : built)
    {
        for (std::size_t i = 0; i < tile.Layers.size(); ++i)
        {
            // With this flag the cache frees the data itself once the tile is accepted. The
            // pointer is therefore released after success, and on failure it still frees the
            // bytes.
            if (dtStatusFailed(state.TileCache->addTile(tile.Layers[i].get(), tile.Sizes[i], DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            {
                throw std::runtime_error("the navigation tile cache is full");
            }
            static_cast<void>(tile.Layers[i].release());
        }
    }
    // Mesh tiles are made from the cached layers, so the cache must be full by now.
    AddMeshTiles(state, tilesX, tilesZ);
    StartNavigationQueries(state);
    LogInfo("navigation mesh built: {} tiles, {} polygons in {:.0f} ms", tilesX * tilesZ, PolygonCount(),
            std::chrono::duration<double, std::milli>(Clock::now() - started).count());
}

CNavMeshSnapshot CNavMesh::Snapshot() const
{
    const SNavMeshState& state = *_state;
    // Adding an obstacle clears AsBuilt and removing it does not set it again; a new Build or
    // Restore does.
    if (!IsBuilt() || !state.AsBuilt)
    {
        throw std::logic_error("only a mesh as built, before any obstacle, can be copied out");
    }
    auto snapshot = std::make_shared<SNavMeshSnapshot>();
    snapshot->Settings = _settings;
    snapshot->CacheParams = state.CacheParams;
    snapshot->MeshParams = state.MeshParams;
    const dtTileCache& cache = *state.TileCache;
    for (int i = 0; i < cache.getTileCount(); ++i)
    {
        const dtCompressedTile* tile = cache.getTile(i);
        // A slot without a header holds no tile.
        if (tile && tile->header)
        {
            // The bytes are copied whole, header included, so addTile can read them back and the
            // snapshot does not depend on this mesh staying alive.
            snapshot->CacheTiles.emplace_back(tile->data, tile->data + tile->dataSize);
        }
    }
    const dtNavMesh& mesh = *state.Mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header)
        {
            snapshot->MeshTiles.emplace_back(tile->data, tile->data + tile->dataSize);
        }
    }
    return snapshot;
}

void CNavMesh::Restore(const SNavMeshSnapshot& snapshot)
{
    // The reset comes before the settings check, so a refused snapshot also leaves the mesh
    // unbuilt.
    Reset();
    if (snapshot.Settings != _settings)
    {
        throw std::invalid_argument("a navigation mesh can only take a copy made with its own settings");
    }
    SNavMeshState& state = *_state;
    StartNavigation(state, snapshot.CacheParams, snapshot.MeshParams);
    // Copies join in slot order, so every tile lands in the slot it had and its polygons keep their references.
    auto copy = [](const std::vector<unsigned char>& bytes)
    {
        // Detour releases tile data with its own dtFree, so the copy must come from dtAlloc.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
        if (!data)
        {
            throw std::bad_alloc();
        }
        std::memcpy(data, bytes.data(), bytes.size());
        return CTileData(data);
    };
    for (const auto& bytes : snapshot.CacheTiles)
    {
        CTileData data = copy(bytes);
        if (dtStatusFailed(state.TileCache->addTile(data.get(), static_cast<int>(bytes.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
        {
            throw std::runtime_error("the navigation tile cache is full");
        }
        static_cast<void>(data.release());
    }
    // Finished mesh tiles are added directly, which spares rebuilding them from the cache. The
    // cache tiles are still needed for recutting around obstacles later.
    for (const auto& bytes : snapshot.MeshTiles)
    {
        CTileData data = copy(bytes);
        if (dtStatusFailed(state.Mesh->addTile(data.get(), static_cast<int>(bytes.size()), DT_TILE_FREE_DATA, 0, nullptr)))
        {
            throw std::runtime_error("could not restore a navigation tile");
        }
        static_cast<void>(data.release());
    }
    StartNavigationQueries(state);
}

std::size_t NavMeshSnapshotBytes(const SNavMeshSnapshot& snapshot)
{
    return snapshot.Bytes();
}

int CNavMesh::PolygonCount() const
{
    // There is no mesh before the first build or after a reset.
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

SNavObstacle CNavMesh::AddObstacle(const SBounds& bounds)
{
    // Without a built mesh the caller gets an empty handle, which RemoveObstacle turns down.
    if (!IsBuilt())
    {
        return {};
    }
    float min[3];
    float max[3];
    Copy(min, bounds.Min());
    Copy(max, bounds.Max());
    dtObstacleRef ref = 0;
    const bool added = dtStatusSucceed(_state->TileCache->addBoxObstacle(min, max, &ref));
    return AdmitObstacle(added, ref);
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
    // The absolute value makes a negative half-size describe the same box as a positive one.
    Copy(half, glm::abs(halfExtents));
    dtObstacleRef ref = 0;
    // The tile cache takes the turn in radians: 90 degrees becomes about 1.571.
    const bool added = dtStatusSucceed(_state->TileCache->addBoxObstacle(middle, half, yawDegrees * 3.14159265f / 180.0f, &ref));
    return AdmitObstacle(added, ref);
}

// The shared ending of both AddObstacle forms: a refused obstacle gives a warning and an empty
// handle, an accepted one is counted and worked into the mesh.
SNavObstacle CNavMesh::AdmitObstacle(bool added, std::uint32_t ref)
{
    if (!added)
    {
        LogWarning("navigation mesh: no room for another obstacle ({} at most)", _settings.MaxObstacles);
        return {};
    }
    ++_state->Obstacles;
    // From here on the mesh tiles may have holes cut in them, so Snapshot must refuse.
    _state->AsBuilt = false;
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
    // An obstacle already gone or on its way out is refused, so the count is not lowered twice for
    // it.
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

// Runs tile cache updates until no request or tile is waiting. After MaxSettlePasses it stops with
// work possibly left over, which the next obstacle change picks up.
void CNavMesh::Settle()
{
    bool upToDate = false;
    for (int pass = 0; pass < MaxSettlePasses && !upToDate; ++pass)
    {
        // The time step is 0 because nothing here depends on elapsed time; upToDate ends the loop
        // as soon as the work is done.
        if (dtStatusFailed(_state->TileCache->update(0, _state->Mesh.get(), &upToDate)))
        {
            LogError("navigation mesh: rebuilding tiles after an obstacle change failed");
            return;
        }
    }
}

} // namespace Platform
