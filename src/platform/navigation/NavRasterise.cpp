/*
 * Splits the level into square tiles and voxelises each on its own with Recast. Bin lists for
 * every tile the triangles whose bounds meet it; RasteriseTile takes one such list with a tile's
 * configuration and returns the solid heightfield. Tile and Bin widen by the same border, which
 * must stay equal, or triangles near an edge would be missing from a neighbour's border.
 */
#include "platform/navigation/NavMeshState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Rasterising: the level's triangles sorted into tiles, and each tile's triangles turned into solid spans.

namespace Platform::Detail
{

// Neighbours overlap by two borders. With 32 cells of 0.5 and a border of 4 cells, the side is 16
// and the border 2, so from an origin of 0 tile 0 spans -2 to 18 and tile 1 spans 14 to 34. Height
// is not split: each tile takes the full range.
rcConfig STileGrid::Tile(int tx, int tz) const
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

// A triangle may appear in several bins, but once at most in each. There must be at least one tile
// each way, as the clamps end at count - 1.
std::vector<std::vector<int>> STileGrid::Bin(const std::vector<vec3>& vertices, const std::vector<int>& triangles) const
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
                // Only bounding boxes are compared, and touching counts as overlap. A slanted
                // triangle may land in a tile it misses, which costs time but no geometry.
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

// All vertices are passed on and only the triangle list is narrowed, so the indices stay valid.
// The vertex list must not be empty, even for an empty bin, because its first element is
// addressed.
CHeightfield RasteriseTile(rcContext& context, const rcConfig& tile, const std::vector<vec3>& vertices, const std::vector<int>& triangles,
                           const std::vector<int>& bin, const std::vector<unsigned char>& areas)
{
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
    return solid;
}

} // namespace Platform::Detail
