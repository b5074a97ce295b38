/*
 * Turns a tier number into an anchored y for the scroll content and either sets it at once or
 * returns a tween towards it. Both ways share one calculation, stop the view's own movement first
 * and leave x alone.
 */
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"

namespace Morvik
{

REGISTER_COMPONENT(CVerticalContentScroller);

float CVerticalContentScroller::GetTargetPosition(int tier) const
{
    const float viewportHeight = _scrollRect->Viewport().Size().y;
    const float contentHeight = _scrollRect->Content().Size().y;
    // Spacing also counts before the first row. With the default sizes and a viewport of 600, tier
    // 5 starts at 560 + 50 = 610 and its target is 610 - 230 = 380; tier 1 gives 10 - 230 = -220,
    // which becomes 0.
    const float rowTop = _topOffset + _itemHeight * static_cast<float>(tier - 1) + _itemSpacing * static_cast<float>(tier);
    const float target = rowTop - (viewportHeight / 2 - _itemHeight / 2);
    if (target <= 0)
    {
        return 0;
    }
    // The list may be shorter than its viewport: the top stays the top.
    const float bottom = std::max(0.0f, contentHeight - viewportHeight);
    return std::min(target, bottom);
}

void CVerticalContentScroller::ScrollToTier(int tier)
{
    auto& content = _scrollRect->Content();
    _scrollRect->StopMovement();
    content.SetAnchoredPosition({content.AnchoredPosition().x, GetTargetPosition(tier)});
}

Platform::CTween CVerticalContentScroller::ScrollToTierAnimation(int tier, float duration)
{
    Platform::CRef<Platform::CRectTransform> content = _scrollRect->Content();
    _scrollRect->StopMovement();
    // The end value is fixed here, so a list resized during the tween is not followed.
    return Platform::TweenFloat(*this, content->AnchoredPosition().y, GetTargetPosition(tier), duration,
                                [content](float y)
                                {
                                    if (content)
                                    {
                                        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
                                    }
                                });
}

} // namespace Morvik
