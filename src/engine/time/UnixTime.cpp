/*
 * Adds a shared offset in seconds to the device clock and does day and weekday arithmetic on Unix
 * times. Changing the offset stores it first and then raises OnTimeChanged, so listeners that read
 * the clock see the new time. The day helpers work on the times passed to them and do not read the
 * offset.
 */
#include "engine/time/UnixTime.h"

#include "platform/core/DeviceClock.h"
#include "engine/time/TimeConst.h"

#include <atomic>

namespace OrvaneEngine
{

namespace UnixTimeDetail
{

// Changed on the main thread; atomic so that readers on other threads see the old or the new value, never a torn one.
std::atomic<std::int64_t> TimeOffsetInSecs{0};

} // namespace UnixTimeDetail

std::int64_t CUnixTime::TimestampInSecs()
{
    return UnixTimeDetail::TimeOffsetInSecs.load() + Platform::CDeviceClock::UnixMicros() / 1'000'000;
}

std::int64_t CUnixTime::TimestampInMs()
{
    return Platform::CDeviceClock::UnixMicros() / 1000 + UnixTimeDetail::TimeOffsetInSecs.load() * CTimeConst::Second.InMilliseconds();
}

// The zone offset is added before dividing: 23:30 UTC on 1970-01-01 is 84,600,000 ms, and one hour
// east makes it 88,200,000, which is day 1.
std::int64_t CUnixTime::GetDay(std::int64_t timestampInMs, std::int64_t timeZoneOffsetInMs)
{
    return (timestampInMs + timeZoneOffsetInMs) / CTimeConst::Day.InMilliseconds();
}

// Takes the start of the following local day and subtracts the zone offset to return to UTC. For
// 84,600,000 ms one hour east: (1 + 1) * 86,400,000 - 3,600,000 = 169,200,000, or 23:00 UTC on 2
// January.
std::int64_t CUnixTime::GetNextMidnightInMs(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs)
{
    return (GetDay(timeInMs, timeZoneOffsetInMs) + 1) * CTimeConst::Day.InMilliseconds() - timeZoneOffsetInMs;
}

SDateTime CUnixTime::GetNextDay(SDateTime date, EDayOfWeek dayOfWeek)
{
    SDateTime start = date.Date();
    // Adding 7 keeps the dividend from going negative: Wednesday to Monday is (1 - 3 + 7) % 7 = 5
    // days.
    int ahead = (static_cast<int>(dayOfWeek) - static_cast<int>(date.DayOfWeek()) + 7) % 7;
    start = start.AddDays(ahead);
    // Equal days of the month mean ahead was 0, since a step of 1 to 6 days cannot reach the same
    // number in another month. The same weekday then moves a full week on.
    if (start.Day() == date.Day())
    {
        start = start.AddDays(7);
    }
    return start;
}

std::int64_t CUnixTime::GetNextDayInMs(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs, EDayOfWeek dayOfWeek)
{
    // The calendar date is taken in UTC; the zone only moves the resulting midnight.
    return GetTimestampIsMsFromTime(GetNextDay(GetDate(timeInMs, 0), dayOfWeek)) - timeZoneOffsetInMs;
}

SDateTime CUnixTime::GetDate(std::int64_t timeInMs, std::int64_t timeZoneOffsetInMs)
{
    return EpochTime().AddMilliseconds(timeInMs).AddMilliseconds(timeZoneOffsetInMs);
}

SDateTime CUnixTime::GetDateTime()
{
    return EpochTime().AddMilliseconds(TimestampInMs());
}

std::int64_t CUnixTime::GetTimestampIsMsFromTime(SDateTime date)
{
    return date.UnixMs();
}

std::int64_t CUnixTime::GetTimestampIsSecsFromTime(SDateTime date)
{
    return UnixTimeDetail::TimeOffsetInSecs.load() + date.UnixSeconds();
}

std::int64_t CUnixTime::TimeOffsetInSecs()
{
    return UnixTimeDetail::TimeOffsetInSecs.load();
}

void CUnixTime::SetTimeOffsetInSecs(std::int64_t offset)
{
    UnixTimeDetail::TimeOffsetInSecs.store(offset);
    OnTimeChanged()();
}

void CUnixTime::AddTimeOffsetInSecs(std::int64_t offset)
{
    UnixTimeDetail::TimeOffsetInSecs.fetch_add(offset);
    OnTimeChanged()();
}

Platform::CSignal<>& CUnixTime::OnTimeChanged()
{
    // Created on first use, so subscribers need not depend on the initialization order of globals.
    static Platform::CSignal<> signal;
    return signal;
}

} // namespace OrvaneEngine
