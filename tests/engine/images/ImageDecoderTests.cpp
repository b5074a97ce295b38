/*
 * Saves a small picture as a PNG in a temporary folder, reads its bytes back and decodes them, so
 * the decoder gets a really encoded file; bodies that are no picture must give a null sprite.
 */
#include "engine/images/ImageDecoder.h"

#include "platform/device/Files.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiTexture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvaneEngine;
using namespace Platform;

TEST(ImageDecoderTests, APngBodyBecomesASpriteOfItsOwnSize)
{
    // Width and height differ, so swapped sides would fail the size check.
    CImage image(3, 2, u8vec4(200, 10, 10, 255));
    const TestSupport::CTempFolder folder("image-decoder");
    image.SavePng(folder / "image.png");
    const std::string body = ReadFile(folder / "image.png").value();

    CImageDecoder decoder;
    CSpritePtr sprite = decoder.Decode(body);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelRect().Size, vec2(3, 2));
    EXPECT_EQ(sprite->Texture()->Width(), 3);
}

TEST(ImageDecoderTests, ABodyThatIsNoImageGivesNoSprite)
{
    CImageDecoder decoder;
    EXPECT_FALSE(decoder.Decode("<html>not found</html>"));
    EXPECT_FALSE(decoder.Decode(""));
}
