#pragma once

#include <cstdint>

namespace OrvaneEngine
{

/// A length of time in whole seconds, read in other units with integer division truncating toward zero.
struct CTimeValue
{
    std::int64_t InSeconds = 0;

    constexpr explicit CTimeValue(std::int64_t seconds) : InSeconds(seconds) {}

    constexpr std::int64_t InMilliseconds() const { return InSeconds * 1000; }
    constexpr std::int64_t InMinutes() const { return InSeconds / 60; }
    constexpr std::int64_t InHours() const { return InSeconds / 3600; }
    constexpr std::int64_t InDays() const { return InSeconds / 86400; }
};

/// The shared time units, so that code writes CTimeConst::Day.InMilliseconds() rather than a literal number.
struct CTimeConst
{
    static constexpr CTimeValue Second{1};
    static constexpr CTimeValue Minute{60};
    static constexpr CTimeValue Hour{Minute.InSeconds * 60};
    static constexpr CTimeValue Day{Hour.InSeconds * 24};
    static constexpr CTimeValue Week{Day.InSeconds * 7};
};

} // namespace OrvaneEngine
