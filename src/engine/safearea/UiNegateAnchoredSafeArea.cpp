/*
 * Turns the safe area's insets into screen fractions and, for each chosen edge, moves that anchor
 * beyond the screen range by inset * (1 + inset). Edges not chosen keep the anchors found after
 * the base call.
 */
#include "engine/safearea/UiNegateAnchoredSafeArea.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

void CUiNegateAnchoredSafeArea::ApplySafeArea(const Platform::SRect& area)
{
    CUiBaseSafeArea::ApplySafeArea(area);
    const Platform::vec2 screen = CSafeArea::ScreenSize();
    const float left = area.Min.x / screen.x;
    const float right = (area.Min.x + area.Size.x) / screen.x;
    const float bottom = area.Min.y / screen.y;
    const float top = (area.Min.y + area.Size.y) / screen.y;
    Platform::vec2 anchorMin = Trans().AnchorMin();
    Platform::vec2 anchorMax = Trans().AnchorMax();
    if (_left)
    {
        // A left inset of 0.1 gives -0.11, and no inset gives 0.
        anchorMin.x = -left * (left + 1.0f);
    }
    if (_right)
    {
        // A right edge at 0.9 gives 1.1 * 0.1 + 1 = 1.11.
        anchorMax.x = (2.0f - right) * (1.0f - right) + 1.0f;
    }
    if (_top)
    {
        anchorMax.y = (2.0f - top) * (1.0f - top) + 1.0f;
    }
    if (_bottom)
    {
        anchorMin.y = -bottom * (bottom + 1.0f);
    }
    Trans().SetAnchorMin(anchorMin);
    Trans().SetAnchorMax(anchorMax);
}

REGISTER_COMPONENT(CUiNegateAnchoredSafeArea);

} // namespace OrvaneEngine
