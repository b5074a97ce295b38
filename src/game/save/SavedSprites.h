/*
 * Holds the pictures kept in the save as plain records that compare by content.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <vector>

namespace Morvik
{

// The save stores these numbers, so an existing value must keep its meaning. A new enumerator also
// belongs in the name list below.
enum class EPersistentSpriteType : int
{
    None = 0,
    FacebookAvatar = 1,
};

ENUM_NAMES(EPersistentSpriteType, None, FacebookAvatar)

/// One picture kept with the save, as a PNG file.
struct CSavedSprite
{
    EPersistentSpriteType Type = EPersistentSpriteType::None;
    int TextureWidth = 0;
    int TextureHeight = 0;
    std::vector<std::uint8_t> TextureData;

    bool operator==(const CSavedSprite&) const = default;
};

struct CSavedSprites
{
    std::vector<CSavedSprite> Sprites;

    bool operator==(const CSavedSprites&) const = default;
};

} // namespace Morvik
