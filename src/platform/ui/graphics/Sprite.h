#pragma once

#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <span>
#include <string>

namespace Platform
{

class CUiTexture;

/// A picture for the UI: a rectangle of a texture (usually an atlas page), with the borders that a sliced image
/// keeps unstretched. Pixel rectangles count from the texture's top left.
class CSprite final
{
public:
    CSprite(std::string name, std::shared_ptr<CUiTexture> texture, SRect pixelRect, vec4 border = vec4(0), float pixelsPerUnit = 1);
    /// A sprite on a texture of its own, from RGBA pixels (top row first): a downloaded picture.
    static std::shared_ptr<const CSprite> FromPixels(std::string name, int width, int height, std::span<const std::uint8_t> rgba);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<CUiTexture>& Texture() const { return _texture; }
    SRect PixelRect() const { return _pixelRect; }
    /// Left, bottom, right and top borders, in sprite pixels.
    vec4 Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The sprite's natural size in canvas units.
    vec2 Size() const { return _pixelRect.Size / _pixelsPerUnit; }
    /// Texture coordinates of the bottom-left (x, y) and top-right (z, w) corners.
    vec4 Uv() const;
    /// The texture coordinate of a point given as a fraction of the sprite (0, 0 bottom left).
    vec2 UvAt(vec2 fraction) const;

private:
    std::string _name;
    std::shared_ptr<CUiTexture> _texture;
    SRect _pixelRect;
    vec4 _border;
    float _pixelsPerUnit;
};

} // namespace Platform
