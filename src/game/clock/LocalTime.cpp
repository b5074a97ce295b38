/*
 * Shifts the device's Unix time by one stored zone offset, which both the current time and the
 * next midnight use, so the two can be subtracted.
 */
#include "game/clock/LocalTime.h"

#include "engine/time/UnixTime.h"

#include <ctime>

namespace Morvik
{

namespace LocalTimeDetail
{

std::int64_t DeviceTimeZoneOffsetInMs()
{
    const std::time_t now = static_cast<std::time_t>(OrvaneEngine::CUnixTime::TimestampInSecs());
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
    {
        // Without a local time the clock runs on UTC.
        return 0;
    }
    // tm_gmtoff is in seconds east of UTC: UTC+2 gives 7200, so 7,200,000 ms.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

} // namespace LocalTimeDetail

CLocalTime::CLocalTime() : _timeZoneOffsetInMs(LocalTimeDetail::DeviceTimeZoneOffsetInMs()) {}

std::int64_t CLocalTime::GetCurrent() const
{
    return OrvaneEngine::CUnixTime::TimestampInMs() + _timeZoneOffsetInMs;
}

std::int64_t CLocalTime::GetTimeToMidnight() const
{
    const std::int64_t utcMidnight =
        OrvaneEngine::CUnixTime::GetNextMidnightInMs(OrvaneEngine::CUnixTime::TimestampInMs(), _timeZoneOffsetInMs);
    return utcMidnight + _timeZoneOffsetInMs;
}

} // namespace Morvik
