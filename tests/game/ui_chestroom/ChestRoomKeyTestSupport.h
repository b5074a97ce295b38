#pragma once

// What the key slot's tests share: the slot's pictures, drawn from the content's SVGs.

#include "platform/ui/graphics/SpriteAtlas.h"
#include "support/ContentFolder.h"
#include "support/SpriteFiles.h"

#include <string>

namespace ChestRoomTests
{

inline void AddKeySprites(Platform::CSpriteAtlas& atlas)
{
    for (const char* sprite : {"key", "key_slot"})
    {
        TestSupport::AddSpriteFile(atlas, std::string("chestroom/") + sprite,
                                   TestSupport::ContentFolder() + "/layouts/chestroom/sprites/" + sprite + ".svg");
    }
}

} // namespace ChestRoomTests
