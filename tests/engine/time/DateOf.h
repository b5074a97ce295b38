#pragma once

#include "engine/time/DateTime.h"

#include <chrono>

namespace TimeTests
{

/// A UTC date and time of day written as a calendar reads it, for the tests' expectations.
inline OrvaneEngine::SDateTime DateOf(int year, unsigned month, unsigned day, int hour = 0, int minute = 0)
{
    const std::chrono::sys_days days{
        std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)}};
    return OrvaneEngine::SDateTime::UnixEpoch().AddDays(days.time_since_epoch().count()).AddMilliseconds((hour * 60 + minute) * 60'000);
}

} // namespace TimeTests
