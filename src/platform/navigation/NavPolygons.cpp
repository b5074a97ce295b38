#include "platform/navigation/NavMeshState.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

// Polygons: each stored layer's outlines turned into convex polygons and the mesh tile made of them.

namespace Platform::Detail
{

void SWalkableFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags)
{
    for (int i = 0; i < params->polyCount; ++i)
    {
        polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? WalkFlag : 0;
    }
}

namespace
{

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
    SLayerContours contours(alloc);
    dtTileCachePolyMesh* polygons = nullptr;
    bool built = BuildLayerContours(tile, params, storage, contours) && (polygons = dtAllocTileCachePolyMesh(&alloc)) != nullptr &&
                 dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc, *contours.Contours, *polygons));
    if (!built)
    {
        result.Failed = true;
        dtFreeTileCachePolyMesh(&alloc, polygons);
        return result;
    }
    if (polygons->npolys == 0)
    {
        dtFreeTileCachePolyMesh(&alloc, polygons);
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
    dtFreeTileCachePolyMesh(&alloc, polygons);
    return result;
}

} // namespace

/// The layers' polygons are worked out on every core; the mesh takes them location by location, in the order the
/// tile cache itself would add them, so each lands in the same slot and the mesh is the one the tile cache would
/// build. A layer that fails leaves out the rest of its location, as there.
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

} // namespace Platform::Detail
