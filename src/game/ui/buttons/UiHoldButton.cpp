/*
 * Keeps one held flag across the pointer events, so Pressed and Released alternate however many
 * fingers land, lift or leave.
 */
#include "game/ui/buttons/UiHoldButton.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/widgets/UiButton.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiHoldButton);

CUiHoldButton::CUiHoldButton() : _pressed("Pressed", *this), _released("Released", *this) {}

void CUiHoldButton::OnPointerDown(Platform::SPointerEventData&)
{
    auto* source = _interactabilitySource.Get();
    if ((source && !source->IsInteractable()) || _isHeld)
    {
        return;
    }
    _isHeld = true;
    _pressed.Invoke();
}

void CUiHoldButton::OnPointerUp(Platform::SPointerEventData&)
{
    Release();
}

void CUiHoldButton::OnPointerExit(Platform::SPointerEventData&)
{
    Release();
}

void CUiHoldButton::Release()
{
    if (!_isHeld)
    {
        return;
    }
    // Cleared before the event, so a listener that calls Release again or disables the button does
    // not fire Released twice.
    _isHeld = false;
    _released.Invoke();
}

} // namespace Morvik
