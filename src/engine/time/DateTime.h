#pragma once

#include "platform/core/text/EnumNames.h"

#include <compare>
#include <cstdint>

namespace OrvaneEngine
{

enum class EDayOfWeek
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};
ENUM_NAMES(EDayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A calendar date and time of day, counted in 100-nanosecond ticks from 0001-01-01 00:00:00, for years 1 to 9999.
/// It carries no time zone: whoever makes one decides whether its wall-clock values are UTC or local.
/// Every operation that would leave the range throws std::out_of_range.
class SDateTime
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// 0001-01-01 00:00:00.
    SDateTime() = default;
    static SDateTime FromTicks(std::int64_t ticks);
    static SDateTime UnixEpoch() { return FromTicks(UnixEpochTicks); }

    std::int64_t Ticks() const { return _ticks; }
    /// Whole milliseconds since the Unix epoch, truncated toward zero.
    std::int64_t UnixMs() const { return (_ticks - UnixEpochTicks) / TicksPerMillisecond; }
    /// Whole seconds since the Unix epoch, truncated toward zero.
    std::int64_t UnixSeconds() const { return (_ticks - UnixEpochTicks) / TicksPerSecond; }

    /// The day of the month, 1 to 31.
    int Day() const;
    EDayOfWeek DayOfWeek() const;
    /// Midnight of the same day.
    SDateTime Date() const { return FromTicks(_ticks - _ticks % TicksPerDay); }

    SDateTime AddTicks(std::int64_t ticks) const;
    SDateTime AddMilliseconds(std::int64_t milliseconds) const;
    SDateTime AddDays(std::int64_t days) const;

    auto operator<=>(const SDateTime&) const = default;

private:
    explicit SDateTime(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

} // namespace OrvaneEngine
