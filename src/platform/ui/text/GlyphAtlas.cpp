/*
 * Gives the texture place of a glyph, drawing it into a page at its first request. Get rounds the
 * size, looks in the cache, and on a miss rasterizes, finds room through the packers and writes
 * the pixels. _pages and _packers run in parallel: the packer at an index manages the page at that
 * index.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include "platform/ui/graphics/ShelfPacker.h"
#include "platform/ui/graphics/UiTexture.h"
#include "platform/ui/text/FontFace.h"

namespace Platform
{

CGlyphAtlas::CGlyphAtlas(int pageSize) : _pageSize(pageSize) {}

CGlyphAtlas::~CGlyphAtlas() = default;

const SAtlasGlyph& CGlyphAtlas::Get(const CFontFace& face, std::uint32_t glyph, float pixelSize)
{
    // Nearby sizes share a bitmap: 12.3 gives 49 quarters, drawn at 12.25 pixels; the minimum is
    // one quarter.
    int quarters = std::max(1, static_cast<int>(std::lround(pixelSize * 4.0f)));
    SKey key{&face, glyph, quarters};
    if (auto it = _glyphs.find(key); it != _glyphs.end())
    {
        return it->second;
    }
    SGlyphBitmap bitmap = face.Rasterize(glyph, static_cast<float>(quarters) / 4.0f);
    SAtlasGlyph entry;
    entry.Bearing = vec2(static_cast<float>(bitmap.Left), static_cast<float>(bitmap.Top));
    if (bitmap.Width > 0 && bitmap.Height > 0)
    {
        // One clear pixel around each glyph keeps filtering from reaching a neighbour.
        int width = bitmap.Width + 2;
        int height = bitmap.Height + 2;
        std::optional<CShelfPacker::SPlace> place;
        std::size_t page = 0;
        for (; page < _packers.size() && !place; ++page)
        {
            place = _packers[page]->Place(width, height);
            if (place)
            {
                // Leaving here skips ++page, so page is still the index of the page that took the
                // glyph.
                break;
            }
        }
        if (!place)
        {
            // A glyph larger than a page gets a page big enough for it: 1500 pixels high needs
            // 1502.
            int size = std::max(_pageSize, std::max(width, height));
            _pages.push_back(std::make_shared<CUiTexture>(size, size, ETextureFormat::Alpha8));
            _packers.push_back(std::make_unique<CShelfPacker>(size));
            page = _pages.size() - 1;
            place = _packers[page]->Place(width, height);
        }
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        for (int row = 0; row < bitmap.Height; ++row)
        {
            std::copy_n(bitmap.Coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.Width), bitmap.Width,
                        padded.data() + static_cast<std::size_t>(row + 1) * static_cast<std::size_t>(width) + 1);
        }
        auto& texture = _pages[page];
        texture->Write(place->X, place->Y, width, height, padded);
        float textureWidth = static_cast<float>(texture->Width());
        float textureHeight = static_cast<float>(texture->Height());
        float left = static_cast<float>(place->X + 1);
        float top = static_cast<float>(place->Y + 1);
        entry.Texture = texture;
        entry.Size = vec2(static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height));
        // Rows run downwards, so the bottom edge has the larger v: 10 by 12 pixels placed at (0,
        // 0) on a 1024 page give (1, 13, 11, 1) / 1024.
        entry.Uv =
            vec4(left / textureWidth, (top + entry.Size.y) / textureHeight, (left + entry.Size.x) / textureWidth, top / textureHeight);
    }
    // Blank glyphs are cached as well, without a texture. References stay valid when the map
    // grows.
    return _glyphs.emplace(key, std::move(entry)).first->second;
}

} // namespace Platform
