#pragma once

#include <algorithm>
#include <limits>

namespace Platform
{

/// A wide count brought back into int, stopping at int's edges instead of wrapping: counters that grow with the
/// new-game-plus cycle, or come from a damaged record, must never turn negative.
constexpr int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// a + b, stopping at int's edges.
constexpr int SaturatingAdd(int a, long long b)
{
    return ClampToInt(static_cast<long long>(a) + b);
}

} // namespace Platform
