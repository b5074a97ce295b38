/*
 * Shifts an element by the insets of its chosen edges. Construct records the starting position and
 * the reference size, and ApplySafeArea builds on both, so Construct has to run first.
 */
#include "engine/safearea/UiPixelOffsetSafeArea.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasScaler.h"

namespace OrvaneEngine
{

void CUiPixelOffsetSafeArea::Construct()
{
    CUiBaseSafeArea::Construct();
    if (auto* scaler = Object().GetComponentInParent<Platform::CCanvasScaler>())
    {
        // Without a scaler above, the size stays zero and the right edge adds no shift.
        _referenceResolution = Platform::CRectTransform::Of(scaler->Object()).Rect().Size;
    }
    _defaultLocalPosition = Trans().Object().Transform().LocalPosition();
}

void CUiPixelOffsetSafeArea::ApplySafeArea(const Platform::SRect& area)
{
    CUiBaseSafeArea::ApplySafeArea(area);
    const Platform::vec2 screen = CSafeArea::ScreenSize();
    // Starting from the recorded position keeps repeated calls from adding up their offsets.
    Platform::vec3 position = _defaultLocalPosition;
    if (_left)
    {
        position.x += area.Min.x;
    }
    if (_right)
    {
        position.x -= _referenceResolution.x * (1.0f - area.Size.x / screen.x);
    }
    if (_top)
    {
        position.y -= screen.y - area.Size.y - area.Min.y;
    }
    if (_bottom)
    {
        position.y += area.Min.y;
    }
    Trans().Object().Transform().SetLocalPosition(position);
}

REGISTER_COMPONENT(CUiPixelOffsetSafeArea);

} // namespace OrvaneEngine
