#pragma once

#include <compare>
#include <cstdint>

namespace Morvik
{

/// A point in time as milliseconds since the Unix epoch. Local times are shifted by the device's time-zone
/// offset; server times follow the server's clock.
struct STime
{
    constexpr STime() = default;
    constexpr explicit STime(std::int64_t timestampInMs) : _timestampInMs(timestampInMs) {}

    constexpr std::int64_t InMilliseconds() const { return _timestampInMs; }
    /// Whole seconds, truncated toward zero.
    constexpr std::int64_t InSeconds() const { return _timestampInMs / 1000; }

    constexpr auto operator<=>(const STime&) const = default;

private:
    std::int64_t _timestampInMs = 0;
};

} // namespace Morvik
