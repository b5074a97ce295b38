/*
 * Raises Clicked on a pointer click, but only while the button is active, enabled and
 * interactable.
 */
#include "platform/ui/events/Button.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

void CButton::OnPointerClick(SPointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        Clicked();
    }
}

REGISTER_COMPONENT(CButton);

} // namespace Platform
