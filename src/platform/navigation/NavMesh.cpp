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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <thread>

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

/// Tiles are packed as runs: a level's ground is mostly flat, so its heights, areas and edges repeat for long stretches.
/// A control byte below 128 is followed by that many plus one bytes as they are; one of 128 or more repeats the next
/// byte (control - 126) times.
struct SPackedTiles final : dtTileCacheCompressor
{
    static constexpr int MaxLiteral = 128;
    static constexpr int MaxRepeat = 129;

    int maxCompressedSize(const int bufferSize) override { return bufferSize + bufferSize / MaxLiteral + 1; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                      int* compressedSize) override
    {
        int in = 0;
        int out = 0;
        while (in < bufferSize)
        {
            int run = 1;
            while (in + run < bufferSize && run < MaxRepeat && buffer[in + run] == buffer[in])
            {
                ++run;
            }
            if (run >= 2)
            {
                if (out + 2 > maxCompressedSize)
                {
                    return DT_FAILURE | DT_BUFFER_TOO_SMALL;
                }
                compressed[out++] = static_cast<unsigned char>(run + 126);
                compressed[out++] = buffer[in];
                in += run;
                continue;
            }
            // Bytes as they are, up to the next pair that repeats.
            int literal = 1;
            while (in + literal < bufferSize && literal < MaxLiteral &&
                   !(in + literal + 1 < bufferSize && buffer[in + literal] == buffer[in + literal + 1]))
            {
                ++literal;
            }
            if (out + 1 + literal > maxCompressedSize)
            {
                return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            }
            compressed[out++] = static_cast<unsigned char>(literal - 1);
            std::memcpy(compressed + out, buffer + in, static_cast<std::size_t>(literal));
            out += literal;
            in += literal;
        }
        *compressedSize = out;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                        int* bufferSize) override
    {
        int in = 0;
        int out = 0;
        while (in < compressedSize)
        {
            int control = compressed[in++];
            if (control < MaxLiteral)
            {
                int literal = control + 1;
                if (in + literal > compressedSize || out + literal > maxBufferSize)
                {
                    return DT_FAILURE | DT_BUFFER_TOO_SMALL;
                }
                std::memcpy(buffer + out, compressed + in, static_cast<std::size_t>(literal));
                in += literal;
                out += literal;
                continue;
            }
            int run = control - 126;
            if (in >= compressedSize || out + run > maxBufferSize)
            {
                return DT_FAILURE | DT_BUFFER_TOO_SMALL;
            }
            std::memset(buffer + out, compressed[in++], static_cast<std::size_t>(run));
            out += run;
        }
        *bufferSize = out;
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

struct STileDataDeleter
{
    void operator()(unsigned char* data) const { dtFree(data); }
};
using CTileData = std::unique_ptr<unsigned char, STileDataDeleter>;

/// What one tile of the grid gave: its stored layers, or why it could not be built.
struct STileLayers
{
    std::vector<CTileData> Layers;
    std::vector<int> Sizes;
    std::exception_ptr Failure;
};

/// The level's area cut into square tiles, each rasterised with a border around it.
struct STileGrid
{
    const rcConfig& Config;
    const float* BoundsMin;
    const float* BoundsMax;
    int TilesX = 0;
    int TilesZ = 0;

    /// The tile's configuration, its bounds widened by the border.
    rcConfig Tile(int tx, int tz) const
    {
        rcConfig tile = Config;
        float tileSide = static_cast<float>(Config.tileSize) * Config.cs;
        float border = static_cast<float>(Config.borderSize) * Config.cs;
        tile.bmin[0] = BoundsMin[0] + static_cast<float>(tx) * tileSide - border;
        tile.bmin[1] = BoundsMin[1];
        tile.bmin[2] = BoundsMin[2] + static_cast<float>(tz) * tileSide - border;
        tile.bmax[0] = BoundsMin[0] + static_cast<float>(tx + 1) * tileSide + border;
        tile.bmax[1] = BoundsMax[1];
        tile.bmax[2] = BoundsMin[2] + static_cast<float>(tz + 1) * tileSide + border;
        return tile;
    }

    /// Each tile's triangles, in the order of the geometry, found by looking only at the tiles near a triangle
    /// rather than testing every triangle against every tile.
    std::vector<std::vector<int>> Bin(const std::vector<vec3>& vertices, const std::vector<int>& triangles) const
    {
        std::vector<std::vector<int>> bins(static_cast<std::size_t>(TilesX * TilesZ));
        float tileSide = static_cast<float>(Config.tileSize) * Config.cs;
        float border = static_cast<float>(Config.borderSize) * Config.cs;
        // A tile more on each side than the arithmetic says, so that rounding never drops one; the exact test decides.
        auto first = [&](float low, float origin, int count)
        { return std::clamp(static_cast<int>(std::floor((low - origin - border) / tileSide)) - 1, 0, count - 1); };
        auto last = [&](float high, float origin, int count)
        { return std::clamp(static_cast<int>(std::floor((high - origin + border) / tileSide)) + 1, 0, count - 1); };
        std::size_t count = triangles.size() / 3;
        for (std::size_t t = 0; t < count; ++t)
        {
            vec3 a = vertices[static_cast<std::size_t>(triangles[t * 3])];
            vec3 b = vertices[static_cast<std::size_t>(triangles[t * 3 + 1])];
            vec3 c = vertices[static_cast<std::size_t>(triangles[t * 3 + 2])];
            vec3 low = glm::min(a, glm::min(b, c));
            vec3 high = glm::max(a, glm::max(b, c));
            for (int tz = first(low.z, BoundsMin[2], TilesZ); tz <= last(high.z, BoundsMin[2], TilesZ); ++tz)
            {
                for (int tx = first(low.x, BoundsMin[0], TilesX); tx <= last(high.x, BoundsMin[0], TilesX); ++tx)
                {
                    rcConfig tile = Tile(tx, tz);
                    if (high.x < tile.bmin[0] || low.x > tile.bmax[0] || high.z < tile.bmin[2] || low.z > tile.bmax[2])
                    {
                        continue;
                    }
                    bins[static_cast<std::size_t>(tz * TilesX + tx)].push_back(static_cast<int>(t));
                }
            }
        }
        return bins;
    }
};

/// Rasterises one tile's triangles and stores its walkable layers, as the tile cache keeps them.
STileLayers BuildTileLayers(const STileGrid& grid, int tx, int tz, const std::vector<vec3>& vertices, const std::vector<int>& triangles,
                            const std::vector<int>& bin, const std::vector<unsigned char>& areas, dtTileCacheCompressor& storage)
{
    STileLayers result;
    // Without a walkable triangle no span is walkable, so the tile holds no layer: its rasterising, filtering and
    // layering would all come to nothing. Walls, rocks and roofs fill whole tiles of some levels.
    if (std::none_of(bin.begin(), bin.end(), [&areas](int t) { return areas[static_cast<std::size_t>(t)] != RC_NULL_AREA; }))
    {
        return result;
    }
    try
    {
        rcContext context(false);
        rcConfig tile = grid.Tile(tx, tz);
        std::vector<int> tileTriangles;
        std::vector<unsigned char> tileAreas;
        tileTriangles.reserve(bin.size() * 3);
        tileAreas.reserve(bin.size());
        for (int t : bin)
        {
            auto at = static_cast<std::size_t>(t);
            tileTriangles.insert(tileTriangles.end(), {triangles[at * 3], triangles[at * 3 + 1], triangles[at * 3 + 2]});
            tileAreas.push_back(areas[at]);
        }
        CHeightfield solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context, *solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch))
        {
            throw std::runtime_error("could not make a navigation heightfield");
        }
        rcRasterizeTriangles(&context, &vertices[0].x, static_cast<int>(vertices.size()), tileTriangles.data(), tileAreas.data(),
                             static_cast<int>(tileAreas.size()), *solid, tile.walkableClimb);
        rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, *solid);

