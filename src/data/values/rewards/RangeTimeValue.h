#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace ServerData
{

/// The unit of a time range.
enum class ETimeRange : int
{
    InMinutes = 0,
    InHours = 1,
};

ENUM_NAMES(ETimeRange, InMinutes, InHours)

/// A span of minutes or hours of a balance table, from which a random duration is drawn.
class SRangeTimeValue final
{
public:
    SRangeTimeValue(int min, int max, ETimeRange type) : _min(min), _max(max), _type(type) {}

    int Min() const { return _min; }
    int Max() const { return _max; }
    ETimeRange Type() const { return _type; }

    /// A uniform draw with Min <= x < Max (Min when they are equal), in seconds. Throws std::out_of_range
    /// for Min > Max or a unit that is neither minutes nor hours.
    std::int64_t GetRandomValueInSeconds() const;

private:
    int _min;
    int _max;
    ETimeRange _type;
};

} // namespace ServerData
