/*
 * Supplies a watched element's rectangle and passes seen and hidden reports on to optional
 * callbacks, doing nothing where none is set.
 */
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CScrollAreaRectElement);

Platform::CRectTransform* CScrollAreaRectElement::ElementRect() const
{
    // An authored rectangle wins, even if its target is gone and Get yields null.
    if (_rectTransform.IsSet())
    {
        return _rectTransform.Get();
    }
    return Object().GetComponent<Platform::CRectTransform>();
}

void CScrollAreaRectElement::OnSeen()
{
    if (_onSeenAction)
    {
        _onSeenAction();
    }
}

void CScrollAreaRectElement::OnHidden()
{
    if (_onHiddenAction)
    {
        _onHiddenAction();
    }
}

} // namespace Morvik
