#pragma once

// What the walkable surface's build steps share: the mesh's state, its tiles as copied out, and the steps from
// triangles to stored layers to mesh tiles. Only the navigation folder's sources include it.

#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"

#include <Recast.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Detail
{

constexpr unsigned short WalkFlag = 1;
constexpr int LayersPerTile = 4;

/// Tiles are packed as runs: a level's ground is mostly flat, so its heights, areas and edges repeat for long stretches.
/// A control byte below 128 is followed by that many plus one bytes as they are; one of 128 or more repeats the next
/// byte (control - 126) times.
struct SPackedTiles final : dtTileCacheCompressor
{
    static constexpr int MaxLiteral = 128;
    static constexpr int MaxRepeat = 129;

    int maxCompressedSize(const int bufferSize) override { return bufferSize + bufferSize / MaxLiteral + 1; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                        int* bufferSize) override;
};

/// Marks every walkable polygon as one agents may walk.
struct SWalkableFlags final : dtTileCacheMeshProcess
{
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct SNavMeshDeleter
{
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct STileDataDeleter
{
    void operator()(unsigned char* data) const { dtFree(data); }
};
using CTileData = std::unique_ptr<unsigned char, STileDataDeleter>;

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

    std::size_t Bytes() const;
};

void Copy(float* to, vec3 from);
vec3 ToVec(const float* from);

/// Runs work on every index, spread over the machine's cores; each index is done by exactly one thread.
void RunSpread(std::size_t count, const std::function<void(std::size_t)>& work);

/// The level's area cut into square tiles, each rasterised with a border around it.
struct STileGrid
{
    const rcConfig& Config;
    const float* BoundsMin;
    const float* BoundsMax;
    int TilesX = 0;
    int TilesZ = 0;

    /// The tile's configuration, its bounds widened by the border.
    rcConfig Tile(int tx, int tz) const;
    /// Each tile's triangles, in the order of the geometry, found by looking only at the tiles near a triangle
    /// rather than testing every triangle against every tile.
    std::vector<std::vector<int>> Bin(const std::vector<vec3>& vertices, const std::vector<int>& triangles) const;
};

template <class T, void (*Free)(T*)>
struct SRecastDeleter
{
    void operator()(T* item) const { Free(item); }
};
using CHeightfield = std::unique_ptr<rcHeightfield, SRecastDeleter<rcHeightfield, rcFreeHeightField>>;

/// The solid spans of one tile's triangles (those of its bin), walkable where their area says so.
CHeightfield RasteriseTile(rcContext& context, const rcConfig& tile, const std::vector<vec3>& vertices, const std::vector<int>& triangles,
                           const std::vector<int>& bin, const std::vector<unsigned char>& areas);

/// What one tile of the grid gave: its stored layers, or why it could not be built.
struct STileLayers
{
    std::vector<CTileData> Layers;
    std::vector<int> Sizes;
    std::exception_ptr Failure;
};

/// Rasterises one tile's triangles and stores its walkable layers, as the tile cache keeps them.
STileLayers BuildTileLayers(const STileGrid& grid, int tx, int tz, const std::vector<vec3>& vertices, const std::vector<int>& triangles,
                            const std::vector<int>& bin, const std::vector<unsigned char>& areas, dtTileCacheCompressor& storage);

/// A stored layer unpacked, with its regions and their outlines; each part is null until made.
struct SLayerContours
{
    dtTileCacheAlloc& Alloc;
    dtTileCacheLayer* Layer = nullptr;
    dtTileCacheContourSet* Contours = nullptr;

    explicit SLayerContours(dtTileCacheAlloc& alloc) : Alloc(alloc) {}
    SLayerContours(const SLayerContours&) = delete;
    SLayerContours& operator=(const SLayerContours&) = delete;
    ~SLayerContours();
};

/// Unpacks a stored layer, parts it into regions and traces their outlines, as the tile cache does; false when a
/// step fails.
bool BuildLayerContours(const dtCompressedTile& tile, const dtTileCacheParams& params, dtTileCacheCompressor& storage, SLayerContours& out);

/// Adds the mesh tiles of every stored layer of the tile cache, built on every core, in the tile cache's own order.
void AddMeshTiles(SNavMeshState& state, int tilesX, int tilesZ);

} // namespace Platform::Detail
