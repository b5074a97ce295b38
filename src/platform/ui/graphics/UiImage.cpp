/*
 * Draws a sprite as a single quad, as a grid whose borders keep their size, or as the part of the
 * picture that a fill amount uncovers. The setters store a value and mark the mesh dirty, and the
 * base class calls PopulateMesh when the mesh is next needed. The sprite is held both by name and
 * by reference: setting the reference updates the name, and setting the name looks the reference
 * up in the atlas.
 */
#include "platform/ui/graphics/UiImage.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <numbers>

namespace Platform
{

namespace
{

// The second coordinates carry the place on the image itself, from 0 to 1, whatever part of a page
// the sprite takes up.
SUiVertex ImageVertex(vec2 position, vec2 uv, vec2 fraction, float grey)
{
    SUiVertex vertex;
    vertex.Position = position;
    vertex.Uv = uv;
    vertex.Uv1 = fraction;
    vertex.Grey = grey;
    return vertex;
}

vec2 SpriteUv(const CSprite* sprite, vec2 fraction)
{
    return sprite ? sprite->UvAt(fraction) : fraction;
}

/// The signed angle from one direction to another, measured the way the fill turns, in [0, 360).
float TurnFrom(float from, float to, bool clockwise)
{
    // From -90 to 45 the turn is 135 anticlockwise and 225 clockwise. fmod keeps the sign of its
    // input, so a negative result needs a full turn added.
    float turn = clockwise ? from - to : to - from;
    turn = std::fmod(turn, 360.0f);
    return turn < 0 ? turn + 360.0f : turn;
}

} // namespace

void CUiImage::SetSprite(std::shared_ptr<const CSprite> sprite)
{
    if (sprite == _spriteRef)
    {
        return;
    }
    _spriteRef = std::move(sprite);
    _sprite = _spriteRef ? _spriteRef->Name() : std::string();
    SetVerticesDirty();
    SetLayoutDirty();
}

void CUiImage::SetSpriteName(std::string name)
{
    // There is no test for an unchanged name: setting it again repeats the lookup, and so picks up
    // a sprite that has since replaced the old one in the atlas.
    _sprite = std::move(name);
    ResolveSprite();
    SetVerticesDirty();
    SetLayoutDirty();
}

void CUiImage::SetOverrideSprite(std::shared_ptr<const CSprite> sprite)
{
    if (sprite != _override)
    {
        _override = std::move(sprite);
        SetVerticesDirty();
    }
}

void CUiImage::SetType(EImageType type)
{
    if (type != _type)
    {
        _type = type;
        SetVerticesDirty();
    }
}

void CUiImage::SetFillAmount(float amount)
{
    // Clamped before the comparison, so asking for 1.3 on a full image rebuilds nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != _fillAmount)
    {
        _fillAmount = amount;
        SetVerticesDirty();
    }
}

void CUiImage::SetFillMethod(EFillMethod method)
{
    _fillMethod = method;
    SetVerticesDirty();
}

void CUiImage::SetFillOrigin(EFillOrigin origin)
{
    _fillOrigin = origin;
    SetVerticesDirty();
}

void CUiImage::SetPreserveAspect(bool preserve)
{
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void CUiImage::SetGreyscale(bool greyscale)
{
    if (greyscale != _greyscale)
    {
        _greyscale = greyscale;
        SetVerticesDirty();
    }
}

void CUiImage::SetNativeSize()
{
    if (const auto& sprite = ActiveSprite())
    {
        auto& rect = RectTransform();
        rect.SetAnchorMax(rect.AnchorMin());
        rect.SetSizeDelta(sprite->Size() / _pixelsPerUnitMultiplier);
    }
}

// A sprite 64 pixels wide at 2 pixels per unit, with a multiplier of 2, prefers a width of 16;
// without a sprite the answer is 0.
float CUiImage::PreferredWidth() const
{
    const auto& sprite = ActiveSprite();
    return sprite ? sprite->Size().x / _pixelsPerUnitMultiplier : 0;
}

float CUiImage::PreferredHeight() const
{
    const auto& sprite = ActiveSprite();
    return sprite ? sprite->Size().y / _pixelsPerUnitMultiplier : 0;
}

void CUiImage::Awake()
{
    CUiGraphic::Awake();
    ResolveSprite();
}

void CUiImage::ResolveSprite()
{
    // Without a UI system there is no atlas to ask. The name is kept, so a later call can still
    // resolve it.
    auto* system = CUiSystem::TryCurrent();
    if (!system)
    {
        _spriteRef.reset();
        return;
    }
    // No name is not an error: the image draws plain white, which its colour then tints.
    if (_sprite.empty())
    {
        _spriteRef = system->Sprites().White();
        return;
    }
    _spriteRef = system->Sprites().Find(_sprite);
    if (!_spriteRef)
    {
        LogError("no sprite named \"{}\" for the image on {}", _sprite, Object().Name());
    }
}

void CUiImage::PopulateMesh(CUiMesh& mesh)
{
    SRect rect = RectTransform().Rect();
    const CSprite* sprite = ActiveSprite().get();
    // An image without a sprite still gets its shape, only with no texture.
    mesh.UseTexture(sprite ? sprite->Texture() : nullptr);
    switch (_type)
    {
    case EImageType::Sliced:
        // Without borders the grid would show the same picture as one quad, so the quad is used.
        if (sprite && sprite->Border() != vec4(0))
        {
            PopulateSliced(mesh, rect, *sprite);
        }
        else
        {
            PopulateSimple(mesh, rect, sprite);
        }
        break;
    case EImageType::Filled:
        PopulateFilled(mesh, rect, sprite);
        break;
    case EImageType::Simple:
        PopulateSimple(mesh, rect, sprite);
        break;
    }
}

void CUiImage::PopulateSimple(CUiMesh& mesh, const SRect& rect, const CSprite* sprite)
{
    SRect area = rect;
    // The size tests guard the divisions below; an empty sprite or rectangle is drawn unadjusted.
    if (_preserveAspect && sprite && sprite->Size().x > 0 && sprite->Size().y > 0 && rect.Size.x > 0 && rect.Size.y > 0)
    {
        float spriteAspect = sprite->Size().x / sprite->Size().y;
        float rectAspect = rect.Size.x / rect.Size.y;
        vec2 pivot = RectTransform().Pivot();
        // A 200 by 100 sprite in a 100 by 100 rectangle keeps the width and gets a height of 50.
        // The pivot shares out the spare 50: at 0.5, 25 of it lies below the picture.
        if (spriteAspect > rectAspect)
        {
            float height = rect.Size.x / spriteAspect;
            area.Min.y += (rect.Size.y - height) * pivot.y;
            area.Size.y = height;
        }
        else
        {
            float width = rect.Size.y * spriteAspect;
            area.Min.x += (rect.Size.x - width) * pivot.x;
            area.Size.x = width;
        }
    }
    float grey = _greyscale ? 1.0f : 0.0f;
    vec2 low = area.Min;
    vec2 high = area.Max();
    mesh.AddQuad(
        ImageVertex(low, SpriteUv(sprite, {0, 0}), {0, 0}, grey), ImageVertex({low.x, high.y}, SpriteUv(sprite, {0, 1}), {0, 1}, grey),
        ImageVertex(high, SpriteUv(sprite, {1, 1}), {1, 1}, grey), ImageVertex({high.x, low.y}, SpriteUv(sprite, {1, 0}), {1, 0}, grey));
}

void CUiImage::PopulateSliced(CUiMesh& mesh, const SRect& rect, const CSprite& sprite)
{
    vec4 borderPixels = sprite.Border();
    // `border` is in canvas units and places the vertices, while `borderPixels` stays in sprite
    // pixels for the texture coordinates.
    vec4 border = borderPixels / (sprite.PixelsPerUnit() * _pixelsPerUnitMultiplier);
    // A rectangle smaller than its borders squeezes them, keeping their proportions.
    float horizontal = border.x + border.z;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves the middle column
    // no width. Without this the inner edges would cross.
    if (horizontal > rect.Size.x && horizontal > 0)
    {
        float squeeze = rect.Size.x / horizontal;
        border.x *= squeeze;
        border.z *= squeeze;
    }
    float vertical = border.y + border.w;
    if (vertical > rect.Size.y && vertical > 0)
    {
        float squeeze = rect.Size.y / vertical;
        border.y *= squeeze;
        border.w *= squeeze;
    }
    vec2 spritePixels = sprite.PixelRect().Size;
    float xs[4] = {rect.Min.x, rect.Min.x + border.x, rect.Max().x - border.z, rect.Max().x};
    float ys[4] = {rect.Min.y, rect.Min.y + border.y, rect.Max().y - border.w, rect.Max().y};
    // Taken from the full borders even when the drawn ones were squeezed, so a small image shows
    // whole corners, shrunk, and not cut ones. Borders of 8 on a sprite of 32 pixels cut it at
    // 0.25 and 0.75.
    float fx[4] = {0, borderPixels.x / spritePixels.x, 1 - borderPixels.z / spritePixels.x, 1};
    float fy[4] = {0, borderPixels.y / spritePixels.y, 1 - borderPixels.w / spritePixels.y, 1};
    float grey = _greyscale ? 1.0f : 0.0f;
    // Sixteen vertices, row by row from the bottom, and nine quads over them.
    std::uint32_t first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            vec2 position{xs[column], ys[row]};
            // Measured on the rectangle and not on the sprite, so it runs evenly across the
            // stretched parts. An empty rectangle gets 0 instead of a division by zero.
            vec2 fraction = rect.Size.x > 0 && rect.Size.y > 0 ? (position - rect.Min) / rect.Size : vec2(0);
            mesh.AddVertex(ImageVertex(position, sprite.UvAt({fx[column], fy[row]}), fraction, grey));
        }
    }
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Leaves only the frame; the vertices around the hole are shared with the cells beside
            // it.
            if (row == 1 && column == 1 && !_fillCenter)
            {
                continue;
            }
            // Counted from `first`, as the mesh may hold vertices already. The cell at row 1,
            // column 2 starts at first + 6, with first + 10 above it.
            std::uint32_t bottomLeft = first + static_cast<std::uint32_t>(row * 4 + column);
            std::uint32_t topLeft = bottomLeft + 4;
            mesh.AddTriangle(bottomLeft, topLeft, topLeft + 1);
            mesh.AddTriangle(topLeft + 1, bottomLeft + 1, bottomLeft);
        }
    }
}

