/*
 * Turns the safe area's pixel edges into fractions of the screen and sets them as anchors, leaving
 * the sides that are switched off as they were.
 */
#include "engine/safearea/UiAnchoredSafeArea.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

void CUiAnchoredSafeArea::ApplySafeArea(const Platform::SRect& area)
{
    // Records the area, so that Refresh does not apply it again next frame.
    CUiBaseSafeArea::ApplySafeArea(area);
    const Platform::vec2 screen = CSafeArea::ScreenSize();
    Platform::vec2 anchorMin = Trans().AnchorMin();
    Platform::vec2 anchorMax = Trans().AnchorMax();
    if (_left)
    {
        anchorMin.x = area.Min.x / screen.x;
    }
    if (_right)
    {
        // An area from 40, 900 wide, on a 1000 screen gives 0.94.
        anchorMax.x = (area.Min.x + area.Size.x) / screen.x;
    }
    if (_top)
    {
        anchorMax.y = (area.Min.y + area.Size.y) / screen.y;
    }
    if (_bottom)
    {
        anchorMin.y = area.Min.y / screen.y;
    }
    Trans().SetAnchorMin(anchorMin);
    Trans().SetAnchorMax(anchorMax);
}

REGISTER_COMPONENT(CUiAnchoredSafeArea);

} // namespace OrvaneEngine