        CCompactHeightfield compact(rcAllocCompactHeightfield());
        if (!compact || !rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb, *solid, *compact))
        {
            throw std::runtime_error("could not compact a navigation heightfield");
        }
        solid.reset();
        rcErodeWalkableArea(&context, tile.walkableRadius, *compact);
        CLayerSet layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&context, *compact, tile.borderSize, tile.walkableHeight, *layers))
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
            if (dtStatusFailed(dtBuildTileCacheLayer(&storage, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            {
                throw std::runtime_error("could not store a navigation tile");
            }
            result.Layers.emplace_back(data);
            result.Sizes.push_back(size);
        }
    }
    catch (...)
    {
        result.Failure = std::current_exception();
    }
    return result;
}

/// Runs work on every index, spread over the machine's cores; each index is done by exactly one thread.
void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work)
{
    constexpr unsigned MaxWorkers = 8;
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, MaxWorkers);
    workers = static_cast<unsigned>(std::min<std::size_t>(workers, count));
    std::atomic<std::size_t> next{0};
    auto drain = [&]
    {
        for (std::size_t index = next++; index < count; index = next++)
        {
            work(index);
        }
    };
    std::vector<std::jthread> threads;
    for (unsigned i = 1; i < workers; ++i)
    {
        threads.emplace_back(drain);
    }
    drain();
}

