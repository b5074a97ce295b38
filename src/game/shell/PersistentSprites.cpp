/*
 * Holds pictures in two maps under the same type key, one of ready sprites and one of PNG records.
 * SetSprite fills both, and PreloadSprites decodes saved records and passes them through it, so
 * loaded pictures become part of the next save as well.
 */
#include "game/shell/PersistentSprites.h"

#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiTexture.h"

#include <cstring>
#include <exception>

namespace Morvik
{

namespace Detail
{

/// Larger sides than any avatar has; a record claiming more is damaged and is not made into a picture.
constexpr int MaxPersistentSpriteSide = 4096;

// Never lets a decoding error out, so one damaged record does not stop the others from loading. An
// undecodable 128 by 128 record gives a blank picture of that size; one claiming 5000 by 100 gives
// an empty image, which PreloadSprites skips.
Platform::CImage ImageOfSavedSprite(const CSavedSprite& record)
{
    try
    {
        return Platform::CImage::Decode(record.TextureData);
    }
    catch (const std::exception& error)
    {
        // As a texture the picture would not have loaded either: it stays blank at the record's size.
        Platform::LogWarning("The saved picture {} cannot be decoded: {}", Platform::EnumName(record.Type), error.what());
    }
    const bool sizeUsable = record.TextureWidth > 0 && record.TextureHeight > 0 && record.TextureWidth <= MaxPersistentSpriteSide &&
                            record.TextureHeight <= MaxPersistentSpriteSide;
    return sizeUsable ? Platform::CImage(record.TextureWidth, record.TextureHeight) : Platform::CImage();
}

} // namespace Detail

// The sprite must not be null and must have a texture, since both are dereferenced unchecked.
void CPersistentSprites::SetSprite(EPersistentSpriteType type, CSpritePtr sprite)
{
    const Platform::CUiTexture& texture = *sprite->Texture();
    Platform::CImage image(texture.Width(), texture.Height());
    const auto pixels = texture.Pixels();
    // The smaller of the two byte counts bounds the copy, so it neither reads past the texture's
    // pixels nor writes past the image's.
    std::memcpy(image.Pixels().data(), pixels.data(), std::min(pixels.size(), image.Pixels().size_bytes()));
    _savedSprites.Insert(type, CSavedSprite{type, texture.Width(), texture.Height(), image.EncodePng()});
    // The move comes last because the texture reference above was reached through this pointer.
    _sprites.Insert(type, std::move(sprite));
}

bool CPersistentSprites::TryGetSprite(EPersistentSpriteType type, CSpritePtr& sprite) const
{
    const CSpritePtr* held = _sprites.Find(type);
    if (!held)
    {
        // On a miss the caller's sprite is left as it was.
        return false;
    }
    sprite = *held;
    return true;
}

CSavedSprites CPersistentSprites::GetSavedSprites() const
{
    CSavedSprites saved;
    for (const auto& [type, record] : _savedSprites)
    {
        saved.Sprites.push_back(record);
    }
    return saved;
}

void CPersistentSprites::PreloadSprites(const CSavedSprites& sprites)
{
    for (const CSavedSprite& record : sprites.Sprites)
    {
        const Platform::CImage image = Detail::ImageOfSavedSprite(record);
        if (image.IsEmpty())
        {
            Platform::LogWarning("The saved picture {} has no usable size and is left out", Platform::EnumName(record.Type));
            continue;
        }
        const auto* rgba = reinterpret_cast<const std::uint8_t*>(image.Pixels().data());
        SetSprite(record.Type, Platform::CSprite::FromPixels(std::string(Platform::EnumName(record.Type)), image.Width(), image.Height(),
                                                             {rgba, image.Pixels().size_bytes()}));
    }
}

} // namespace Morvik
