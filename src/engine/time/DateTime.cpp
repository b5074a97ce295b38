#include "engine/time/DateTime.h"

#include "platform/core/Format.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace OrvaneEngine
{

namespace DateTimeDetail
{

/// Days since 0001-01-01 of 1970-01-01, for the calendar arithmetic of the standard library, which counts from 1970.
constexpr std::int64_t UnixEpochDays = SDateTime::UnixEpochTicks / SDateTime::TicksPerDay;

std::chrono::year_month_day CivilDate(std::int64_t ticks)
{
    auto days = std::chrono::days(static_cast<int>(ticks / SDateTime::TicksPerDay - UnixEpochDays));
    return std::chrono::year_month_day(std::chrono::sys_days(days));
}

std::int64_t CheckedMultiply(std::int64_t value, std::int64_t factor)
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(value, factor, &result))
    {
        throw std::out_of_range("date-time arithmetic overflows");
    }
    return result;
}

} // namespace DateTimeDetail

SDateTime SDateTime::FromTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > MaxTicks)
    {
        throw std::out_of_range(Platform::Format("ticks {0} lie outside the years 1 to 9999", ticks));
    }
    return SDateTime(ticks);
}

SDateTime SDateTime::FromDate(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    using namespace std::chrono;
    year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    {
        throw std::out_of_range(
            Platform::Format("{0}-{1}-{2} {3}:{4}:{5}.{6} is not a date-time", year, month, day, hour, minute, second, millisecond));
    }
    std::int64_t days = sys_days(date).time_since_epoch().count() + DateTimeDetail::UnixEpochDays;
    std::int64_t ms = ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return FromTicks(days * TicksPerDay + ms * TicksPerMillisecond);
}

SDateTime SDateTime::FromUnixMs(std::int64_t unixMs)
{
    return UnixEpoch().AddMilliseconds(unixMs);
}

int SDateTime::Year() const
{
    return static_cast<int>(DateTimeDetail::CivilDate(_ticks).year());
}

int SDateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(DateTimeDetail::CivilDate(_ticks).month()));
}

int SDateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(DateTimeDetail::CivilDate(_ticks).day()));
}

int SDateTime::Hour() const
{
    return static_cast<int>(_ticks % TicksPerDay / (3600 * TicksPerSecond));
}

int SDateTime::Minute() const
{
    return static_cast<int>(_ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond));
}

int SDateTime::Second() const
{
    return static_cast<int>(_ticks % (60 * TicksPerSecond) / TicksPerSecond);
}

int SDateTime::Millisecond() const
{
    return static_cast<int>(_ticks % TicksPerSecond / TicksPerMillisecond);
}

EDayOfWeek SDateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<EDayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

SDateTime SDateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(_ticks, ticks, &result))
    {
        throw std::out_of_range("date-time arithmetic overflows");
    }
    return FromTicks(result);
}

SDateTime SDateTime::AddMilliseconds(std::int64_t milliseconds) const
{
    return AddTicks(DateTimeDetail::CheckedMultiply(milliseconds, TicksPerMillisecond));
}

SDateTime SDateTime::AddDays(std::int64_t days) const
{
    return AddTicks(DateTimeDetail::CheckedMultiply(days, TicksPerDay));
}

} // namespace OrvaneEngine
