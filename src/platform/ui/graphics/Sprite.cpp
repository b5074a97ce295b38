/*
 * Maps points on a sprite to coordinates on the texture that holds it, and can wrap loose pixels
 * in a texture made for one sprite. Both corners of the full rectangle go through the same point
 * conversion, so the turn from top-down rows is made in one place.
 */
#include "platform/ui/graphics/Sprite.h"

#include "platform/ui/graphics/UiTexture.h"

namespace Platform
{

CSprite::CSprite(std::string name, std::shared_ptr<CUiTexture> texture, SRect pixelRect, vec4 border, float pixelsPerUnit)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _pixelRect(pixelRect),
      _border(border),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1)
{
}

std::shared_ptr<const CSprite> CSprite::FromPixels(std::string name, int width, int height, std::span<const std::uint8_t> rgba)
{
    auto texture = std::make_shared<CUiTexture>(width, height, ETextureFormat::Rgba8);
    texture->Write(0, 0, width, height, rgba);
    SRect rect{vec2(0), vec2(static_cast<float>(width), static_cast<float>(height))};
    return std::make_shared<const CSprite>(std::move(name), std::move(texture), rect);
}

vec4 CSprite::Uv() const
{
    vec2 low = UvAt(vec2(0));
    vec2 high = UvAt(vec2(1));
    return {low, high};
}

vec2 CSprite::UvAt(vec2 fraction) const
{
    if (!_texture)
    {
        return fraction;
    }
    float width = static_cast<float>(_texture->Width());
    float height = static_cast<float>(_texture->Height());
    float x = _pixelRect.Min.x + fraction.x * _pixelRect.Size.x;
    // Rows count from the top; a sprite's fraction counts from its bottom.
    float y = _pixelRect.Min.y + (1 - fraction.y) * _pixelRect.Size.y;
    // A 20 by 10 sprite at (40, 30) on a 100 by 100 texture has its bottom edge at y = 40: v is
    // 0.4, or 0.6 when the bottom row comes first.
    float v = y / height;
    return {x / width, _texture->IsBottomRowFirst() ? 1 - v : v};
}

} // namespace Platform
