/*
 * Turns the sizes an object's own layout elements report into the size of its rectangle, axis by
 * axis. Changing the modes resizes nothing by itself: it marks the layout, and the rebuild later
 * calls Fit.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/content/Template.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform
{

void CContentSizeFitter::SetFit(EFitMode horizontal, EFitMode vertical)
{
    _horizontalFit = horizontal;
    _verticalFit = vertical;
    SetDirty();
}

void CContentSizeFitter::Fit(int axis)
{
    EFitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis is left untouched, so its size can be set elsewhere.
    if (mode == EFitMode::Unconstrained)
    {
        return;
    }
    auto& rect = CRectTransform::Of(Object());
    float size = mode == EFitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void CContentSizeFitter::SetDirty()
{
    if (auto* rect = Object().GetComponent<CRectTransform>())
    {
        CLayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

REGISTER_COMPONENT(CContentSizeFitter);

} // namespace Platform
