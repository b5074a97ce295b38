#pragma once

#include <chrono>
#include <cstdint>

namespace Platform
{

/// The device's wall clock in Unix time, the one source of "now" for the whole game on every thread.
/// It runs in one of two modes: real time (the system clock) or stepped time, which starts at a given instant and moves
/// only when told, so that a scripted run plays the same every time. In both modes the clock can be moved forward or back
/// by an offset, as a player does who changes the phone's time.
class CDeviceClock final
{
public:
    CDeviceClock() = delete;

    /// Now, in whole Unix milliseconds (rounded down), offset included.
    static std::int64_t UnixMs();
    /// Now, in Unix microseconds, offset included.
    static std::int64_t UnixMicros();
    /// Now, as a point of the system clock's type, offset included.
    static std::chrono::system_clock::time_point Now();

    /// Follows the system clock; the offset is kept.
    static void UseRealTime();
    /// Freezes the clock at the given Unix milliseconds and clears the offset; from then on it moves only by Advance.
    static void UseSteppedTime(std::int64_t startUnixMs);
    static bool IsStepped();

    /// Moves the clock: in stepped time the clock itself, in real time its offset.
    static void Advance(std::chrono::microseconds delta);
    /// The distance between the clock and its source (the system clock, or the stepped instant).
    static std::chrono::microseconds Offset();
    static void SetOffset(std::chrono::microseconds offset);
};

} // namespace Platform
