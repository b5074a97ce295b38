/*
 * Computes the current time as a source plus an offset, both held in atomics that any thread may
 * read. The source is the system clock or, once Stepped is set, SteppedMicros. The other readings
 * derive from UnixMicros, so they agree on mode and offset.
 */
#include "platform/core/DeviceClock.h"

#include <atomic>

namespace Platform
{

namespace DeviceClockDetail
{

// Plain atomics: readers on any thread see either the old or the new value, never a torn one.
std::atomic<bool> Stepped{false};
std::atomic<std::int64_t> SteppedMicros{0};
std::atomic<std::int64_t> OffsetMicros{0};

std::int64_t SystemMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Plain division rounds toward zero, which would round times before 1970 up: -1500 microseconds is
// -2 ms here, not -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace DeviceClockDetail

std::int64_t CDeviceClock::UnixMicros()
{
    using namespace DeviceClockDetail;
    std::int64_t source = Stepped.load() ? SteppedMicros.load() : SystemMicros();
    return source + OffsetMicros.load();
}

std::int64_t CDeviceClock::UnixMs()
{
    return DeviceClockDetail::FloorDiv(UnixMicros(), 1000);
}

std::chrono::system_clock::time_point CDeviceClock::Now()
{
    using namespace std::chrono;
    return system_clock::time_point(duration_cast<system_clock::duration>(microseconds(UnixMicros())));
}

void CDeviceClock::UseRealTime()
{
    DeviceClockDetail::Stepped.store(false);
}

void CDeviceClock::UseSteppedTime(std::int64_t startUnixMs)
{
    using namespace DeviceClockDetail;
    SteppedMicros.store(startUnixMs * 1000);
    OffsetMicros.store(0);
    // Set last, so a reader that sees stepped mode also finds the new start and the cleared
    // offset.
    Stepped.store(true);
}

bool CDeviceClock::IsStepped()
{
    return DeviceClockDetail::Stepped.load();
}

void CDeviceClock::Advance(std::chrono::microseconds delta)
{
    using namespace DeviceClockDetail;
    (Stepped.load() ? SteppedMicros : OffsetMicros).fetch_add(delta.count());
}

// Advance in stepped time moves the instant itself and leaves this value unchanged.
std::chrono::microseconds CDeviceClock::Offset()
{
    return std::chrono::microseconds(DeviceClockDetail::OffsetMicros.load());
}

void CDeviceClock::SetOffset(std::chrono::microseconds offset)
{
    DeviceClockDetail::OffsetMicros.store(offset.count());
}

} // namespace Platform
