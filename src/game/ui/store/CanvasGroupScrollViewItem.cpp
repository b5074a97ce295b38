/*
 * Toggles a scroll element by canvas group alpha alone, so the object is not deactivated when it
 * leaves sight.
 */
#include "game/ui/store/CanvasGroupScrollViewItem.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CCanvasGroupScrollViewItem);

void CCanvasGroupScrollViewItem::Awake()
{
    if (!_rectTransform)
    {
        _rectTransform = Object().GetComponent<Platform::CRectTransform>();
    }
    // An authored group wins over the one on the own object. If neither exists, OnSeen and
    // OnHidden do nothing.
    if (!_canvasGroup)
    {
        _canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    }
}

Platform::CRectTransform* CCanvasGroupScrollViewItem::ElementRect() const
{
    return _rectTransform.Get();
}

void CCanvasGroupScrollViewItem::OnSeen()
{
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(1);
    }
}

void CCanvasGroupScrollViewItem::OnHidden()
{
    if (_canvasGroup)
    {
        _canvasGroup->SetAlpha(0);
    }
}

} // namespace Morvik
