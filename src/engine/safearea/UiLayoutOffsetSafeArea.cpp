#include "engine/safearea/UiLayoutOffsetSafeArea.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

#include <cmath>

namespace OrvaneEngine
{

void CUiLayoutOffsetSafeArea::Construct()
{
    CUiBaseSafeArea::Construct();
    auto& group = Object().RequireComponent<Platform::CLayoutGroup>();
    _layoutGroup = Platform::CRef<Platform::CLayoutGroup>(&group);
    _defaultPadding = group.Padding();
}

void CUiLayoutOffsetSafeArea::ApplySafeArea(const Platform::SRect& area)
{
    CUiBaseSafeArea::ApplySafeArea(area);
    const Platform::vec2 screen = CSafeArea::ScreenSize();
    // Each application starts from the authored padding, so a second change of the area replaces the first
    // insets instead of adding to them.
    Platform::SPadding padding = _defaultPadding;
    if (_left)
    {
        padding._left += std::floor(area.Min.x);
    }
    if (_right)
    {
        padding._right += std::floor(screen.x - area.Min.x - area.Size.x);
    }
    if (_top)
    {
        padding._top += std::floor(screen.y - area.Min.y - area.Size.y);
    }
    if (_bottom)
    {
        padding._bottom += std::floor(area.Min.y);
    }
    _layoutGroup->SetPadding(padding);
}

REGISTER_COMPONENT(CUiLayoutOffsetSafeArea);

} // namespace OrvaneEngine
