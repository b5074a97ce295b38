#pragma once

#include "platform/device/Files.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport
{

namespace Detail
{

/// An image file decoded as `CImage::Load` decodes it, or the pixels that another program of the same test run
/// decoded from the same bytes. MORVIK_DECODED_IMAGES names a folder that a ctest run empties at its start and removes
/// at its end (`cmake/Layers.cmake`), so whatever lies there was decoded by this build in this run: the screen
/// programs each rasterised the content's few hundred SVGs again, about a second and a half of every one of their
/// test entries. Without the folder, or when it cannot be written, the file is simply decoded.
inline Platform::CImage DecodeOnceARun(const std::string& path)
{
    const char* folder = std::getenv("MORVIK_DECODED_IMAGES");
    const auto bytes = folder && *folder ? Platform::ReadFileBytes(path) : std::nullopt;
    if (!bytes)
    {
        return Platform::CImage::Load(path);
    }
    const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const std::filesystem::path kept = std::filesystem::path(folder) / (std::to_string(std::hash<std::string_view>{}(content)) + "-" +
                                                                        std::to_string(content.size()) + ".rgba");
    // A width and a height, then the pixels, rows from the top.
    constexpr std::size_t header = 2 * sizeof(std::int32_t);
    // Read straight into the image: a copy of its own would take as long again.
    if (std::ifstream stored(kept, std::ios::binary | std::ios::ate); stored)
    {
        const auto length = static_cast<std::size_t>(stored.tellg());
        std::int32_t size[2];
        if (stored.seekg(0) && stored.read(reinterpret_cast<char*>(size), header) && size[0] > 0 && size[1] > 0 &&
            length == header + static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4)
        {
            Platform::CImage image(size[0], size[1]);
            if (stored.read(reinterpret_cast<char*>(image.Pixels().data()), static_cast<std::streamsize>(length - header)))
            {
                return image;
            }
        }
    }
    Platform::CImage image = Platform::CImage::Load(path);
    const std::int32_t size[2] = {image.Width(), image.Height()};
    std::vector<std::uint8_t> stored(header + image.Pixels().size() * 4);
    std::memcpy(stored.data(), size, header);
    std::memcpy(stored.data() + header, image.Pixels().data(), stored.size() - header);
    try
    {
        // Whole or not at all, so a program beside this one reads the old file, none, or this one.
        Platform::WriteFile(kept, stored);
    }
    catch (const std::filesystem::filesystem_error&)
    {
        // Only a saving lost: the next program decodes the file for itself.
    }
    return image;
}

} // namespace Detail

/// Adds a sprite from an image file as `CSpriteAtlas::AddFile` does, but decodes each file once a test program, and
/// once a test run where the run keeps a folder for it (`Detail::DecodeOnceARun`): the screen tests build their atlas
/// from the content's SVGs for every test, and rasterising them all again took about half of each of those tests'
/// time. A file is read as it was when first used.
inline std::shared_ptr<const Platform::CSprite> AddSpriteFile(Platform::CSpriteAtlas& atlas, std::string name, const std::string& path,
                                                              Platform::vec4 border = Platform::vec4(0), float pixelsPerUnit = 1)
{
    static std::map<std::string, Platform::CImage, std::less<>> decoded;
    auto found = decoded.find(path);
    if (found == decoded.end())
    {
        found = decoded.emplace(path, Detail::DecodeOnceARun(path)).first;
    }
    const Platform::CImage& image = found->second;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(image.Pixels().data()), image.Pixels().size() * 4);
    return atlas.Add(std::move(name), image.Width(), image.Height(), bytes, border, pixelsPerUnit);
}

/// Which files of a folder AddSpriteFolder takes, how it names them and how it slices them. A pattern is a file name
/// without its extension, or ends in '*' for every name that begins with the rest ("bar_*", "*").
struct SSpriteFolder
{
    /// The files taken; every file of the folder when empty.
    std::vector<std::string_view> Only;
    /// Left out of the start of each sprite's name: with "offer_", offer_card.svg is the prefix's "card".
    std::string_view Drop;
    /// 9-slice borders (left, bottom, right, top) by pattern, the first that matches a file's name winning; a file no
    /// pattern matches has none.
    std::vector<std::pair<std::string_view, Platform::vec4>> Borders;
};

/// Adds the image files of a folder as AddSpriteFile does, each named the prefix and its file name without extension
/// (as an atlas source's `files:` with a `prefix:` names them), so that a screen test takes a layout's own sprites in
/// one line.
inline void AddSpriteFolder(Platform::CSpriteAtlas& atlas, const std::filesystem::path& folder, std::string_view prefix,
                            const SSpriteFolder& options = {})
{
    const auto matches = [](std::string_view pattern, std::string_view name)
    { return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern; };
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().stem().string();
        if (!entry.is_regular_file() ||
            (!options.Only.empty() && std::ranges::none_of(options.Only, [&](std::string_view only) { return matches(only, name); })))
        {
            continue;
        }
        const auto border = std::ranges::find_if(options.Borders, [&](const auto& slice) { return matches(slice.first, name); });
        const std::string_view named =
            std::string_view(name).starts_with(options.Drop) ? std::string_view(name).substr(options.Drop.size()) : std::string_view(name);
        AddSpriteFile(atlas, std::string(prefix).append(named), entry.path().string(),
                      border == options.Borders.end() ? Platform::vec4(0) : border->second);
    }
}

} // namespace TestSupport
