/*
 * Checks that SaturatingAdd and ClampToInt stop at the limits of int, from both sides, and leave
 * sums that fit untouched.
 */
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Platform;

TEST(Saturating, SumsStopAtIntsEdgesInsteadOfWrapping)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct SCase
    {
        int A;
        long long B;
        int Expected;
    };
    // The second addend is wider than int: 1 + 40 * Max must end at Max, which cutting the addend
    // to int first would miss.
    const SCase cases[] = {
        {2, 3, 5},          {-2, -3, -5},   {Max, 1, Max},        {Max - 1, 1, Max},
        {Max, -1, Max - 1}, {Min, -1, Min}, {1, 40LL * Max, Max}, {0, -40LL * Max, Min},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(SaturatingAdd(item.A, item.B), item.Expected) << item.A << " + " << item.B;
    }
    EXPECT_EQ(ClampToInt(1LL << 40), Max);
    EXPECT_EQ(ClampToInt(-(1LL << 40)), Min);
}
