/*
 * Checks that a sprite set at run time survives being turned into a saved record and back. The
 * first two tests work on the sprite store alone, passing records by hand from one instance to
 * another as a restart would. The last one goes through the real save: set the sprite, tick the
 * auto saver, wait for the write, then load the file.
 */
#include "game/shell/PersistentSprites.h"

#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiTexture.h"
#include "game/save/AutoSaver.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveLoadResult.h"
#include "game/shell/boot/SaveLoaderThread.h"
#include "BootWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using namespace Morvik;
using MorvikTest::CBootWorld;
using CSpritePtr = CPersistentSprites::CSpritePtr;

/// A picture whose every pixel differs, so that a copy that loses or turns rows over shows it.
CSpritePtr Picture(int width, int height)
{
    std::vector<std::uint8_t> rgba;
    // The casts keep the low eight bits, so values wrap and don't overflow. Pixel 1, for example,
    // is 7, 13, 254, 255; alpha is 255 throughout.
    for (int i = 0; i < width * height; ++i)
    {
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(255 - i), 255});
    }
    return Platform::CSprite::FromPixels("avatar", width, height, rgba);
}

// Copies the bytes out, so that two sprites can be compared by content where comparing the
// pointers would compare identity.
std::vector<std::uint8_t> PixelsOf(const CSpritePtr& sprite)
{
    const auto pixels = sprite->Texture()->Pixels();
    return {pixels.begin(), pixels.end()};
}

TEST(CPersistentSpritesTest, AnAvatarSetTwiceKeepsTheLastAndComesBackFromItsRecordPixelForPixel)
{
    CPersistentSprites sprites;
    CSpritePtr held;
    EXPECT_FALSE(sprites.TryGetSprite(EPersistentSpriteType::FacebookAvatar, held));
    sprites.PreloadSprites(CSavedSprites{});
    EXPECT_TRUE(sprites.GetSavedSprites().Sprites.empty());

    // The two pictures differ in size, so the width and height in the record show which of them
    // was kept.
    sprites.SetSprite(EPersistentSpriteType::FacebookAvatar, Picture(2, 2));
    const CSpritePtr last = Picture(5, 3);
    sprites.SetSprite(EPersistentSpriteType::FacebookAvatar, last);
    ASSERT_TRUE(sprites.TryGetSprite(EPersistentSpriteType::FacebookAvatar, held));
    // The store hands back the very object it was given, not a copy.
    EXPECT_EQ(held, last);
    const CSavedSprites saved = sprites.GetSavedSprites();
    ASSERT_EQ(saved.Sprites.size(), 1u);
    EXPECT_EQ(saved.Sprites[0].TextureWidth, 5);
    EXPECT_EQ(saved.Sprites[0].TextureHeight, 3);

    CPersistentSprites restarted;
    restarted.PreloadSprites(saved);
    CSpritePtr restored;
    ASSERT_TRUE(restarted.TryGetSprite(EPersistentSpriteType::FacebookAvatar, restored));
    // The restored sprite is a new object, so its pixels are compared; width 5 and height 3 would
    // also expose swapped dimensions.
    EXPECT_EQ(PixelsOf(restored), PixelsOf(last));
    EXPECT_EQ(restarted.GetSavedSprites(), saved) << "written back as it was read";
}

TEST(CPersistentSpritesTest, ARecordThatDoesNotDecodeIsABlankPictureOfItsSizeUnlessItsSizeIsImpossible)
{
    const std::vector<std::uint8_t> damaged{1, 2, 3};
    CPersistentSprites sprites;
    sprites.PreloadSprites(CSavedSprites{{CSavedSprite{EPersistentSpriteType::FacebookAvatar, 4, 2, damaged}}});
    CSpritePtr blank;
    ASSERT_TRUE(sprites.TryGetSprite(EPersistentSpriteType::FacebookAvatar, blank));
    EXPECT_EQ(blank->Texture()->Width(), 4);
    // 4 x 2 pixels of four bytes make 32 zero bytes, so the picture is fully transparent.
    EXPECT_EQ(PixelsOf(blank), std::vector<std::uint8_t>(4 * 2 * 4, 0));

    // A zero width, a negative width, and 10,000,000,000 pixels, a count that doesn't fit in 32
    // bits. These leave no sprite at all, where a damaged record of a sensible size leaves a blank
    // one.
    for (const auto& [width, height] : {std::pair{0, 3}, std::pair{-2, 3}, std::pair{100000, 100000}})
    {
        // A store of its own for each size, so a sprite from an earlier round can't answer.
        CPersistentSprites other;
        other.PreloadSprites(CSavedSprites{{CSavedSprite{EPersistentSpriteType::FacebookAvatar, width, height, damaged}}});
        CSpritePtr none;
        EXPECT_FALSE(other.TryGetSprite(EPersistentSpriteType::FacebookAvatar, none)) << width << "x" << height;
    }
}

TEST(CPersistentSpritesTest, TheSaveFileCarriesTheAvatarIntoTheNextStart)
{
    CBootWorld boot;
    boot.World.Container.Bind<CSaveLoaderThread>().AsTransient();
    boot.Get<CPersistentSprites>().SetSprite(EPersistentSpriteType::FacebookAvatar, Picture(3, 4));
    boot.World.Start();
    boot.Get<CAutoSaver>().Tick();
    // The loader below reads the file, so the write has to be finished first.
    boot.Get<CSaveGameHandler>().WaitForWrite();

    auto load = boot.Get<CSaveLoaderThread>().Start();
    ASSERT_TRUE(boot.RunUntil([&] { return load.IsDone(); }, 1));
    const auto& result = load.Result();
    ASSERT_TRUE(result.IsSuccess());
    ASSERT_EQ(result.SavedGameData->SpritesData.Sprites.size(), 1u);
    // The picture is 3 wide and 4 high, so a record with its sides swapped would fail here.
    EXPECT_EQ(result.SavedGameData->SpritesData.Sprites[0].TextureHeight, 4);
}

} // namespace