/// One stored layer turned into the mesh's tile data: none when the layer has no polygons or its build failed.
struct SMeshTile
{
    int X = 0;
    int Z = 0;
    unsigned char* Data = nullptr;
    int Size = 0;
    bool Failed = false;
};

/// Works out a stored layer's polygons and the mesh tile made of them, as the tile cache does for a tile without
/// obstacles, with an allocator of its own so that layers can be done side by side.
SMeshTile BuildMeshTile(const dtCompressedTile& tile, const dtTileCacheParams& params, dtTileCacheCompressor& storage,
                        dtTileCacheMeshProcess& process)
{
    SMeshTile result{tile.header->tx, tile.header->ty};
    dtTileCacheAlloc alloc;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* polygons = nullptr;
    auto release = [&]
    {
        dtFreeTileCacheLayer(&alloc, layer);
        dtFreeTileCacheContourSet(&alloc, contours);
        dtFreeTileCachePolyMesh(&alloc, polygons);
    };
    const int walkableClimb = static_cast<int>(params.walkableClimb / params.ch);
    bool built = dtStatusSucceed(dtDecompressTileCacheLayer(&alloc, &storage, tile.data, tile.dataSize, &layer)) &&
                 dtStatusSucceed(dtBuildTileCacheRegions(&alloc, *layer, walkableClimb)) &&
                 (contours = dtAllocTileCacheContourSet(&alloc)) != nullptr &&
                 dtStatusSucceed(dtBuildTileCacheContours(&alloc, *layer, walkableClimb, params.maxSimplificationError, *contours)) &&
                 (polygons = dtAllocTileCachePolyMesh(&alloc)) != nullptr &&
                 dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc, *contours, *polygons));
    if (!built)
    {
        result.Failed = true;
        release();
        return result;
    }
    if (polygons->npolys == 0)
    {
        release();
        return result;
    }
    dtNavMeshCreateParams create{};
    create.verts = polygons->verts;
    create.vertCount = polygons->nverts;
    create.polys = polygons->polys;
    create.polyAreas = polygons->areas;
    create.polyFlags = polygons->flags;
    create.polyCount = polygons->npolys;
    create.nvp = DT_VERTS_PER_POLYGON;
    create.walkableHeight = params.walkableHeight;
    create.walkableRadius = params.walkableRadius;
    create.walkableClimb = params.walkableClimb;
    create.tileX = tile.header->tx;
    create.tileY = tile.header->ty;
    create.tileLayer = tile.header->tlayer;
    create.cs = params.cs;
    create.ch = params.ch;
    create.buildBvTree = false;
    dtVcopy(create.bmin, tile.header->bmin);
    dtVcopy(create.bmax, tile.header->bmax);
    process.process(&create, polygons->areas, polygons->flags);
    if (!dtCreateNavMeshData(&create, &result.Data, &result.Size))
    {
        result.Failed = true;
    }
    release();
    return result;
}

} // namespace

struct SNavMeshState
{
    SPackedTiles Storage;
    SWalkableFlags Flags;
    dtTileCacheAlloc Allocator;
    std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> TileCache{nullptr, dtFreeTileCache};
    std::unique_ptr<dtNavMesh, SNavMeshDeleter> Mesh;
    std::unique_ptr<dtNavMeshQuery, SNavMeshDeleter> Query;
    dtQueryFilter Filter;
    dtTileCacheParams CacheParams{};
    dtNavMeshParams MeshParams{};
    int Obstacles = 0;
    /// True from a build or a restore until the first obstacle: only then are the tiles as built.
    bool AsBuilt = false;
};

