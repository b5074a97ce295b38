/*
 * Fixes the edge behaviour of the CMath number helpers: halves, negatives, values that do not fit
 * an integer, limits of tolerances and wrapped ranges. Some results differ on purpose from the
 * standard library, rounding above all, where std::round(-2.5) is -3 but -2 is expected here.
 * Replacing a helper with its standard namesake can therefore break callers, and these values show
 * where.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace OrvaneEngine;

TEST(MathTest, DecimalRoundingRoundsHalfUpAndTruncatesNegatives)
{
    struct SCase
    {
        double Value;
        int Decimals;
        double Expected;
    };
    // Positive values round half up; negative ones are cut toward zero, so -1.7 gives -1. Decimals
    // shift the value first: 2.45 becomes 24.5, then 25, then 2.5, and -3.14159 becomes -314.159,
    // then -314, then -3.14. The double nearest to 1.005 lies slightly below it, so it does not
    // reach the half and gives 1.0.
    for (const SCase& c : {
             SCase{2.5, 0, 3.0},
             SCase{-2.5, 0, -2.0},
             SCase{-1.7, 0, -1.0},
             SCase{2.45, 1, 2.5},
             SCase{3.14159, 3, 3.142},
             SCase{1.005, 2, 1.0},
             SCase{0.0, 2, 0.0},
             SCase{-3.14159, 2, -3.14},
         })
    {
        EXPECT_DOUBLE_EQ(CMath::Round(c.Value, c.Decimals), c.Expected) << c.Value << " to " << c.Decimals;
    }
    EXPECT_FLOAT_EQ(CMath::Round(2.45f, 1), 2.5f);
    EXPECT_EQ(CMath::RoundToInt(2.5f), 3);
    EXPECT_EQ(CMath::RoundToInt(0.5f), 1);
    EXPECT_EQ(CMath::RoundToInt(-0.5f), 0);
    EXPECT_EQ(CMath::RoundToInt(-1.9), -1);
    // The result does not fit in 32 bits, so this needs the 64-bit form.
    EXPECT_EQ(CMath::RoundToLong(5'000'000'000.5), 5'000'000'001);
}

TEST(MathTest, ConversionsOfUnrepresentableFloatsGiveTheMinimum)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr int minInt = std::numeric_limits<int>::min();
    // Casting NaN or an out-of-range float to an integer is undefined in C++, so the helpers need
    // a defined answer. It is the minimum for both signs: even positive infinity gives the lowest
    // int.
    EXPECT_EQ(CMath::FloorToInt(inf), minInt);
    EXPECT_EQ(CMath::CeilToInt(-inf), minInt);
    EXPECT_EQ(CMath::RoundToInt(std::numeric_limits<float>::quiet_NaN()), minInt);
    EXPECT_EQ(CMath::FloorToInt(3e9), minInt);
    EXPECT_EQ(CMath::CeilToLong(1e30), std::numeric_limits<std::int64_t>::min());
    // Both ends of the int range still convert normally. Since -2147483648 is also the answer for
    // failure, a caller cannot tell the two apart by the result.
    EXPECT_EQ(CMath::FloorToInt(-2147483648.0), minInt);
    EXPECT_EQ(CMath::FloorToInt(2147483647.0), 2147483647);
    EXPECT_EQ(CMath::FloorToInt(-0.5f), -1);
    EXPECT_EQ(CMath::CeilToInt(-0.5f), 0);
    EXPECT_EQ(CMath::TruncateToInt(std::numeric_limits<float>::quiet_NaN()), minInt);
    EXPECT_EQ(CMath::TruncateToInt(3e9f), minInt);
    EXPECT_EQ(CMath::TruncateToInt(-1.7f), -1);
    EXPECT_EQ(CMath::TruncateToInt(1.7f), 1);
}

TEST(MathTest, MultiplesOfAPower)
{
    // The second argument is a step, so the results are multiples of 5 and not powers of it. 7.9
    // goes up to 10, 10.2 stays at 10, and -7 goes up to 0.
    EXPECT_EQ(CMath::FloorToPowerOf(7.9f, 5), 10);
    EXPECT_EQ(CMath::FloorToPowerOf(10.2f, 5), 10);
    EXPECT_EQ(CMath::FloorToPowerOf(-7.0f, 5), 0);
    EXPECT_EQ(CMath::GetClosestPower(12.0f, 5), 10);
    // 12.5 is exactly halfway between 10 and 15 and goes up.
    EXPECT_EQ(CMath::GetClosestPower(12.5f, 5), 15);
    EXPECT_EQ(CMath::GetClosestUpperPower(11.0f, 5), 15);
    // A value that already is a multiple stays where it is.
    EXPECT_EQ(CMath::GetClosestUpperPower(10.0f, 5), 10);
}

TEST(MathTest, TolerancesAreStrictOrInclusiveAsStated)
{
    // Approx0 is strict: a value equal to the tolerance, 1e-6 for float and 1e-8 for double, no
    // longer counts as zero.
    EXPECT_FALSE(CMath::Approx0(0.000001f));
    EXPECT_TRUE(CMath::Approx0(0.0000009f));
    EXPECT_FALSE(CMath::Approx0(1e-8));
    EXPECT_TRUE(CMath::Approx0(-9e-9));
    // With a tolerance passed in, the limit itself still counts: 1.5 - 1.0 is exactly 0.5.
    EXPECT_TRUE(CMath::Approx(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(CMath::Approx(1.0f, 1.5001f, 0.5f));
    EXPECT_TRUE(CMath::Approx1(1.0000005f));
    EXPECT_FALSE(CMath::Approx1(1.000001f));
    EXPECT_TRUE(CMath::Approx1(1.000000009));
    EXPECT_FALSE(CMath::Approx1(0.9999999));
    // A float divisor close to zero is treated as zero, so the result is 0 and not 10 million.
    EXPECT_EQ(CMath::ZeroSafeDivide(5.0f, 0.0000005f), 0.0f);
    EXPECT_EQ(CMath::ZeroSafeDivide(7, 0), 0);
    EXPECT_EQ(CMath::ZeroSafeDivide(-7, 2), -3);
    // The true quotient, 2147483648, does not fit an int, and the plain division would be
    // undefined, so it needs its own case.
    EXPECT_EQ(CMath::ZeroSafeDivide(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST(MathTest, MinMaxAbsSignAndClamp)
{
    // Zero counts as positive, so Sign never answers 0 here, not even for negative zero.
    EXPECT_EQ(CMath::Sign(0.0f), 1.0f);
    EXPECT_EQ(CMath::Sign(-0.0f), 1.0f);
    EXPECT_EQ(CMath::Sign(-3.0f), -1.0f);
    // The lowest integer has no positive counterpart and comes back unchanged, so the result of
    // Abs can be negative.
    EXPECT_EQ(CMath::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(CMath::Abs(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CMath::Abs(-4), 4);
    EXPECT_EQ(CMath::Abs(-2.5f), 2.5f);
    EXPECT_EQ(CMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(CMath::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(CMath::Clamp(2.5f, 0.0f, 1.0f), 1.0f);
    // Comparisons with NaN are false, so neither limit applies and NaN passes through.
    EXPECT_TRUE(std::isnan(CMath::Clamp01(std::numeric_limits<float>::quiet_NaN())));
    // The float forms answer with the first argument when the two are unordered.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CMath::Min(1.0f, nan), 1.0f);
    EXPECT_TRUE(std::isnan(CMath::Min(nan, 1.0f)));
    EXPECT_EQ(CMath::Max(1.0f, nan), 1.0f);
    EXPECT_EQ(CMath::Max(std::int64_t{5'000'000'000}, std::int64_t{1}), 5'000'000'000);
}

TEST(MathTest, InterpolationAndWrapping)
{
    EXPECT_EQ(CMath::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(CMath::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal ends would mean dividing by zero; the answer is 0 instead.
    EXPECT_EQ(CMath::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(CMath::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(CMath::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    // The value comes first and the range after it, unlike Lerp, where the range comes first.
    EXPECT_EQ(CMath::SmoothStep(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(CMath::SmoothStep(-3.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(CMath::Repeat(370.0f, 360.0f), 10.0f);
    // The result stays at or above 0, unlike std::fmod, which would give -10.
    EXPECT_FLOAT_EQ(CMath::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_EQ(CMath::Repeat(720.0f, 360.0f), 0.0f);
    // The value runs up to 2 and back down: 3 is one past the top, so 2 - 1 = 1, while 5 is one
    // into the next round trip.
    EXPECT_FLOAT_EQ(CMath::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(CMath::PingPong(5.0f, 2.0f), 1.0f);
    // Angles take the shorter way: from 350 to 10 is +20, so halfway is 360, and the result is not
    // wrapped to 0. The other way is -20, from 10 to 0.
    EXPECT_FLOAT_EQ(CMath::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(CMath::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_EQ(CMath::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(CMath::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The step of 3 would overshoot, so it stops at the target.
    EXPECT_EQ(CMath::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The second argument is the height reached at 0.5; the curve is 0 at both 0 and 1.
    EXPECT_EQ(CMath::ParabolaEquation(0.5f, 2.0f), 2.0f);
    EXPECT_EQ(CMath::ParabolaEquation(1.0f, 2.0f), 0.0f);
    EXPECT_EQ(CMath::ParabolaEquation(0.0f, 2.0f), 0.0f);
}
