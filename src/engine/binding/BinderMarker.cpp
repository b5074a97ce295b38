/*
 * Turns a count into the look of a badge: text first, then colour, then pulse. The text, the group
 * and the tweener are each optional, and a missing one is skipped.
 */
#include "engine/binding/BinderMarker.h"

#include <stdexcept>

namespace OrvaneEngine
{

void CBinderMarker::SetValue(int value)
{
    _value = value;
    switch (_textType)
    {
    case EMarkerTextType::ExclamationMark:
        if (auto* text = _text.Get())
        {
            text->SetValue(std::string("!"));
        }
        break;
    case EMarkerTextType::Number:
        if (auto* text = _text.Get())
        {
            // Written at 0 too; the transparent colour below is what hides it.
            text->SetValue(value);
        }
        break;
    default:
        // Thrown after the count is stored but before colour and pulse change.
        throw std::logic_error("Marker text type " + std::string(Platform::EnumName(_textType)) + " not implemented");
    }
    if (auto* group = _graphicGroup.Get())
    {
        group->SetColor(value != 0 ? Platform::SColor(1, 1, 1, 1) : Platform::SColor(0, 0, 0, 0), true);
    }
    if (auto* tweener = _pulseTweener.Get())
    {
        if (value != 0)
        {
            tweener->Enable();
        }
        else
        {
            tweener->Disable();
        }
    }
}

} // namespace OrvaneEngine
