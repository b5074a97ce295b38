/*
 * Draws a sliced image as three quads in a row when horizontal slicing is chosen and the sprite
 * has a border; otherwise the base class fills the mesh. Positions come from the border in the
 * image's units and texture coordinates from the border in sprite pixels, so the two can scale
 * apart.
 */
#include "engine/uieffects/Image.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiMesh.h"

#include <array>

namespace OrvaneEngine
{

using namespace Platform;

void CImage::PopulateMesh(CUiMesh& mesh)
{
    const auto& sprite = ActiveSprite();
    if (Type() != EImageType::Sliced || _slicingType != ESlicingType::HorizontalSlice || !sprite || sprite->Border() == vec4(0))
    {
        CUiImage::PopulateMesh(mesh);
        return;
    }
    PopulateHorizontalSlices(mesh, *sprite);
}

void CImage::PopulateHorizontalSlices(CUiMesh& mesh, const CSprite& sprite)
{
    mesh.Clear();
    mesh.UseTexture(sprite.Texture());
    SRect rect = RectTransform().Rect();
    vec4 borderPixels = sprite.Border();
    vec4 border = borderPixels / (sprite.PixelsPerUnit() * PixelsPerUnitMultiplier());
    // Caps wider than the image shrink together; the top and bottom borders play no part.
    float caps = border.x + border.z;
    // Borders 30 and 10 on a width of 20 squeeze by 0.5 to 15 and 5, leaving the middle quad no
    // width.
    if (rect.Size.x < caps && caps != 0)
    {
        float squeeze = rect.Size.x / caps;
        border.x *= squeeze;
        border.z *= squeeze;
    }
    vec2 spritePixels = sprite.PixelRect().Size;
    // A sprite 100 pixels wide with borders 20 and 30 is cut at 0.2 and 0.7, squeezed or not.
    float innerLeft = borderPixels.x / spritePixels.x;
    float innerRight = 1 - borderPixels.z / spritePixels.x;
    float width = rect.Size.x;
    float height = rect.Size.y;
    std::array<float, 4> xs{0, border.x, width - border.z, width};
    std::array<float, 4> us{0, innerLeft, innerRight, 1};
    float grey = Greyscale() ? 1.0f : 0.0f;
    for (int quad = 0; quad < 3; ++quad)
    {
        auto corner = [&](float x, float u, float y, float v)
        {
            SUiVertex vertex;
            vertex.Position = rect.Min + vec2(x, y);
            vertex.Uv = sprite.UvAt({u, v});
            // Spans the whole image, not one quad; a rect without area gets 0 to avoid dividing by
            // zero.
            vertex.Uv1 = width > 0 && height > 0 ? vec2(x / width, y / height) : vec2(0);
            vertex.Grey = grey;
            return vertex;
        };
        auto from = static_cast<std::size_t>(quad);
        // Quads share no vertices; the triangles count on the order of these four calls.
        std::uint32_t first = mesh.AddVertex(corner(xs[from], us[from], 0, 0));
        mesh.AddVertex(corner(xs[from + 1], us[from + 1], 0, 0));
        mesh.AddVertex(corner(xs[from + 1], us[from + 1], height, 1));
        mesh.AddVertex(corner(xs[from], us[from], height, 1));
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

REGISTER_COMPONENT(CImage);

} // namespace OrvaneEngine
