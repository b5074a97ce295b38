/*
 * Checks the easing functions, their derivatives and a curve made of points. An easing takes
 * start, end and progress and is fetched by enum value, so the loops over the enum pick up new
 * entries by themselves. Particular shapes are fixed by single values, and the derivatives are
 * compared with slopes measured on the functions. The curve test covers the ends, repeated points
 * and points out of order.
 */
#include "engine/math/Easings.h"

#include "engine/math/InterpolationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace OrvaneEngine;
using Ease = CEasings::Ease;

namespace
{

// Lists the easings whose derivative function returns half the slope per unit of v, as if the
// progress had been doubled first. An in-out easing that is not listed is compared with the full
// slope, so a new one with the halved form must be added here.
bool IsInOutByDoubleProgress(Ease ease)
{
    switch (ease)
    {
    case Ease::EaseInOutQuad:
    case Ease::EaseInOutCubic:
    case Ease::EaseInOutQuart:
    case Ease::EaseInOutQuint:
    case Ease::EaseInOutExpo:
    case Ease::EaseInOutCirc:
    case Ease::EaseInOutBounce:
    case Ease::EaseInOutBack:
    case Ease::EaseInOutElastic:
        return true;
    default:
        return false;
    }
}

} // namespace

TEST(EasingsTest, EveryFunctionRunsFromStartToEnd)
{
    for (const auto& entry : Platform::EnumEntries<Ease>())
    {
        CEasings::Function ease = CEasings::GetEasingFunction(entry.Value);
        ASSERT_NE(ease, nullptr) << entry.Name;
        // The expo forms only come close to their ends. EaseInExpo starts 1/1024 of the range too
        // high, which for 2 to 7 is about 0.005: too much for 1e-4 but within 0.01.
        float tolerance =
            entry.Value == Ease::EaseInExpo || entry.Value == Ease::EaseInOutExpo || entry.Value == Ease::EaseOutExpo ? 0.01f : 1e-4f;
        EXPECT_NEAR(ease(2.0f, 7.0f, 0.0f), 2.0f, tolerance) << entry.Name;
        EXPECT_NEAR(ease(2.0f, 7.0f, 1.0f), 7.0f, tolerance) << entry.Name;
    }
    // Values outside the enum, negative ones included, give null instead of throwing, so callers
    // must check before calling the result.
    EXPECT_EQ(CEasings::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    EXPECT_EQ(CEasings::GetEasingFunctionDerivative(static_cast<Ease>(32)), nullptr);
    EXPECT_EQ(CEasings::GetEasingFunction(static_cast<Ease>(-1)), nullptr);
}

TEST(EasingsTest, StatedShapes)
{
    EXPECT_EQ(CEasings::EaseOutBounce(0, 1, 1), 1.0f);
    // The back easings leave the range: below the start on the way in and above the end on the way
    // out.
    EXPECT_LT(CEasings::EaseInBack(0, 1, 0.5f), 0.0f);
    EXPECT_GT(CEasings::EaseOutBack(0, 1, 0.5f), 1.0f);
    // Spring and Linear clamp the progress, so 2 gives the end value. EaseInQuad does not: 10 * 2
    // * 2 = 40.
    EXPECT_EQ(CEasings::Spring(0, 1, 2), 1.0f);
    EXPECT_EQ(CEasings::Spring(0, 1, 1), 1.0f);
    EXPECT_GT(CEasings::Spring(0, 1, 0.6f), 1.0f); // overshoots before settling
    EXPECT_FLOAT_EQ(CEasings::EaseInExpo(0, 1024, 0), 1.0f);
    EXPECT_EQ(CEasings::Linear(0, 10, 2), 10.0f);
    EXPECT_EQ(CEasings::EaseInQuad(0, 10, 2), 40.0f); // unclamped forms extrapolate
    EXPECT_FLOAT_EQ(CEasings::EaseInOutQuad(0, 10, 0.5f), 5.0f);
    // At 0.5 the second bounce applies: 0.5 - 1.5 / 2.75 is about -0.0455, its square times 7.5625
    // is about 0.0156, and adding 0.75 gives about 0.7656.
    EXPECT_FLOAT_EQ(CEasings::EaseOutBounce(0, 1, 0.5f), 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f);
    EXPECT_EQ(CEasings::EaseInElastic(3, 5, 0), 3.0f);
    EXPECT_EQ(CEasings::EaseOutElastic(3, 5, 1), 5.0f);
    EXPECT_EQ(CEasings::EaseInOutElastic(3, 5, 1), 5.0f);
    // The slope of a line is end - start, 7 - 2 = 5, whatever the progress.
    EXPECT_EQ(CEasings::LinearD(2, 7, 5), 5.0f);
}

TEST(EasingsTest, DerivativesMatchTheRateOfTheirFunctions)
{
    for (const auto& entry : Platform::EnumEntries<Ease>())
    {
        CEasings::Function ease = CEasings::GetEasingFunction(entry.Value);
        CEasings::Function derivative = CEasings::GetEasingFunctionDerivative(entry.Value);
        ASSERT_NE(derivative, nullptr) << entry.Name;
        // The samples avoid 0.5, where in-out forms change from one half to the other.
        for (float v : {0.13f, 0.29f, 0.41f, 0.62f, 0.77f, 0.88f})
        {
            constexpr float h = 1e-3f;
            // Central difference around v. The easings return float, so a much smaller h would let
            // rounding dominate the difference.
            double rate = (static_cast<double>(ease(2, 7, v + h)) - ease(2, 7, v - h)) / (2.0 * h);
            if (IsInOutByDoubleProgress(entry.Value))
            {
                rate /= 2.0;
            }
            // The fixed 0.02 covers slopes near zero, the one percent covers steep ones.
            EXPECT_NEAR(derivative(2, 7, v), rate, 0.02 + 0.01 * std::abs(rate)) << entry.Name << " at " << v;
        }
    }
}

TEST(InterpolationCurveTest, LinearBetweenPointsAndFlatOutside)
{
    CInterpolationCurve curve = CInterpolationCurveBuilder().AddPoint({0, 0}).AddPoint({1, 10}).AddPoint({3, 30}).Build();
    // Between (1, 10) and (3, 30), x = 2 is halfway, so 10 + 0.5 * 20 = 20.
    EXPECT_FLOAT_EQ(curve.GetValue(2), 20.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(-1), 0.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(5), 30.0f);
    EXPECT_FLOAT_EQ(curve.GetValue(0.5f), 5.0f);
    // Normalized input is spread over the curve's X range: 0.5 of 0 to 3 is x = 1.5, which gives
    // 15. An input of 2 lies past the end and gives the last value.
    EXPECT_FLOAT_EQ(curve.GetValueNormalized(0.5f), 15.0f);
    EXPECT_FLOAT_EQ(curve.GetValueNormalized(2.0f), 30.0f);
    EXPECT_EQ(curve.GetIndexOfStartingPoint(-1), 0);
    // A point's own X belongs to the segment that starts there, not to the one that ends there.
    EXPECT_EQ(curve.GetIndexOfStartingPoint(1), 1);

    // A repeated X at the end: the later point is found first and its zero-length step counts as 0.
    CInterpolationCurve step = CInterpolationCurveBuilder().AddPoint({0, 1}).AddPoint({1, 5}).AddPoint({1, 7}).Build();
    EXPECT_FLOAT_EQ(step.GetValue(1), 7.0f);
    EXPECT_FLOAT_EQ(step.GetValue(4), 7.0f);
    EXPECT_FLOAT_EQ(step.GetValue(0.5f), 3.0f);

    // Points keep the order they were added in.
    CInterpolationCurve unsorted = CInterpolationCurveBuilder().AddPoint({2, 20}).AddPoint({1, 10}).Build();
    // At 1.5 the point (1, 10) is taken as the start, and as the last point it has nothing to
    // blend towards, so the value is 10. Points must be added in rising X to get interpolation.
    EXPECT_EQ(unsorted.GetIndexOfStartingPoint(1.5f), 1);
    EXPECT_FLOAT_EQ(unsorted.GetValue(1.5f), 10.0f);

    // A curve without points answers 0 and does not fail.
    EXPECT_EQ(CInterpolationCurve({}).GetValue(3), 0.0f);
    CInterpolationCurveBuilder builder;
    builder.AddPoint({0, 1});
    CInterpolationCurve first = builder.Build();
    builder.AddPoint({1, 2});
    EXPECT_EQ(first.Points().size(), 1u); // the curve owns a copy
}