void CUiImage::PopulateFilled(CUiMesh& mesh, const SRect& rect, const CSprite* sprite)
{
    float amount = _fillAmount;
    if (amount <= 0)
    {
        return;
    }
    float grey = _greyscale ? 1.0f : 0.0f;
    // One fraction sets both the position and the texture coordinate, so a partial fill cuts the
    // picture off and does not squash it.
    auto vertexAt = [&](vec2 fraction) { return ImageVertex(rect.Min + fraction * rect.Size, SpriteUv(sprite, fraction), fraction, grey); };
    if (_fillMethod == EFillMethod::Horizontal || _fillMethod == EFillMethod::Vertical)
    {
        vec2 low{0, 0};
        vec2 high{1, 1};
        int axis = _fillMethod == EFillMethod::Horizontal ? 0 : 1;
        // An origin that does not belong to the axis, such as Top on a horizontal fill, counts as
        // the left or bottom end. From the right, an amount of 0.3 draws from 0.7 to 1.
        bool fromEnd = axis == 0 ? _fillOrigin == EFillOrigin::Right : _fillOrigin == EFillOrigin::Top;
        if (fromEnd)
        {
            low[axis] = 1 - amount;
        }
        else
        {
            high[axis] = amount;
        }
        mesh.AddQuad(vertexAt(low), vertexAt({low.x, high.y}), vertexAt(high), vertexAt({high.x, low.y}));
        return;
    }
    // A fan from the centre, through the rectangle's corners that the turn passes, to where the turn ends.
    float start = 0;
    // Angles are in degrees, anticlockwise from the right.
    switch (_fillOrigin)
    {
    case EFillOrigin::Bottom:
        start = -90;
        break;
    case EFillOrigin::Right:
        start = 0;
        break;
    case EFillOrigin::Top:
        start = 90;
        break;
    case EFillOrigin::Left:
        start = 180;
        break;
    }
    float sweep = 360.0f * amount;
    bool clockwise = _fillClockwise;
    // Finds where a ray from the centre leaves the unit square: the nearer of the side it meets
    // across and the one it meets up or down. At 45 degrees the reach is 0.5 / 0.707, about 0.707,
    // which lands on (1, 1). A component near zero is left out, as its side is never met.
    auto boundaryFraction = [&](float degrees)
    {
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        vec2 direction{std::cos(radians), std::sin(radians)};
        float reach = std::numeric_limits<float>::max();
        if (std::abs(direction.x) > 1e-6f)
        {
            reach = std::min(reach, 0.5f / std::abs(direction.x));
        }
        if (std::abs(direction.y) > 1e-6f)
        {
            reach = std::min(reach, 0.5f / std::abs(direction.y));
        }
        return vec2(0.5f) + direction * reach;
    };
    // Each point is kept with its turn from the start, by which the outline is put in order.
    std::vector<std::pair<float, vec2>> points;
    points.emplace_back(0.0f, boundaryFraction(start));
    for (vec2 corner : {vec2(1, 1), vec2(0, 1), vec2(0, 0), vec2(1, 0)})
    {
        // Angles are taken on the unit square, so a fill of a quarter always ends at a corner.
        float degrees = std::atan2(corner.y - 0.5f, corner.x - 0.5f) * 180.0f / std::numbers::pi_v<float>;
        float turn = TurnFrom(start, degrees, clockwise);
        // The bounds are strict because the start and end points are added on their own. Half a
        // fill anticlockwise from the bottom keeps (1, 0) at 45 and (1, 1) at 135, then ends at
        // the middle of the top at 180.
        if (turn > 0 && turn < sweep)
        {
            points.emplace_back(turn, corner);
        }
    }
    float end = clockwise ? start - sweep : start + sweep;
    points.emplace_back(sweep, boundaryFraction(end));
    // The corners were visited in a fixed order, whatever the start and direction, so they need
    // sorting before the fan can join neighbours.
    StableSort(points, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::uint32_t centre = mesh.AddVertex(vertexAt(vec2(0.5f)));
    std::uint32_t previous = mesh.AddVertex(vertexAt(points.front().second));
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        std::uint32_t next = mesh.AddVertex(vertexAt(points[i].second));
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

REGISTER_COMPONENT(CUiImage);

} // namespace Platform
