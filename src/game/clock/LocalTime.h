#pragma once

#include <cstdint>

namespace Morvik
{

/// The device's wall clock on the local scale: Unix milliseconds shifted by the device's time-zone offset.
class ILocalTime
{
public:
    virtual ~ILocalTime() = default;

    /// Now, in local Unix milliseconds.
    virtual std::int64_t GetCurrent() const = 0;
    /// The next local midnight, on the same scale as GetCurrent.
    virtual std::int64_t GetTimeToMidnight() const = 0;
    /// The device's offset from UTC, taken at start, in milliseconds.
    virtual std::int64_t TimeZoneOffsetInMs() const = 0;
};

/// The local clock over the game's device clock, so that a stepped device clock steps it too. The time-zone offset
/// is read once, at construction.
class CLocalTime final : public ILocalTime
{
public:
    /// Takes the platform's time-zone offset.
    CLocalTime();

    std::int64_t GetCurrent() const override;
    std::int64_t GetTimeToMidnight() const override;
    std::int64_t TimeZoneOffsetInMs() const override { return _timeZoneOffsetInMs; }
    /// Another zone, as a device moved across zones (and tests) would have.
    void SetTimeZoneOffsetInMs(std::int64_t offset) { _timeZoneOffsetInMs = offset; }

private:
    std::int64_t _timeZoneOffsetInMs;
};

} // namespace Morvik
