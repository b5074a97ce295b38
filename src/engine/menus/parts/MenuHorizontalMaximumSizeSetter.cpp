/*
 * Picks a width provider at injection and applies its limit at each open start, measured against
 * the parent's width at that moment.
 */
#include "engine/menus/parts/MenuHorizontalMaximumSizeSetter.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace OrvaneEngine
{

using namespace Platform;

void CMenuHorizontalMaximumSizeSetter::Inject(IMenuHorizontalMaximumSizeProvider* provider)
{
    IMenuHorizontalMaximumSizeProvider* authored = _overridMaximumSize.Value();
    _menuHorizontalMaximumSizeProvider = authored ? authored : provider;
}

void CMenuHorizontalMaximumSizeSetter::OnMenuOpenStart()
{
    auto* rectTransform = Object().GetComponent<CRectTransform>();
    CRectTransform* parentRectTransform = rectTransform ? rectTransform->ParentRect() : nullptr;
    // Without a parent rect or a provider the panel keeps its authored width.
    if (!parentRectTransform || !_menuHorizontalMaximumSizeProvider)
    {
        return;
    }
    float width = parentRectTransform->Rect().Width();
    float maximum = _menuHorizontalMaximumSizeProvider->MaximumSize();
    vec2 sizeDelta = rectTransform->SizeDelta();
    // The delta is added to the parent's width. With a maximum of 1200, a parent of 1500 gives
    // -300 and a panel of 1200; a parent of 1000 with an offset of -40 gives 960.
    sizeDelta.x = width >= maximum ? maximum - width : _menuHorizontalMaximumSizeProvider->BorderOffset();
    rectTransform->SetSizeDelta(sizeDelta);
}

REGISTER_COMPONENT(CMenuHorizontalMaximumSizeSetter);

} // namespace OrvaneEngine
