/*
 * Tests the process-wide device clock in its two modes: real time, which follows the system clock
 * plus an offset, and stepped time, which starts at a given instant and moves by Advance. All the
 * clock's state is static, so the fixture resets it after each test.
 */
#include "platform/core/DeviceClock.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace std::chrono_literals;

namespace
{

/// Leaves the process-wide clock as real time with no offset, whatever a test did.
class CDeviceClockTest : public testing::Test
{
protected:
    void TearDown() override
    {
        CDeviceClock::UseRealTime();
        CDeviceClock::SetOffset(0us);
    }
};

std::int64_t SystemMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

TEST_F(CDeviceClockTest, RealTimeFollowsTheSystemClockPlusTheOffset)
{
    EXPECT_FALSE(CDeviceClock::IsStepped());
    // The two clocks are read one after the other, so a second of slack is allowed.
    EXPECT_NEAR(static_cast<double>(CDeviceClock::UnixMs()), static_cast<double>(SystemMs()), 1000.0);
    CDeviceClock::Advance(3600s);
    EXPECT_EQ(CDeviceClock::Offset(), 3600s);
    EXPECT_NEAR(static_cast<double>(CDeviceClock::UnixMs() - SystemMs()), 3'600'000.0, 1000.0);
}

TEST_F(CDeviceClockTest, SteppedTimeMovesOnlyWhenAdvancedAndKeepsFractionsOfAMillisecond)
{
    CDeviceClock::Advance(10s); // an offset from real time does not carry over into stepped time
    CDeviceClock::UseSteppedTime(1'700'000'000'000);
    EXPECT_TRUE(CDeviceClock::IsStepped());
    EXPECT_EQ(CDeviceClock::UnixMs(), 1'700'000'000'000);
    for (int frame = 0; frame < 60; ++frame)
    {
        CDeviceClock::Advance(16'667us);
    }
    // Sixty steps of 16,667 microseconds make 1,000,020, so milliseconds show exactly one second
    // more. Dropping the fraction at each step would give only 960 ms.
    EXPECT_EQ(CDeviceClock::UnixMicros(), 1'700'000'000'000'000 + 60 * 16'667);
    EXPECT_EQ(CDeviceClock::UnixMs(), 1'700'000'001'000);
    // The offset lies on top of the stepped time: the second already advanced stays, and five are
    // taken off.
    CDeviceClock::SetOffset(-5s);
    EXPECT_EQ(CDeviceClock::UnixMs(), 1'699'999'996'000);
}

TEST_F(CDeviceClockTest, MillisecondsRoundDownBeforeTheEpoch)
{
    CDeviceClock::UseSteppedTime(0);
    // Plain integer division would turn -1 / 1000 into 0; rounding down gives -1.
    CDeviceClock::Advance(-1us);
    EXPECT_EQ(CDeviceClock::UnixMs(), -1);
}

TEST_F(CDeviceClockTest, NowAsASystemClockPointIsTheSteppedInstantWithItsOffset)
{
    CDeviceClock::UseSteppedTime(1'700'000'000'000);
    CDeviceClock::SetOffset(90s);
    using namespace std::chrono;
    EXPECT_EQ(duration_cast<milliseconds>(CDeviceClock::Now().time_since_epoch()).count(), 1'700'000'090'000);
    CDeviceClock::Advance(1500us);
    EXPECT_EQ(duration_cast<microseconds>(CDeviceClock::Now().time_since_epoch()).count(), 1'700'000'090'001'500);
}
