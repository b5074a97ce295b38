/*
 * Turns a progress into an eased fraction with a single switch over the curve kinds. The progress
 * is clamped first, so the formulas can rely on 0..1. Power, bounce and elastic curves share
 * helpers, and the in-out forms squeeze an in curve and an out curve into half the range each,
 * meeting at 0.5. The functions keep no state, so the same input gives the same result.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform
{

namespace
{

constexpr float EasePi = std::numbers::pi_v<float>;

// Four parabolas, each touching 1 where it meets the next. The strength is 2.75 squared, so the
// first arc reaches 1 at t = 1/2.75. For t = 0.5 the second arc applies: t becomes about -0.045,
// and 7.5625 * t * t + 0.75 gives about 0.766.
float OutBounceCurve(float t)
{
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span)
    {
        return strength * t * t;
    }
    if (t < 2.0f / span)
    {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span)
    {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

/// The amplitude, period and phase shift of an elastic curve.
struct SElastic
{
    float Amplitude;
    float Period;
    float Shift;
};

// Picks the shift so that the sine is -1/Amplitude at u = 0, which makes the swing exactly -1
// there. The curves rely on this to start or end in the right place and to join their halves.
// Amplitude 2 with period 0.3 gives a shift of 0.3 / 12 = 0.025.
SElastic ElasticOf(const SEaseShape& shape, float defaultPeriod)
{
    SElastic elastic{shape.Amplitude, shape.Period > 0 ? shape.Period : defaultPeriod, 0};
    // asin(1 / Amplitude) exists only from 1 upwards, so smaller amplitudes are raised to 1, where
    // the shift is a quarter period.
    if (elastic.Amplitude < 1.0f)
    {
        elastic.Amplitude = 1.0f;
        elastic.Shift = elastic.Period / 4.0f;
    }
    else
    {
        elastic.Shift = elastic.Period / (2.0f * EasePi) * std::asin(1.0f / elastic.Amplitude);
    }
    return elastic;
}

/// A decaying sine: the swing at time u from the curve's turning point, growing towards it for u < 0.
float ElasticSwing(const SElastic& elastic, float u, float decay)
{
    return elastic.Amplitude * std::exp2(decay * u) * std::sin((u - elastic.Shift) * (2.0f * EasePi) / elastic.Period);
}

float Power(float t, int power)
{
    float result = 1;
    for (int i = 0; i < power; ++i)
    {
        result *= t;
    }
    return result;
}

float InPower(float t, int power)
{
    return Power(t, power);
}

float OutPower(float t, int power)
{
    return 1.0f - Power(1.0f - t, power);
}

// Both halves give 0.5 in the middle. For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t =
// 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int power)
{
    if (t < 0.5f)
    {
        return Power(2.0f, power - 1) * Power(t, power);
    }
    return 1.0f - Power(-2.0f * t + 2.0f, power) / 2.0f;
}

} // namespace

float Ease(EEase ease, float t, const SEaseShape& shape)
{
    // Written as a negation so that NaN also becomes 0.
    if (!(t > 0))
    {
        t = 0;
    }
    if (t > 1)
    {
        t = 1;
    }
    const float s = shape.Overshoot;
    switch (ease)
    {
    case EEase::Linear:
        return t;
    case EEase::InSine:
        return 1.0f - std::cos(t * EasePi / 2.0f);
    case EEase::OutSine:
        return std::sin(t * EasePi / 2.0f);
    case EEase::InOutSine:
        return -(std::cos(EasePi * t) - 1.0f) / 2.0f;
    case EEase::InQuad:
        return InPower(t, 2);
    case EEase::OutQuad:
        return OutPower(t, 2);
    case EEase::InOutQuad:
        return InOutPower(t, 2);
    case EEase::InCubic:
        return InPower(t, 3);
    case EEase::OutCubic:
        return OutPower(t, 3);
    case EEase::InOutCubic:
        return InOutPower(t, 3);
    case EEase::InQuart:
        return InPower(t, 4);
    case EEase::OutQuart:
        return OutPower(t, 4);
    case EEase::InOutQuart:
        return InOutPower(t, 4);
    case EEase::InQuint:
        return InPower(t, 5);
    case EEase::OutQuint:
        return OutPower(t, 5);
    case EEase::InOutQuint:
        return InOutPower(t, 5);
    case EEase::InExpo:
        // The formula alone would give 2^-10, about 0.001, at t = 0; the ends of the exponential
        // curves are therefore returned exactly.
        return t == 0 ? 0 : std::exp2(10.0f * t - 10.0f);
    case EEase::OutExpo:
        return t == 1 ? 1 : 1.0f - std::exp2(-10.0f * t);
    case EEase::InOutExpo:
        if (t == 0 || t == 1)
        {
            return t;
        }
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case EEase::InCirc:
        // The clamp keeps the value under the root from going negative.
        return 1.0f - std::sqrt(1.0f - t * t);
    case EEase::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case EEase::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case EEase::InBack:
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot: this is the
        // pull backwards before the move.
        return (s + 1.0f) * t * t * t - s * t * t;
    case EEase::OutBack:
    {
        float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case EEase::InOutBack:
    {
        // Each half is drawn at half height, so the overshoot is enlarged to stay visible. With
        // the default, k is about 2.59 and t = 0.25 gives about -0.1.
        float k = s * 1.525f;
        if (t < 0.5f)
        {
            float u = 2.0f * t;
            return u * u * ((k + 1.0f) * u - k) / 2.0f;
        }
        float u = 2.0f * t - 2.0f;
        return (u * u * ((k + 1.0f) * u + k) + 2.0f) / 2.0f;
    }
    case EEase::InElastic:
        // The decay leaves a small remainder at the far end, so both ends are returned exactly.
        if (t == 0 || t == 1)
        {
            return t;
        }
        return -ElasticSwing(ElasticOf(shape, 0.3f), t - 1.0f, 10.0f);
    case EEase::OutElastic:
        if (t == 0 || t == 1)
        {
            return t;
        }
        return ElasticSwing(ElasticOf(shape, 0.3f), t, -10.0f) + 1.0f;
    case EEase::InOutElastic:
    {
        if (t == 0 || t == 1)
        {
            return t;
        }
        SElastic elastic = ElasticOf(shape, 0.45f);
        // Runs from -1 to 1 with the turning point at 0, where the swing is -1 and both halves
        // give 0.5.
        float u = 2.0f * t - 1.0f;
        if (u < 0)
        {
            return -0.5f * ElasticSwing(elastic, u, 10.0f);
        }
        return 0.5f * ElasticSwing(elastic, u, -10.0f) + 1.0f;
    }
    case EEase::InBounce:
        // The out curve turned around in both time and value.
        return 1.0f - OutBounceCurve(1.0f - t);
    case EEase::OutBounce:
        return OutBounceCurve(t);
    case EEase::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounceCurve(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounceCurve(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

} // namespace Platform
