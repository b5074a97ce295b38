/*
 * Swaps in a horizontally centred area for the inherited refresh and anchoring to use.
 */
#include "engine/safearea/UiAnchoredSafeAreaWithConstantOffset.h"

#include "platform/content/Template.h"

#include <algorithm>

namespace OrvaneEngine
{

Platform::SRect CUiAnchoredSafeAreaWithConstantOffset::GetSafeArea() const
{
    const Platform::vec2 screen = CSafeArea::ScreenSize();
    const float horizontal = std::max(CSafeArea::Left(), CSafeArea::Right());
    const float vertical = std::max(CSafeArea::Bottom(), CSafeArea::Top());
    // With insets of 40 left, 20 right, 30 bottom and 50 top on 1000 x 2000, the area starts at
    // (40, 50) and measures 920 x 1950.
    return {Platform::vec2(horizontal, vertical), Platform::vec2(screen.x - 2.0f * horizontal, screen.y - vertical)};
}

REGISTER_COMPONENT(CUiAnchoredSafeAreaWithConstantOffset);

} // namespace OrvaneEngine
