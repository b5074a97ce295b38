#pragma once

#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace TestSupport
{

/// Adds a sprite from an image file as `CSpriteAtlas::AddFile` does, but decodes each file once a test program: the
/// screen tests build their atlas from the content's SVGs for every test, and rasterising them all again took about
/// half of each of those tests' time. A file is read as it was when first used.
inline std::shared_ptr<const Platform::CSprite> AddSpriteFile(Platform::CSpriteAtlas& atlas, std::string name, const std::string& path,
                                                              Platform::vec4 border = Platform::vec4(0), float pixelsPerUnit = 1)
{
    static std::map<std::string, Platform::CImage, std::less<>> decoded;
    auto found = decoded.find(path);
    if (found == decoded.end())
    {
        found = decoded.emplace(path, Platform::CImage::Load(path)).first;
    }
    const Platform::CImage& image = found->second;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(image.Pixels().data()), image.Pixels().size() * 4);
    return atlas.Add(std::move(name), image.Width(), image.Height(), bytes, border, pixelsPerUnit);
}

} // namespace TestSupport
