#include "data/values/rewards/RangeTimeValue.h"

#include "platform/core/RandomSource.h"

#include <stdexcept>

namespace ServerData
{

std::int64_t SRangeTimeValue::GetRandomValueInSeconds() const
{
    static Platform::CRandomSource random("RangeTimeValue");
    constexpr std::int64_t secondsPerMinute = 60;
    constexpr std::int64_t secondsPerHour = 3600;
    // Drawn before the unit is looked at, so a bad unit still uses up a draw.
    const std::int64_t value = random.Next(_min, _max);
    switch (_type)
    {
    case ETimeRange::InMinutes:
        return value * secondsPerMinute;
    case ETimeRange::InHours:
        return value * secondsPerHour;
    }
    throw std::out_of_range("Type");
}

} // namespace ServerData
