/*
 * Checks the adjustable Unix clock and its day arithmetic against a device clock held at one known
 * instant. Times are in milliseconds unless a name says seconds, and zones are offsets in
 * milliseconds added to UTC. The clock and its offset are shared by the whole process, so the
 * fixture puts both back after each test.
 */
#include "engine/time/UnixTime.h"

#include "platform/core/DeviceClock.h"
#include "engine/time/TimeConst.h"
#include "DateOf.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using TimeTests::DateOf;
using namespace std::chrono_literals;

namespace
{

constexpr std::int64_t HourMs = 3'600'000;
constexpr std::int64_t DayMs = 86'400'000;

/// Holds the device clock at a known instant and restores the clock and the offset afterwards.
class CUnixTimeTest : public testing::Test
{
protected:
    void SetUp() override { Platform::CDeviceClock::UseSteppedTime(Now); }
    void TearDown() override
    {
        Platform::CDeviceClock::UseRealTime();
        CUnixTime::SetTimeOffsetInSecs(0);
    }

    // Wednesday 2024-01-10 12:34:56.789 UTC.
    static constexpr std::int64_t Now = 1'704'890'096'789;
};

class COffsetListener final : public Platform::CLifetimeOwner
{
public:
    int Calls = 0;
};

} // namespace

TEST(TimeConstTest, UnitsAndTruncation)
{
    EXPECT_EQ(CTimeConst::Day.InMilliseconds(), 86'400'000);
    EXPECT_EQ(CTimeConst::Week.InSeconds, 604'800);
    EXPECT_EQ(CTimeConst::Hour.InMinutes(), 60);
    EXPECT_EQ(CTimeValue(90).InMinutes(), 1);
    EXPECT_EQ(CTimeValue(-90).InMinutes(), -1);
    // One second short of a full day before zero is day 0, not -1, as division drops the fraction.
    EXPECT_EQ(CTimeValue(-86'399).InDays(), 0);
}

TEST_F(CUnixTimeTest, DayIndicesAndMidnights)
{
    struct SCase
    {
        std::int64_t Time;
        std::int64_t Zone;
        std::int64_t Day;
    };
    // The last case is 23:00 UTC: one hour of zone offset carries it to 24:00 and so into day 1.
    for (const SCase& c : {SCase{0, 0, 0}, SCase{DayMs - 1, 0, 0}, SCase{DayMs, 0, 1}, SCase{0, HourMs, 0}, SCase{82'800'000, HourMs, 1}})
    {
        EXPECT_EQ(CUnixTime::GetDay(c.Time, c.Zone), c.Day) << c.Time << " " << c.Zone;
    }
    // A time exactly on midnight gives the following midnight, never itself.
    EXPECT_EQ(CUnixTime::GetNextMidnightInMs(DayMs, 0), 2 * DayMs);
    // Local midnight in UTC+1 is 23:00 UTC the day before.
    EXPECT_EQ(CUnixTime::GetNextMidnightInMs(DayMs + HourMs, HourMs), 2 * DayMs - HourMs);
}

TEST_F(CUnixTimeTest, OffsetMovesSecondsAndMillisecondsButNotTheMillisecondConversionOfADate)
{
    COffsetListener listener;
    CUnixTime::OnTimeChanged().Connect(listener, [&listener] { ++listener.Calls; });
    SDateTime date = DateOf(2024, 1, 10);
    // Both conversions are taken before the offset is set, to serve as the baseline for the
    // comparison below.
    std::int64_t plainSecs = CUnixTime::GetTimestampIsSecsFromTime(date);
    std::int64_t plainMs = CUnixTime::GetTimestampIsMsFromTime(date);
    EXPECT_EQ(CUnixTime::TimestampInSecs(), Now / 1000);
    EXPECT_EQ(CUnixTime::TimestampInMs(), Now);

    CUnixTime::SetTimeOffsetInSecs(5);
    EXPECT_EQ(CUnixTime::TimestampInSecs(), Now / 1000 + 5);
    EXPECT_EQ(CUnixTime::TimestampInMs(), Now + 5000);
    EXPECT_EQ(CUnixTime::GetTimestampIsSecsFromTime(date), plainSecs + 5);
    EXPECT_EQ(CUnixTime::GetTimestampIsMsFromTime(date), plainMs);
    EXPECT_EQ(CUnixTime::GetDateTime(), SDateTime::UnixEpoch().AddMilliseconds(Now + 5000));
    EXPECT_EQ(listener.Calls, 1);

    // Adding works on the offset already set, 5 - 5 = 0, and notifies the listener a second time.
    CUnixTime::AddTimeOffsetInSecs(-5);
    EXPECT_EQ(CUnixTime::TimeOffsetInSecs(), 0);
    EXPECT_EQ(CUnixTime::TimestampInMs(), Now);
    EXPECT_EQ(listener.Calls, 2);

    Platform::CDeviceClock::Advance(1500ms);
    EXPECT_EQ(CUnixTime::TimestampInMs(), Now + 1500);
}

TEST_F(CUnixTimeTest, NextWeekdayIsAlwaysStrictlyAfterTheUtcDate)
{
    std::int64_t wednesdayMidnight = CUnixTime::GetDay(Now, 0) * DayMs;
    ASSERT_EQ(CUnixTime::GetDate(Now, 0).DayOfWeek(), EDayOfWeek::Wednesday);
    // The given day is itself a Wednesday, so the answer is a full week on, not the same day.
    EXPECT_EQ(CUnixTime::GetNextDayInMs(Now, 0, EDayOfWeek::Wednesday), wednesdayMidnight + 7 * DayMs);
    EXPECT_EQ(CUnixTime::GetNextDayInMs(Now, 0, EDayOfWeek::Thursday), wednesdayMidnight + DayMs);
    // Tuesday is six days after Wednesday, and its midnight at UTC+2 comes two hours earlier in
    // UTC.
    EXPECT_EQ(CUnixTime::GetNextDayInMs(Now, 2 * HourMs, EDayOfWeek::Tuesday), wednesdayMidnight + 6 * DayMs - 2 * HourMs);

    // Monday 2024-01-08 23:30 UTC is already Tuesday 01:30 at UTC+2, yet the weekday is read on the UTC date:
    // the answer is the instant that local Tuesday began, before the given time.
    std::int64_t mondayLate = DateOf(2024, 1, 8, 23, 30).UnixMs();
    // Counted from the UTC Monday, Tuesday is one day on; its local midnight is 22:00 UTC on
    // Monday, 90 minutes before the time given.
    EXPECT_EQ(CUnixTime::GetNextDayInMs(mondayLate, 2 * HourMs, EDayOfWeek::Tuesday), DateOf(2024, 1, 8, 22).UnixMs());

    // The 18:00 is dropped and the result is a midnight, here on the leap day.
    SDateTime next = CUnixTime::GetNextDay(DateOf(2024, 2, 28, 18), EDayOfWeek::Thursday);
    EXPECT_EQ(next, DateOf(2024, 2, 29));
    EXPECT_EQ(CUnixTime::GetNextDay(DateOf(2024, 12, 31, 5), EDayOfWeek::Tuesday), DateOf(2025, 1, 7));
}

TEST_F(CUnixTimeTest, DatesOutsideTheCalendarRangeThrow)
{
    // About 4.6e14 ms, some 14,600 years after 1970 and so well past year 9999.
    EXPECT_THROW(CUnixTime::GetDate(std::numeric_limits<std::int64_t>::max() / 20'000, 0), std::out_of_range);
    // One millisecond before the first instant of year 1, which the next check accepts.
    EXPECT_THROW(CUnixTime::GetDate(-62'135'596'800'001, 0), std::out_of_range);
    EXPECT_EQ(CUnixTime::GetDate(-62'135'596'800'000, 0), DateOf(1, 1, 1));
    // The last day of 9999 is a Friday, so the Monday after it would fall in year 10000.
    EXPECT_THROW(CUnixTime::GetNextDay(DateOf(9999, 12, 31), EDayOfWeek::Monday), std::out_of_range);
}
