/*
 * Works out the canvas area that a mask lets through: the padding is applied in the rectangle's
 * own space, then the upright bounds of the four transformed corners are taken.
 */
#include "platform/ui/UiMask.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Platform
{

SRect CUiMask::ClipArea(const CRectTransform& rect) const
{
    SRect local = rect.Rect();
    vec2 low = local.Min + vec2(_padding.Left, _padding.Bottom);
    vec2 high = local.Max() - vec2(_padding.Right, _padding.Top);
    // Edges padded past each other meet in the middle of where they crossed, so nothing shows through.
    for (int axis = 0; axis < 2; ++axis)
    {
        if (low[axis] > high[axis])
        {
            // With an edge from 0 to 10, a low padding of 8 and a high one of 6 give 8 and 4, so
            // both become 6.
            float middle = (low[axis] + high[axis]) * 0.5f;
            low[axis] = middle;
            high[axis] = middle;
        }
    }
    const mat4& world = rect.Object().Transform().LocalToWorld();
    vec2 corners[4] = {low, {low.x, high.y}, high, {high.x, low.y}};
    // Bounds start from a real corner, because starting from zero would stretch them to the canvas
    // origin.
    vec2 min = vec2(world * vec4(corners[0], 0, 1));
    vec2 max = min;
    for (const auto& corner : corners)
    {
        vec2 point = vec2(world * vec4(corner, 0, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return SRect::FromMinMax(min, max);
}

REGISTER_COMPONENT(CUiMask);

} // namespace Platform
