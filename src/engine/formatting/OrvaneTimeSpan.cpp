/*
 * Splits seconds into days, hours, minutes and seconds and passes them, largest first, through
 * ProcessTime, which appends what the provider returns. The static buffer and part count carry the
 * state between steps, so a provider must not call GetTime while converting.
 */
#include "engine/formatting/OrvaneTimeSpan.h"

namespace OrvaneEngine
{

std::string SOrvaneTimeSpan::GetTime(std::int64_t seconds, const IOrvaneTimeSpanProvider& formatProvider)
{
    // Truncating division, as a time span splits negative spans: every part comes out negative.
    auto days = static_cast<int>(seconds / 86400);
    auto hours = static_cast<int>(seconds / 3600 % 24);
    auto minutes = static_cast<int>(seconds / 60 % 60);
    auto secs = static_cast<int>(seconds % 60);
    Sb.clear();
    _appendedParts = 0;
    ProcessTime(days, EOrvaneTimeSpanNumberType::Days, formatProvider, days == 0 && hours == 0 && minutes == 0 && secs == 0);
    ProcessTime(hours, EOrvaneTimeSpanNumberType::Hours, formatProvider, hours == 0 && minutes == 0 && secs == 0);
    ProcessTime(minutes, EOrvaneTimeSpanNumberType::Minutes, formatProvider, minutes == 0 && secs == 0);
    ProcessTime(secs, EOrvaneTimeSpanNumberType::Seconds, formatProvider, secs == 0);
    return Sb;
}

void SOrvaneTimeSpan::ProcessTime(int value, EOrvaneTimeSpanNumberType type, const IOrvaneTimeSpanProvider& formatProvider,
                                  bool isLastZeroPart)
{
    bool isSeconds = type == EOrvaneTimeSpanNumberType::Seconds;
    // Leading zero units are skipped, but seconds are not, so a span of 0 still reaches the
    // provider.
    if (_appendedParts >= formatProvider.MaxDisplayParts() || (!isSeconds && value == 0 && _appendedParts == 0))
    {
        return;
    }
    bool isLastPart = isSeconds || _appendedParts + 1 == formatProvider.MaxDisplayParts() || isLastZeroPart;
    std::string text = formatProvider.ConvertNumberToString(value, type, isLastPart);
    if (text.empty())
    {
        // A dropped part is not counted and adds no separator; for seconds this also skips the
        // filling below.
        return;
    }
    if (_appendedParts > 0)
    {
        Sb += formatProvider.Separator();
    }
    Sb += text;
    ++_appendedParts;
    if (!isSeconds)
    {
        return;
    }
    while (_appendedParts < formatProvider.MinDisplayParts())
    {
        // With one part written the next unit is 2, Minutes: 5 seconds as "05" with a minimum of 2
        // becomes "0:05".
        auto unit = static_cast<EOrvaneTimeSpanNumberType>(_appendedParts + 1);
        Sb.insert(0, formatProvider.Separator());
        Sb.insert(0, formatProvider.ConvertNumberToString(0, unit, false));
        ++_appendedParts;
    }
}

} // namespace OrvaneEngine
