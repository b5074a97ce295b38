#pragma once

#include <memory>
#include <string_view>

namespace Platform
{
class CSprite;
}

namespace OrvaneEngine
{

/// A picture ready to be shown. Sprites are shared by the downloader's store and every image that shows them.
using CSpritePtr = std::shared_ptr<const Platform::CSprite>;

/// Turns a downloaded body into a sprite: an encoded PNG or JPEG image loaded into an RGBA texture of the image's
/// size, without mipmaps, and a sprite of the whole texture with its pivot at the centre.
class IImageDecoder
{
public:
    virtual ~IImageDecoder() = default;
    /// The body's sprite, or null when the body is not an image that can be decoded.
    virtual CSpritePtr Decode(std::string_view body) = 0;
};

/// Decodes PNG and JPEG bodies into sprites on textures of their own.
class CImageDecoder final : public IImageDecoder
{
public:
    CSpritePtr Decode(std::string_view body) override;
};

} // namespace OrvaneEngine