/// A built mesh's tiles, copied out: the tile cache's stored layers and the mesh's tiles, each in slot order.
struct SNavMeshSnapshot
{
    SNavMeshSettings Settings;
    dtTileCacheParams CacheParams{};
    dtNavMeshParams MeshParams{};
    std::vector<std::vector<unsigned char>> CacheTiles;
    std::vector<std::vector<unsigned char>> MeshTiles;

    std::size_t Bytes() const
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

void CNavMesh::Reset()
{
    SNavMeshState& state = *_state;
    state.Query.reset();
    state.Mesh.reset();
    state.TileCache.reset();
    state.Obstacles = 0;
    state.AsBuilt = false;
}

namespace
{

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

/// Adds the mesh tiles of every stored layer. The layers' polygons are worked out on every core; the mesh takes
/// them location by location, in the order the tile cache itself would add them, so each lands in the same slot and
/// the mesh is the one the tile cache would build. A layer that fails leaves out the rest of its location, as there.
void AddMeshTiles(SNavMeshState& state, int tilesX, int tilesZ)
{
    std::vector<dtCompressedTileRef> refs;
    for (int tz = 0; tz < tilesZ; ++tz)
    {
        for (int tx = 0; tx < tilesX; ++tx)
        {
            dtCompressedTileRef here[LayersPerTile];
            int count = state.TileCache->getTilesAt(tx, tz, here, LayersPerTile);
            refs.insert(refs.end(), here, here + count);
        }
    }
    std::vector<SMeshTile> tiles(refs.size());
    RunSpread(
        refs.size(), [&](std::size_t index)
        { tiles[index] = BuildMeshTile(*state.TileCache->getTileByRef(refs[index]), state.CacheParams, state.Storage, state.Flags); });
    bool skipping = false;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        SMeshTile& tile = tiles[i];
        bool sameLocation = i > 0 && tiles[i - 1].X == tile.X && tiles[i - 1].Z == tile.Z;
        skipping = (skipping && sameLocation) || tile.Failed;
        CTileData data(tile.Data);
        if (skipping || !data)
        {
            continue;
        }
        if (dtStatusFailed(state.Mesh->addTile(data.get(), tile.Size, DT_TILE_FREE_DATA, 0, nullptr)))
        {
            skipping = true;
            continue;
        }
        static_cast<void>(data.release());
    }
}

void StartNavigationQueries(SNavMeshState& state)
{
    state.Query.reset(dtAllocNavMeshQuery());
    if (!state.Query || dtStatusFailed(state.Query->init(state.Mesh.get(), 2048)))
    {
        state.Query.reset();
        throw std::runtime_error("could not start navigation queries");
    }
    state.AsBuilt = true;
}

} // namespace

void CNavMesh::Build(const CNavGeometry& geometry)
{
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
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

    STileGrid grid{config, boundsMin, boundsMax, tilesX, tilesZ};
    std::vector<std::vector<int>> bins = grid.Bin(vertices, triangles);
    std::vector<STileLayers> built(bins.size());
    RunSpread(bins.size(),
              [&](std::size_t index)
              {
                  int tx = static_cast<int>(index) % tilesX;
                  int tz = static_cast<int>(index) / tilesX;
                  built[index] = BuildTileLayers(grid, tx, tz, vertices, triangles, bins[index], areas, state.Storage);
              });
    // Tiles join the cache in the order they always have, whichever worker made them, so the mesh is the same.
    for (STileLayers& tile : built)
    {
        if (tile.Failure)
        {
            std::rethrow_exception(tile.Failure);
        }
    }
    for (STileLayers& tile : built)
    {
        for (std::size_t i = 0; i < tile.Layers.size(); ++i)
        {
            if (dtStatusFailed(state.TileCache->addTile(tile.Layers[i].get(), tile.Sizes[i], DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            {
                throw std::runtime_error("the navigation tile cache is full");
            }
            static_cast<void>(tile.Layers[i].release());
        }
    }
    AddMeshTiles(state, tilesX, tilesZ);
    StartNavigationQueries(state);
    LogInfo("navigation mesh built: {} tiles, {} polygons in {:.0f} ms", tilesX * tilesZ, PolygonCount(),
            std::chrono::duration<double, std::milli>(Clock::now() - started).count());
}

CNavMeshSnapshot CNavMesh::Snapshot() const
{
    const SNavMeshState& state = *_state;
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
        if (tile && tile->header)
        {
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
    _state->AsBuilt = false;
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
