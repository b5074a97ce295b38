#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Platform
{

class CFontFace;
class CUiTexture;
class CShelfPacker;

/// A glyph as the atlas holds it.
struct SAtlasGlyph
{
    std::shared_ptr<CUiTexture> Texture;
    /// Texture coordinates of the bottom-left (x, y) and top-right (z, w) corners.
    vec4 Uv{0};
    /// Pixels, and the bitmap's offset from the pen: left edge and top edge above the baseline.
    vec2 Size{0};
    vec2 Bearing{0};
};

/// Glyphs drawn at the pixel size they are shown at, so text stays crisp at any window size, kept in shared
/// coverage pages that texts of every font and size batch from.
class CGlyphAtlas final
{
public:
    explicit CGlyphAtlas(int pageSize = 1024);
    ~CGlyphAtlas();

    /// The glyph at that pixel size (kept to quarter pixels), drawn on first use.
    const SAtlasGlyph& Get(const CFontFace& face, std::uint32_t glyph, float pixelSize);
    const std::vector<std::shared_ptr<CUiTexture>>& Pages() const { return _pages; }
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct SKey
    {
        const CFontFace* Face;
        std::uint32_t Glyph;
        int QuarterPixels;
        friend bool operator==(const SKey&, const SKey&) = default;
    };
    struct SKeyHash
    {
        std::size_t operator()(const SKey& key) const
        {
            std::size_t hash = std::hash<const void*>()(key.Face);
            hash ^=
                std::hash<std::uint64_t>()((static_cast<std::uint64_t>(key.Glyph) << 20) ^ static_cast<std::uint64_t>(key.QuarterPixels)) +
                0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
            return hash;
        }
    };

    int _pageSize;
    std::vector<std::shared_ptr<CUiTexture>> _pages;
    std::vector<std::unique_ptr<CShelfPacker>> _packers;
    std::unordered_map<SKey, SAtlasGlyph, SKeyHash> _glyphs;
};

} // namespace Platform
