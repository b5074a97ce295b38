/*
 * Runs the tile cache's stages on one stored layer, leaving the results in an SLayerContours that
 * frees them.
 */
#include "platform/navigation/NavMeshState.h"

// Regions and contours: a stored layer unpacked, parted into regions and their outlines traced.

namespace Platform::Detail
{

SLayerContours::~SLayerContours()
{
    dtFreeTileCacheLayer(&Alloc, Layer);
    dtFreeTileCacheContourSet(&Alloc, Contours);
}

bool BuildLayerContours(const dtCompressedTile& tile, const dtTileCacheParams& params, dtTileCacheCompressor& storage, SLayerContours& out)
{
    // Converts the climb to whole height cells, rounding down: 0.5 over cells of 0.2 gives 2.
    const int walkableClimb = static_cast<int>(params.walkableClimb / params.ch);
    // The chain stops at the first failure, since later stages read the layer unpacked here;
    // anything already allocated stays in out for its destructor.
    return dtStatusSucceed(dtDecompressTileCacheLayer(&out.Alloc, &storage, tile.data, tile.dataSize, &out.Layer)) &&
           dtStatusSucceed(dtBuildTileCacheRegions(&out.Alloc, *out.Layer, walkableClimb)) &&
           (out.Contours = dtAllocTileCacheContourSet(&out.Alloc)) != nullptr &&
           dtStatusSucceed(dtBuildTileCacheContours(&out.Alloc, *out.Layer, walkableClimb, params.maxSimplificationError, *out.Contours));
}

} // namespace Platform::Detail
