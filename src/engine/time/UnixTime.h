#pragma once

#include "platform/core/lifetime/Signal.h"
#include "engine/time/DateTime.h"

#include <cstdint>

namespace OrvaneEngine
{

/// The game's clock: the device clock in Unix seconds and milliseconds plus an adjustable offset in seconds, and the
/// calendar arithmetic on Unix millisecond times (day indices, the next local midnight, the next given weekday).
/// Offers, perks, daily rewards, countdowns and notifications read the time only through it.
/// A time-zone offset is in milliseconds and is added to a UTC time to get local wall-clock time.
class CUnixTime final
{
public:
    CUnixTime() = delete;

    static SDateTime EpochTime() { return SDateTime::UnixEpoch(); }

    /// Now in whole Unix seconds, offset included.
    static std::int64_t TimestampInSecs();
    /// Now in whole Unix milliseconds, offset included.
    static std::int64_t TimestampInMs();

    /// The index of the local calendar day since 1970-01-01 (integer division truncating toward zero).
    static std::int64_t GetDay(std::int64_t timestampInMs, std::int64_t timeZoneOffsetInMs);
    /// The Unix ms of the next local midnight; a time exactly at local midnight yields the one a day later.
    static std::int64_t GetNextMidnightInMs(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs);
    /// The Unix ms at which the next given weekday begins in the zone, one to seven days after the UTC date of the time.
    /// The weekday is decided on the UTC date, so the result can lie before the given time for zones east of UTC.
    static std::int64_t GetNextDayInMs(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs, EDayOfWeek dayOfWeek);
    /// Midnight of the next given weekday, one to seven days after the date's day.
    static SDateTime GetNextDay(SDateTime date, EDayOfWeek dayOfWeek);
    /// The wall-clock date-time of a Unix ms time shifted by the zone offset.
    static SDateTime GetDate(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs);
    /// Now, offset included, as a UTC date-time.
    static SDateTime GetDateTime();
    /// Whole ms since the epoch, truncated; the clock offset is NOT added.
    static std::int64_t GetTimestampIsMsFromTime(SDateTime date);
    /// Whole seconds since the epoch, truncated, plus the clock offset (unlike its millisecond twin).
    static std::int64_t GetTimestampIsSecsFromTime(SDateTime date);

    static std::int64_t TimeOffsetInSecs();
    static void SetTimeOffsetInSecs(std::int64_t offset);
    static void AddTimeOffsetInSecs(std::int64_t offset);

    /// Raised after every change of the offset.
    static Platform::CSignal<>& OnTimeChanged();
};

} // namespace OrvaneEngine
