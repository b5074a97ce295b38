#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;

TEST(DateTimeTest, CalendarFieldsAndWeekdays)
{
    SDateTime date = SDateTime::FromDate(2024, 2, 29, 13, 45, 7, 250);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 7);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_EQ(date.DayOfWeek(), EDayOfWeek::Thursday);
    EXPECT_EQ(date.Date(), SDateTime::FromDate(2024, 2, 29));
    EXPECT_EQ(SDateTime::FromDate(1, 1, 1).DayOfWeek(), EDayOfWeek::Monday);
    EXPECT_EQ(SDateTime::UnixEpoch().DayOfWeek(), EDayOfWeek::Thursday);
    EXPECT_EQ(SDateTime::FromDate(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), SDateTime::MaxTicks);
}

TEST(DateTimeTest, UnixConversionsTruncateTowardZero)
{
    EXPECT_EQ(SDateTime::FromUnixMs(1'704'890'096'789).UnixMs(), 1'704'890'096'789);
    EXPECT_EQ(SDateTime::FromUnixMs(-1).UnixMs(), -1);
    EXPECT_EQ(SDateTime::FromUnixMs(-1500).UnixSeconds(), -1);
    EXPECT_EQ(SDateTime::FromUnixMs(-1).Year(), 1969);
    EXPECT_EQ(SDateTime::FromUnixMs(-1).Hour(), 23);
}

TEST(DateTimeTest, InvalidDatesAndOverflowsThrow)
{
    EXPECT_THROW(SDateTime::FromDate(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(SDateTime::FromDate(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(SDateTime::FromDate(0, 1, 1), std::out_of_range);
    EXPECT_THROW(SDateTime::FromDate(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(SDateTime::FromDate(2023, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(SDateTime::UnixEpoch().AddDays(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    EXPECT_THROW(SDateTime::FromDate(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(SDateTime().AddMilliseconds(-1), std::out_of_range);
}
