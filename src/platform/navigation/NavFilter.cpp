#include "platform/navigation/NavMeshState.h"

#include <DetourCommon.h>
#include <algorithm>
#include <stdexcept>

// Filtering: a tile's spans cleared of what agents cannot stand on or under, eroded by their radius, cut into
// layers and stored as the tile cache keeps them.

namespace Platform::Detail
{

namespace
{

using CCompactHeightfield = std::unique_ptr<rcCompactHeightfield, SRecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using CLayerSet = std::unique_ptr<rcHeightfieldLayerSet, SRecastDeleter<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

/// The walkable spans of a rasterised tile, filtered and eroded, as layers of at most 255 by 255 cells.
CLayerSet FilterIntoLayers(rcContext& context, const rcConfig& tile, CHeightfield solid)
{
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
    return layers;
}

/// Stores the first layers of a tile, packed, with the header the tile cache reads them by.
void StoreLayers(const rcHeightfieldLayerSet& layers, int tx, int tz, dtTileCacheCompressor& storage, STileLayers& result)
{
    for (int i = 0; i < std::min(layers.nlayers, LayersPerTile); ++i)
    {
        const rcHeightfieldLayer& layer = layers.layers[i];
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

} // namespace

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
        CLayerSet layers = FilterIntoLayers(context, tile, RasteriseTile(context, tile, vertices, triangles, bin, areas));
        StoreLayers(*layers, tx, tz, storage, result);
    }
    catch (...)
    {
        result.Failure = std::current_exception();
    }
    return result;
}

} // namespace Platform::Detail
