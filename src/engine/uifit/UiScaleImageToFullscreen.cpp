/*
 * Covers the parent rect with the sprite at its own proportions, once from Construct and again
 * from Update when the transform's version differs from the one last recorded.
 */
#include "engine/uifit/UiScaleImageToFullscreen.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiImage.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiScaleImageToFullscreen::Construct()
{
    Refresh();
}

void CUiScaleImageToFullscreen::Refresh()
{
    auto& rect = CRectTransform::Of(Object());
    const auto& sprite = Object().RequireComponent<CUiImage>().ActiveSprite();
    auto* parent = rect.ParentRect();
    if (!sprite || !parent)
    {
        return;
    }
    vec2 outer = parent->Size();
    vec2 own = sprite->Size();
    if (own.x <= 0 || own.y <= 0 || outer.y <= 0)
    {
        return;
    }
    // In an 800 by 600 parent, a 1000 by 500 sprite takes the height and becomes 1200 by 600; a
    // 500 by 1000 one takes the width and becomes 800 by 1600.
    vec2 size = own.x / own.y < outer.x / outer.y ? vec2(outer.x, own.y * outer.x / own.x) : vec2(own.x * outer.y / own.y, outer.y);
    rect.SetSizeWithCurrentAnchors(0, size.x);
    rect.SetSizeWithCurrentAnchors(1, size.y);
    // Read after the resize, so a version change from these two writes does not set off another
    // pass in Update.
    _seenVersion = Object().Transform().Version();
}

void CUiScaleImageToFullscreen::Update()
{
    if (Object().Transform().Version() != _seenVersion)
    {
        Refresh();
        // Refresh can return before it records the version; without this line a missing sprite or
        // parent would mean a retry every frame.
        _seenVersion = Object().Transform().Version();
    }
}

REGISTER_COMPONENT(CUiScaleImageToFullscreen);

} // namespace OrvaneEngine
