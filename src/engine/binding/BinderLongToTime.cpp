/*
 * Writes each bound value into the text as a time, when there is a text, and stores it either way.
 */
#include "engine/binding/BinderLongToTime.h"

#include "engine/formatting/OrvaneTimeSpanProvider.h"

namespace OrvaneEngine
{

void CBinderLongToTime::SetValue(std::int64_t value)
{
    if (auto* text = _text.Get())
    {
        text->SetTimeWithMonoSpace(value, IOrvaneTimeSpanProvider::ProviderHMSTwoDecimals());
    }
    _value = value;
}

} // namespace OrvaneEngine
