/*
 * Turns strings, numbers and times into text for a wrapped component. Each setter compares its
 * input with the cached STextValue, refills that cache in all its forms, and hands the text to
 * WriteText, which updates the component and then the listeners. SetActive and Clear write to the
 * component directly.
 */
#include "engine/uiwrappers/UiComponentText.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/formatting/INumberFormatter.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/uiwrappers/IUiTextChangeListener.h"

#include <cmath>
#include <limits>
#include <regex>

namespace OrvaneEngine
{

namespace
{

const std::string EmptyText;

} // namespace

void CUiComponentText::Construct()
{
    CUiComponentGraphics::Construct();
    SetValue(Component().Text());
    // Gathered after SetValue, so the text already on the component is not announced to the
    // listeners at construction.
    _changeListeners = Object().GetComponents<IUiTextChangeListener>();
}

const std::string& CUiComponentText::Text() const
{
    return _value ? _value->StringVal : EmptyText;
}

bool CUiComponentText::SetValue(const std::optional<std::string>& value)
{
    // With nothing cached, absent and empty text both count as no change; with a value cached,
    // only an equal text that is present does.
    if (_value ? _value->StringVal == value.value_or("") && value : (!value || value->empty()))
    {
        return false;
    }
    std::string text = value.value_or("");
    // A string has no numeric form here: NaN equals nothing, so a float set next is always
    // written, and the integer minimums stand for no number.
    _value = STextValue{text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<std::int64_t>::min()};
    WriteText(text);
    return true;
}

bool CUiComponentText::SetValue(int value)
{
    if (_value && _value->IntVal == value)
    {
        return false;
    }
    std::string text = std::to_string(value);
    _value = STextValue{text, value, static_cast<float>(value), value};
    WriteText(text);
    return true;
}

void CUiComponentText::SetValue(float value, const INumberFormatter* format)
{
    // Formatters are compared by address, so the same number with another formatter is built
    // again.
    if (_value && SUiCompare::IsFloatEqual(_value->FloatVal, value) && format == _currentFormat)
    {
        return;
    }
    std::string text = Platform::ToText(value);
    if (format)
    {
        text = format->Format(text);
    }
    // Out-of-range floats have no integer form; the checked casts would throw on a plain display value.
    auto asInt =
        std::isfinite(value) && std::fabs(value) < 2.1e9f ? static_cast<std::int32_t>(value) : std::numeric_limits<std::int32_t>::min();
    // Both limits lie just inside their type's range, since converting a float beyond it is
    // undefined. 3e9 keeps its long form but gets the int minimum; NaN and infinity get both
    // minimums.
    auto asLong =
        std::isfinite(value) && std::fabs(value) < 9.2e18f ? static_cast<std::int64_t>(value) : std::numeric_limits<std::int64_t>::min();
    _value = STextValue{text, asInt, value, asLong};
    _currentFormat = format;
    WriteText(text);
}

void CUiComponentText::CacheSeconds(std::string text, std::int64_t seconds)
{
    // Times are compared through LongVal, as a float holds every whole second exactly only up to
    // 16777216.
    _value = STextValue{std::move(text), static_cast<std::int32_t>(seconds), static_cast<float>(seconds), seconds};
}

bool CUiComponentText::SetTime(std::int64_t seconds, const IOrvaneTimeSpanProvider& format)
{
    if (SameSeconds(seconds))
    {
        return false;
    }
    CacheSeconds(SOrvaneTimeSpan::GetTime(seconds, format), seconds);
    WriteText(_value->StringVal);
    return true;
}

bool CUiComponentText::SetTime(const std::string& textAtStart, std::int64_t seconds, const IOrvaneTimeSpanProvider& format)
{
    if (SameSeconds(seconds))
    {
        return false;
    }
    CacheSeconds(SOrvaneTimeSpan::GetTime(seconds, format), seconds);
    WriteText(textAtStart + " " + _value->StringVal);
    return true;
}

bool CUiComponentText::SetTimeWithMonoSpace(std::int64_t seconds, const IOrvaneTimeSpanProvider& format)
{
    if (SameSeconds(seconds))
    {
        return false;
    }
    CacheSeconds(SOrvaneTimeSpan::GetTime(seconds, format), seconds);
    // A font size of 36 gives 22.32, which is rounded to 22 below.
    float width = Component().FontSize() * 0.62f;
    WriteText(WrapNumbersWithMSpace(_value->StringVal, static_cast<int>(std::nearbyint(width))));
    return true;
}

std::string CUiComponentText::WrapNumbersWithMSpace(const std::string& input, int mSpaceValue)
{
    static const std::regex digits("(\\d+)");
    // Each run is wrapped as a whole: 12:05 gets two tag pairs, and the colon keeps its natural
    // width.
    return std::regex_replace(input, digits, "<mspace=" + std::to_string(mSpaceValue) + ">$1</mspace>");
}

void CUiComponentText::Clear()
{
    if (_value)
    {
        // With the cache gone, setting the same number again writes it anew.
        _value.reset();
        Component().SetText("");
    }
}

void CUiComponentText::SetActive(bool state)
{
    if (!state)
    {
        // Only the component is emptied, so _value survives for the next SetActive(true) and the
        // listeners hear nothing.
        Component().SetText("");
    }
    else if (Component().Text() != Text())
    {
        Component().SetText(Text());
    }
}

void CUiComponentText::WriteText(const std::string& text)
{
    // Written first, so a listener that measures the component finds the new text.
    Component().SetText(text);
    for (auto* listener : _changeListeners)
    {
        listener->OnTextChanged(text);
    }
}

REGISTER_COMPONENT(CUiComponentText);

} // namespace OrvaneEngine
