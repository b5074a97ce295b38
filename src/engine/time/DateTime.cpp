/*
 * Does range-checked date arithmetic on a single tick count. Milliseconds and days are scaled to
 * ticks by CheckedMultiply, added in AddTicks and passed to FromTicks, which accepts 0 to
 * MaxTicks. Calendar fields are worked out from the ticks on each call.
 */
#include "engine/time/DateTime.h"

#include "platform/core/text/Format.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace OrvaneEngine
{

namespace DateTimeDetail
{

/// Days since 0001-01-01 of 1970-01-01, for the calendar arithmetic of the standard library, which counts from 1970.
constexpr std::int64_t UnixEpochDays = SDateTime::UnixEpochTicks / SDateTime::TicksPerDay;

// The division drops the time of day: 1970-01-01 at any hour is day 719162, less UnixEpochDays is
// 0. Ticks in range span under 3.7 million days, so the cast to int cannot overflow.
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

int SDateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(DateTimeDetail::CivilDate(_ticks).day()));
}

// Relies on EDayOfWeek counting from Sunday = 0. Day 719162 (1970-01-01) gives 719163 % 7 = 4,
// Thursday.
EDayOfWeek SDateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<EDayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

SDateTime SDateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t result = 0;
    // Signed overflow is undefined behaviour, so it must be caught before FromTicks can check the
    // range.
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
