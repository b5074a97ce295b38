/*
 * Implements the time formats that SOrvaneTimeSpan asks for the text of each part, and the shared
 * instances of them. A format steers the result through its part limits and by returning an empty
 * text, which drops a part without counting it.
 */
#include "engine/formatting/OrvaneTimeSpanProvider.h"

namespace OrvaneEngine
{

using EUnit = EOrvaneTimeSpanNumberType;

void COrvaneTimeSpanProviderBase::SetShortLabels()
{
    SetLabel(EUnit::Seconds, "s");
    SetLabel(EUnit::Minutes, "m");
    SetLabel(EUnit::Hours, "h");
    SetLabel(EUnit::Days, "d");
}

// 0 gives "00", 9 gives "09" and 12 gives "12".
std::string COrvaneTimeSpanProviderBase::Padded(int value)
{
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// The minutes arrive as the remainder within the hour, so 3665 seconds reads "1:05".
std::string COrvaneTimeSpanProviderMS::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool /*isLastPart*/) const
{
    switch (type)
    {
    case EUnit::Seconds:
        return Padded(value);
    case EUnit::Minutes:
        return std::to_string(value);
    default:
        return "";
    }
}

std::string COrvaneTimeSpanProviderHMS::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool /*isLastPart*/) const
{
    switch (type)
    {
    case EUnit::Seconds:
        return Padded(value);
    case EUnit::Minutes:
    case EUnit::Hours:
        return std::to_string(value);
    default:
        return "";
    }
}

std::string COrvaneTimeSpanProviderDHMS::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType /*type*/, bool /*isLastPart*/) const
{
    return Padded(value);
}

// The parameters come as maximum, then minimum, the reverse of the base constructor's order;
// swapping them at a call compiles silently.
COrvaneTimeSpawnProviderDefault::COrvaneTimeSpawnProviderDefault(int maxDisplayParts, int minDisplayParts)
    : COrvaneTimeSpanProviderBase(minDisplayParts, maxDisplayParts, " ")
{
    SetShortLabels();
}

std::string COrvaneTimeSpawnProviderDefault::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool /*isLastPart*/) const
{
    return std::to_string(value) + GetLabel(type);
}

COrvaneTimeSpanProviderAlwaysTwoParts::COrvaneTimeSpanProviderAlwaysTwoParts(int minDisplayParts)
    : COrvaneTimeSpanProviderBase(minDisplayParts, 2, " ")
{
    SetShortLabels();
}

// The padding needs isLastPart: 93600 seconds reads "1d 02h", and 5 seconds reads "0m 05s", its
// minutes filled in as a part that is not last.
std::string COrvaneTimeSpanProviderAlwaysTwoParts::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const
{
    return (isLastPart ? Padded(value) : std::to_string(value)) + GetLabel(type);
}

// The minimum has no effect here: the seconds text is empty, so ProcessTime returns before it
// fills up parts.
COrvaneTimeSpanProviderDHMSWithLabel::COrvaneTimeSpanProviderDHMSWithLabel(int minDisplayParts)
    : COrvaneTimeSpanProviderBase(minDisplayParts, 3, " ")
{
    SetShortLabels();
}

std::string COrvaneTimeSpanProviderDHMSWithLabel::ConvertNumberToString(int value, EOrvaneTimeSpanNumberType type, bool isLastPart) const
{
    // Seconds, trailing zeros and the part that would be third all count as last. So 93784 seconds
    // reads "1d 2h", 3600 reads "1h", and anything from 0 to 59 gives an empty text.
    return isLastPart ? std::string() : std::to_string(value) + GetLabel(type);
}

// Each instance is built at the first call and lives until the program's static objects are
// destroyed, so callers may keep the reference.
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderMSTwoDecimals()
{
    static const COrvaneTimeSpanProviderMS provider(2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderHMSZeroDecimal()
{
    static const COrvaneTimeSpanProviderHMS provider(0, 2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderHMSOneDecimal()
{
    // A minimum of 1 writes the same as 0, because the seconds are already counted when the
    // minimum is compared: 5 seconds reads "05" with either, and "0:05" with 2.
    static const COrvaneTimeSpanProviderHMS provider(1, 2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderHMSTwoDecimals()
{
    static const COrvaneTimeSpanProviderHMS provider(2, 2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderDHMSTwoDecimals()
{
    // For 93784 seconds, three parts give "01:02:03"; the format below, with two, gives "01:02".
    static const COrvaneTimeSpanProviderDHMS provider(2, 3);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderDHMSTwoPartsExactly()
{
    static const COrvaneTimeSpanProviderDHMS provider(2, 2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderDefaultTwoParts()
{
    static const COrvaneTimeSpawnProviderDefault provider(2, 2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderAlwaysTwoParts()
{
    static const COrvaneTimeSpanProviderAlwaysTwoParts provider(2);
    return provider;
}
const IOrvaneTimeSpanProvider& IOrvaneTimeSpanProvider::ProviderZeroDecimalsMax3Parts()
{
    static const COrvaneTimeSpanProviderDHMSWithLabel provider(0);
    return provider;
}

} // namespace OrvaneEngine
