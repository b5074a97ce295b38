/*
 * Turns the bytes of a downloaded body into a sprite in two steps, first decoding them to pixels
 * and then building the sprite from those. A CRenderError thrown by either step becomes a warning
 * and a null result.
 */
#include "engine/images/ImageDecoder.h"

#include "platform/core/Log.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/Sprite.h"

namespace OrvaneEngine
{

using namespace Platform;

CSpritePtr CImageDecoder::Decode(std::string_view body)
{
    try
    {
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        CImage image = CImage::Decode(bytes);
        auto pixels = image.Pixels();
        // The sprite takes raw bytes, so the span's length is size_bytes and not the number of
        // pixels.
        auto rgba = std::span(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes());
        return CSprite::FromPixels("downloaded", image.Width(), image.Height(), rgba);
    }
    catch (const CRenderError& error)
    {
        LogWarning("Cannot decode an image: {}", error.what());
        return nullptr;
    }
}

} // namespace OrvaneEngine
