/*
 * Stores each bound int and writes it to the text when there is one.
 */
#include "engine/binding/BinderIntToText.h"

namespace OrvaneEngine
{

void CBinderIntToText::SetValue(int value)
{
    _value = value;
    if (auto* text = _text.Get())
    {
        text->SetValue(value);
    }
}

} // namespace OrvaneEngine
