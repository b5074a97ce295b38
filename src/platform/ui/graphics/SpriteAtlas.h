#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CSprite;
class CUiTexture;
class CShelfPacker;

/// The UI's sprites by name, packed into shared texture pages so that images of one page draw in one batch.
/// Whoever decodes images (icons, panels) adds them here; layouts name them ("icons/soft"). Plain coloured images
/// draw a white sprite from a small texture of its own; pages are made only when something is packed.
class CSpriteAtlas final
{
public:
    explicit CSpriteAtlas(int pageSize = 2048);
    ~CSpriteAtlas();

    /// Packs RGBA pixels (top row first) as a named sprite; a sprite of the same name is replaced.
    std::shared_ptr<const CSprite> Add(std::string name, int width, int height, std::span<const std::uint8_t> rgba, vec4 border = vec4(0),
                                       float pixelsPerUnit = 1);
    /// Decodes an image file (PNG, JPEG or SVG) and packs it; throws when it cannot be read.
    std::shared_ptr<const CSprite> AddFile(std::string name, const std::string& path, vec4 border = vec4(0), float pixelsPerUnit = 1);
    /// Loads an atlas that the content baker packed: its JSON index (pages, and sprites by name with their rectangle,
    /// border and pixels per unit) and the PNG pages beside it. Throws, naming the file, when either cannot be read.
    void LoadBaked(const std::string& indexPath);
    /// Loads every baked atlas of a folder (build/content/atlases), in the order of their names; a missing folder holds none.
    void LoadBakedFolder(const std::filesystem::path& folder);
    /// Takes a copy of another atlas in place of what this one holds: pages of its own with the other's pixels, each
    /// sprite at the same place on them, and the same room for sprites packed later, so that it packs and draws as the
    /// other would. Copying a few pages is much quicker than packing hundreds of sprites again, for whoever starts
    /// many atlases alike (each screen test's UI), and a page's pixels are copied only once either atlas writes to it
    /// (`CUiTexture::CopyOf`). The other's textures must hold their pixels: a rendered view or a baked page throws.
    void CopyFrom(const CSpriteAtlas& other);
    /// A sprite that shows a whole texture of its own (a rendered view, a large picture).
    std::shared_ptr<const CSprite> AddTexture(std::string name, std::shared_ptr<CUiTexture> texture, vec4 border = vec4(0),
                                              float pixelsPerUnit = 1);
    /// The named sprite, or null.
    std::shared_ptr<const CSprite> Find(std::string_view name) const;
    const std::shared_ptr<const CSprite>& White() const { return _white; }
    const std::vector<std::shared_ptr<CUiTexture>>& Pages() const { return _pages; }

private:
    struct SPage;
    std::shared_ptr<const CSprite> Pack(std::string name, int width, int height, std::span<const std::uint8_t> rgba, vec4 border,
                                        float pixelsPerUnit);

    int _pageSize;
    std::vector<std::shared_ptr<CUiTexture>> _pages;
    std::vector<std::unique_ptr<CShelfPacker>> _packers;
    std::map<std::string, std::shared_ptr<const CSprite>, std::less<>> _sprites;
    std::shared_ptr<const CSprite> _white;
    /// Pack's padded copy of the sprite it is packing, kept for the next one up to a size.
    std::vector<std::uint8_t> _block;
};

} // namespace Platform
