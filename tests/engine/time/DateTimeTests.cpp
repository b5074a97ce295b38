/*
 * Pins down the date type's calendar arithmetic, its rounding and the limits of its range, with
 * expected dates built by DateOf.
 */
#include "engine/time/DateTime.h"

#include "DateOf.h"

#include <gtest/gtest.h>

#include <limits>

using namespace OrvaneEngine;
using TimeTests::DateOf;

TEST(DateTimeTest, DaysAndWeekdays)
{
    SDateTime date = DateOf(2024, 2, 29, 13, 45).AddMilliseconds(7'250);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.DayOfWeek(), EDayOfWeek::Thursday);
    EXPECT_EQ(date.Date(), DateOf(2024, 2, 29));
    EXPECT_EQ(date.UnixMs(), 1'709'214'307'250);
    EXPECT_EQ(date.AddDays(1).Day(), 1);
    // A default date is the first day of year 1, which falls on a Monday.
    EXPECT_EQ(SDateTime().DayOfWeek(), EDayOfWeek::Monday);
    EXPECT_EQ(SDateTime::UnixEpoch().DayOfWeek(), EDayOfWeek::Thursday);
    EXPECT_EQ(SDateTime::FromTicks(SDateTime::MaxTicks).Day(), 31);
}

TEST(DateTimeTest, UnixConversionsTruncateTowardZero)
{
    EXPECT_EQ(SDateTime::UnixEpoch().AddMilliseconds(1'704'890'096'789).UnixMs(), 1'704'890'096'789);
    EXPECT_EQ(SDateTime::UnixEpoch().AddMilliseconds(-1).UnixMs(), -1);
    // -1500 ms is -1.5 s, which becomes -1; rounding down would give -2.
    EXPECT_EQ(SDateTime::UnixEpoch().AddMilliseconds(-1500).UnixSeconds(), -1);
    EXPECT_EQ(SDateTime::UnixEpoch().AddMilliseconds(-1).Day(), 31);
}

TEST(DateTimeTest, LeavingTheYearsOneTo9999Throws)
{
    EXPECT_THROW(SDateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(SDateTime::FromTicks(SDateTime::MaxTicks).AddTicks(1), std::out_of_range);
    // So many days would overflow 64 bits when converted to a finer unit, so the range has to be
    // checked before any such product is relied on.
    EXPECT_THROW(SDateTime::UnixEpoch().AddDays(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    // Midnight of the last day is still in range, but one day more leaves it.
    EXPECT_THROW(SDateTime::FromTicks(SDateTime::MaxTicks).Date().AddDays(1), std::out_of_range);
    EXPECT_THROW(SDateTime().AddMilliseconds(-1), std::out_of_range);
}
