/*
 * Checks Ease(), which turns a curve and a progress into an eased value, from three sides. A table
 * pins values inside the curves, a loop over the enum checks both ends and the clamping, and the
 * last test varies the shape settings. End points alone would not tell one curve from another,
 * hence the table.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

struct SEaseCase
{
    EEase Ease;
    float T;
    float Expected;
};

} // namespace

TEST(EaseTest, KnownValues)
{
    // The in-out curves are sampled at a quarter or three quarters because symmetric ones all give
    // 0.5 in the middle, whatever their power. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625;
    // InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875.
    const SEaseCase cases[] = {
        {EEase::Linear, 0.25f, 0.25f},           {EEase::InSine, 0.5f, 0.2928932f},      {EEase::OutSine, 0.5f, 0.7071068f},
        {EEase::InOutSine, 0.25f, 0.1464466f},   {EEase::InQuad, 0.5f, 0.25f},           {EEase::OutQuad, 0.5f, 0.75f},
        {EEase::InOutQuad, 0.25f, 0.125f},       {EEase::InOutQuad, 0.75f, 0.875f},      {EEase::InCubic, 0.5f, 0.125f},
        {EEase::OutCubic, 0.5f, 0.875f},         {EEase::InOutCubic, 0.25f, 0.0625f},    {EEase::InQuart, 0.5f, 0.0625f},
        {EEase::OutQuart, 0.5f, 0.9375f},        {EEase::InOutQuart, 0.75f, 0.96875f},   {EEase::InQuint, 0.5f, 0.03125f},
        {EEase::OutQuint, 0.5f, 0.96875f},       {EEase::InOutQuint, 0.25f, 0.015625f},  {EEase::InExpo, 0.5f, 0.03125f},
        {EEase::OutExpo, 0.5f, 0.96875f},        {EEase::InOutExpo, 0.25f, 0.015625f},   {EEase::InCirc, 0.5f, 0.1339746f},
        {EEase::OutCirc, 0.5f, 0.8660254f},      {EEase::InOutCirc, 0.25f, 0.0669873f},  {EEase::InBack, 0.5f, -0.0876975f},
        {EEase::OutBack, 0.5f, 1.0876975f},      {EEase::InOutBack, 0.25f, -0.0996818f}, {EEase::InElastic, 0.5f, -0.015625f},
        {EEase::OutElastic, 0.5f, 1.015625f},    {EEase::InBounce, 0.5f, 0.234375f},     {EEase::OutBounce, 0.5f, 0.765625f},
        {EEase::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(Ease(c.Ease, c.T), c.Expected, 2e-5f) << EnumName(c.Ease) << " at " << c.T;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress)
{
    // Walking the enum's entries means a newly listed curve is checked here without an edit.
    for (const auto& entry : EnumEntries<EEase>())
    {
        EXPECT_NEAR(Ease(entry.Value, 0.0f), 0.0f, 1e-6f) << entry.Name;
        EXPECT_NEAR(Ease(entry.Value, 1.0f), 1.0f, 1e-6f) << entry.Name;
        // Exact equality: progress outside 0..1 must give the very result of the nearer end.
        EXPECT_EQ(Ease(entry.Value, -3.0f), Ease(entry.Value, 0.0f)) << entry.Name;
        EXPECT_EQ(Ease(entry.Value, 7.0f), Ease(entry.Value, 1.0f)) << entry.Name;
    }
    EXPECT_EQ(DefaultEase, EEase::OutQuad);
}

TEST(EaseTest, ShapeChangesOvershootAndSwing)
{
    EXPECT_NEAR(Ease(EEase::OutBack, 0.5f, {.Overshoot = 0.0f}), 0.875f, 1e-6f); // no overshoot: an out-cubic
    EXPECT_GT(Ease(EEase::OutElastic, 0.1f, {.Amplitude = 2.0f}), Ease(EEase::OutElastic, 0.1f));
}
