#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform
{
class CScrollRect;
}

namespace Morvik
{

/// Scrolls a vertical list of equal rows so that a given row (a tier, counted from 1) sits in the middle of the
/// viewport, or as near as the ends of the list allow.
class CVerticalContentScroller final : public Platform::CComponent
{
public:
    float TopOffset() const { return _topOffset; }
    void SetTopOffset(float topOffset) { _topOffset = topOffset; }

    /// The content's anchored y that centres the tier, clamped to the ends of the list.
    float GetTargetPosition(int tier) const;
    /// Jumps the content to the tier at once; x is kept.
    void ScrollToTier(int tier);
    /// A tween of the content's anchored y to the tier over the duration; the caller adds ease and delay.
    Platform::CTween ScrollToTierAnimation(int tier, float duration);

private:
    Platform::CRef<Platform::CScrollRect> _scrollRect;
    float _itemHeight = 140;
    float _itemSpacing = 10;
    float _topOffset = 0;

    AUTHORED_FIELDS(CVerticalContentScroller, _scrollRect, _itemHeight, _itemSpacing, _topOffset)
};

} // namespace Morvik
