/*
 * Computes easing curves, which take a start, an end and a progress meant to run from 0 to 1, and
 * return the value at that point. In curves work on the progress itself, Out curves often shift it
 * so that it ends at 0, and most InOut curves double it and change formula at the middle. The
 * bounce and elastic shapes share the helpers in EasingsDetail. GetEasingFunction and
 * GetEasingFunctionDerivative pick a curve and its D counterpart by the same Ease value. Nothing
 * here keeps state between calls.
 */
#include "engine/math/Easings.h"

#include "engine/math/Math.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine
{

namespace EasingsDetail
{

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2.0f;
// With this factor EaseInBack dips about 10% of the distance below start, near progress 0.42.
constexpr float Overshoot = 1.70158f;
// EaseInOutBack scales each half by 0.5, so it needs a larger factor, about 2.595, to keep the dip
// near 10% of the whole distance.
constexpr float InOutOvershoot = Overshoot * 1.525f;
// Equal to 2.75 squared, so the first bounce arc reaches 1 exactly at progress 1 / 2.75.
constexpr float BounceFactor = 7.5625f;
constexpr float ElasticPeriod = 0.3f;
// A quarter period of shift makes the sine -1 at w = 0, which is what lets the elastic curves meet
// their end or start value there.
constexpr float ElasticShift = ElasticPeriod / 4.0f;
constexpr float Ln2 = CEasings::NaturalLOGOf2;

float Pow2(float exponent)
{
    return std::pow(2.0f, exponent);
}

/// The bounce shape from the start: which arc the progress is on, and how far into it.
struct SBounceArc
{
    // The progress at which the arc is at its lowest.
    float Offset;
    // The curve's value at that lowest point, as a fraction of the distance.
    float Height;
};

// A progress on a border takes the following arc. Neighbouring arcs both reach 1 there, which
// keeps the curve joined: at 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
// Changing one number alone would open a gap.
SBounceArc BounceArcOf(float value)
{
    if (value < 1.0f / 2.75f)
    {
        return {0.0f, 0.0f};
    }
    if (value < 2.0f / 2.75f)
    {
        return {1.5f / 2.75f, 0.75f};
    }
    if (value < 2.5f / 2.75f)
    {
        return {2.25f / 2.75f, 0.9375f};
    }
    return {2.625f / 2.75f, 0.984375f};
}

/// The elastic wave a x 2^(10 w) x sin((w - shift) 2 pi / period) and its rate, for a decay sign of +1 (growing into
/// the end) or -1 (dying away from the start).
float ElasticWave(float amplitude, float w, float decay)
{
    return amplitude * Pow2(decay * 10.0f * w) * std::sin((w - ElasticShift) * (2.0f * Pi) / ElasticPeriod);
}

// The product rule applied to ElasticWave: the sine term comes from the changing power of two, the
// cosine term from the oscillation. Both functions must keep the same angle.
float ElasticWaveD(float amplitude, float w, float decay)
{
    float angle = (w - ElasticShift) * (2.0f * Pi) / ElasticPeriod;
    return amplitude * Pow2(decay * 10.0f * w) * (decay * 10.0f * Ln2 * std::sin(angle) + (2.0f * Pi / ElasticPeriod) * std::cos(angle));
}

} // namespace EasingsDetail

using namespace EasingsDetail;

// The progress is clamped, so the result stays between start and end; the polynomial curves below
// do not clamp and run on past them.
float CEasings::Linear(float start, float end, float value)
{
    return start + (end - start) * CMath::Clamp01(value);
}

float CEasings::Spring(float start, float end, float value)
{
    // The clamp also keeps 1 - v from going negative, for which pow with the exponent 2.2 would
    // return NaN.
    float v = CMath::Clamp01(value);
    // The sine wobble fades out as v nears 1 and the last factor falls from 2.2 to 1, so the shape
    // is 0 at v = 0 and 1 at v = 1.
    float shape = (std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * shape;
}

float CEasings::EaseInQuad(float start, float end, float value)
{
    return (end - start) * value * value + start;
}

// From 10 to 20 at progress 0.5 this gives -10 x 0.5 x (-1.5) + 10 = 17.5, already past the
// middle.
float CEasings::EaseOutQuad(float start, float end, float value)
{
    return -(end - start) * value * (value - 2.0f) + start;
}

float CEasings::EaseInOutQuad(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * u * u + start;
    }
    // Restarts u at 0 for the second half, where the formula gives half the distance, matching the
    // end of the first. At progress 0.75, u becomes 0.5 and the result is 0.875 of the way.
    u -= 1.0f;
    return -d * 0.5f * (u * (u - 2.0f) - 1.0f) + start;
}

float CEasings::EaseInCubic(float start, float end, float value)
{
    return (end - start) * value * value * value + start;
}

float CEasings::EaseOutCubic(float start, float end, float value)
{
    // w runs from -1 to 0, so the cube rises from -1 to 0 and adding 1 moves it to 0 to 1.
    float w = value - 1.0f;
    return (end - start) * (w * w * w + 1.0f) + start;
}

float CEasings::EaseInOutCubic(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * u * u * u + start;
    }
    // Here u runs from -1 to 0, so the bracket goes from 1 to 2 and the curve from the middle to
    // the end.
    u -= 2.0f;
    return d * 0.5f * (u * u * u + 2.0f) + start;
}

float CEasings::EaseInQuart(float start, float end, float value)
{
    return (end - start) * value * value * value * value + start;
}

float CEasings::EaseOutQuart(float start, float end, float value)
{
    float w = value - 1.0f;
    // A fourth power is positive for negative w, unlike the cubic and quintic, so the sign is
    // turned round: at w = -1 the bracket is 0, at w = 0 it is -1.
    return -(end - start) * (w * w * w * w - 1.0f) + start;
}

float CEasings::EaseInOutQuart(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * u * u * u * u + start;
    }
    u -= 2.0f;
    return -d * 0.5f * (u * u * u * u - 2.0f) + start;
}

float CEasings::EaseInQuint(float start, float end, float value)
{
    return (end - start) * value * value * value * value * value + start;
}

float CEasings::EaseOutQuint(float start, float end, float value)
{
    float w = value - 1.0f;
    return (end - start) * (w * w * w * w * w + 1.0f) + start;
}

float CEasings::EaseInOutQuint(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * u * u * u * u * u + start;
    }
    u -= 2.0f;
    return d * 0.5f * (u * u * u * u * u + 2.0f) + start;
}

float CEasings::EaseInSine(float start, float end, float value)
{
    float d = end - start;
    return -d * std::cos(value * HalfPi) + d + start;
}

float CEasings::EaseOutSine(float start, float end, float value)
{
    return (end - start) * std::sin(value * HalfPi) + start;
}

// The cosine falls from 1 to -1 over the whole range, so one formula covers both halves without a
// branch.
float CEasings::EaseInOutSine(float start, float end, float value)
{
    return -(end - start) * 0.5f * (std::cos(Pi * value) - 1.0f) + start;
}

float CEasings::EaseInExpo(float start, float end, float value)
{
    // No special case at 0: the curve starts 1/1024 of the way along.
    return (end - start) * Pow2(10.0f * (value - 1.0f)) + start;
}

// Falls 1/1024 of the distance short of end at progress 1, mirroring the offset at the start of
// EaseInExpo.
float CEasings::EaseOutExpo(float start, float end, float value)
{
    return (end - start) * (1.0f - Pow2(-10.0f * value)) + start;
}

float CEasings::EaseInOutExpo(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * Pow2(10.0f * (u - 1.0f)) + start;
    }
    // Both formulas give half the distance at the switch, where each power of two is 1.
    u -= 1.0f;
    return d * 0.5f * (2.0f - Pow2(-10.0f * u)) + start;
}

// Follows a quarter circle: at progress 0.6 the root is 0.8 and the result 0.2 of the way. Beyond
// 1 the root's argument is negative and the result is NaN.
float CEasings::EaseInCirc(float start, float end, float value)
{
    return -(end - start) * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float CEasings::EaseOutCirc(float start, float end, float value)
{
    float w = value - 1.0f;
    return (end - start) * std::sqrt(1.0f - w * w) + start;
}

float CEasings::EaseInOutCirc(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return -d * 0.5f * (std::sqrt(1.0f - u * u) - 1.0f) + start;
    }
    // The second quarter circle is read from its far side: progress 0.7 gives u = -0.6, a root of
    // 0.8 and 0.9 of the way.
    u -= 2.0f;
    return d * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

// Progress 0.5 lies on the second arc: w is about -0.045, so the result is 0.015625 + 0.75 =
// 0.765625 of the way. At progress 1 the last arc adds up to 1.
float CEasings::EaseOutBounce(float start, float end, float value)
{
    SBounceArc arc = BounceArcOf(value);
    float w = value - arc.Offset;
    return (end - start) * (BounceFactor * w * w + arc.Height) + start;
}

// Mirrors EaseOutBounce in both progress and value. The inner call starts from 0 so that start is
// added once; progress 0.5 gives 1 - 0.765625 = 0.234375 of the way.
float CEasings::EaseInBounce(float start, float end, float value)
{
    float d = end - start;
    return d - EaseOutBounce(0.0f, d, 1.0f - value) + start;
}

float CEasings::EaseInOutBounce(float start, float end, float value)
{
    float d = end - start;
    if (value < 0.5f)
    {
        return EaseInBounce(0.0f, d, value * 2.0f) * 0.5f + start;
    }
    // The second half plays the Out bounce over half the distance, starting from the middle that
    // the In bounce reached.
    return EaseOutBounce(0.0f, d, value * 2.0f - 1.0f) * 0.5f + d * 0.5f + start;
}

float CEasings::EaseInBack(float start, float end, float value)
{
    return (end - start) * value * value * ((Overshoot + 1.0f) * value - Overshoot) + start;
}

// The mirror of EaseInBack: it passes end by about 10% of the distance near progress 0.58 and then
// settles back.
float CEasings::EaseOutBack(float start, float end, float value)
{
    float w = value - 1.0f;
    return (end - start) * (w * w * ((Overshoot + 1.0f) * w + Overshoot) + 1.0f) + start;
}

float CEasings::EaseInOutBack(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * (u * u * ((InOutOvershoot + 1.0f) * u - InOutOvershoot)) + start;
    }
    u -= 2.0f;
    return d * 0.5f * (u * u * ((InOutOvershoot + 1.0f) * u + InOutOvershoot) + 2.0f) + start;
}

float CEasings::EaseInElastic(float start, float end, float value)
{
    float d = end - start;
    // The wave has not fully died away here; without this exit the curve would start about 0.0005
    // of the distance below start.
    if (value == 0.0f)
    {
        return start;
    }
    if (value == 1.0f)
    {
        return start + d;
    }
    return -ElasticWave(d, value - 1.0f, 1.0f) + start;
}

float CEasings::EaseOutElastic(float start, float end, float value)
{
    float d = end - start;
    if (value == 0.0f)
    {
        return start;
    }
    // As at the start of EaseInElastic, the wave still has a small remainder here, so end is
    // returned directly.
    if (value == 1.0f)
    {
        return start + d;
    }
    return ElasticWave(d, value, -1.0f) + d + start;
}

float CEasings::EaseInOutElastic(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (value == 0.0f)
    {
        return start;
    }
    if (u == 2.0f)
    {
        return start + d;
    }
    // The growing and the fading wave meet at u = 1, where both formulas give half the distance.
    if (u < 1.0f)
    {
        return -0.5f * ElasticWave(d, u - 1.0f, 1.0f) + start;
    }
    return 0.5f * ElasticWave(d, u - 1.0f, -1.0f) + d + start;
}

float CEasings::LinearD(float start, float end, float)
{
    return end - start;
}

float CEasings::SpringD(float start, float end, float value)
{
    float v = CMath::Clamp01(value);
    float angle = v * Pi * (0.2f + 2.5f * v * v * v);
    // The angle is Pi x (0.2 v + 2.5 v^4), hence the factor 10 on the cubed term.
    float angleRate = Pi * (0.2f + 10.0f * v * v * v);
    float wave = std::sin(angle) * std::pow(1.0f - v, 2.2f) + v;
    float waveRate = std::cos(angle) * angleRate * std::pow(1.0f - v, 2.2f) - 2.2f * std::sin(angle) * std::pow(1.0f - v, 1.2f) + 1.0f;
    float gain = 1.0f + 1.2f * (1.0f - v);
    // Product rule for wave x gain, where gain changes at the constant rate -1.2. At v = 1 the
    // slope is 1 - 1.2 = -0.2 times the distance, so the curve arrives from above.
    return (end - start) * (waveRate * gain - 1.2f * wave);
}

float CEasings::EaseInQuadD(float start, float end, float value)
{
    return 2.0f * (end - start) * value;
}

float CEasings::EaseOutQuadD(float start, float end, float value)
{
    return (end - start) * (2.0f - 2.0f * value);
}

float CEasings::EaseInOutQuadD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * u;
    }
    return d * (2.0f - u);
}

float CEasings::EaseInCubicD(float start, float end, float value)
{
    return 3.0f * (end - start) * value * value;
}

float CEasings::EaseOutCubicD(float start, float end, float value)
{
    float w = value - 1.0f;
    return 3.0f * (end - start) * w * w;
}

float CEasings::EaseInOutCubicD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u >= 1.0f)
    {
        u -= 2.0f;
    }
    // The even power has the same sign on both halves, so one formula serves both; the odd power
    // in EaseInOutQuartD needs a branch for its sign.
    return 1.5f * d * u * u;
}

float CEasings::EaseInQuartD(float start, float end, float value)
{
    return 4.0f * (end - start) * value * value * value;
}

float CEasings::EaseOutQuartD(float start, float end, float value)
{
    float w = value - 1.0f;
    // w is zero or negative up to progress 1, so the minus sign makes the slope point from start
    // towards end.
    return -4.0f * (end - start) * w * w * w;
}

float CEasings::EaseInOutQuartD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return 2.0f * d * u * u * u;
    }
    u -= 2.0f;
    return -2.0f * d * u * u * u;
}

float CEasings::EaseInQuintD(float start, float end, float value)
{
    return 5.0f * (end - start) * value * value * value * value;
}

float CEasings::EaseOutQuintD(float start, float end, float value)
{
    float w = value - 1.0f;
    return 5.0f * (end - start) * w * w * w * w;
}

float CEasings::EaseInOutQuintD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u >= 1.0f)
    {
        u -= 2.0f;
    }
    return 2.5f * d * u * u * u * u;
}

float CEasings::EaseInSineD(float start, float end, float value)
{
    return (end - start) * HalfPi * std::sin(HalfPi * value);
}

float CEasings::EaseOutSineD(float start, float end, float value)
{
    return (end - start) * HalfPi * std::cos(HalfPi * value);
}

float CEasings::EaseInOutSineD(float start, float end, float value)
{
    return (end - start) * HalfPi * std::sin(Pi * value);
}

float CEasings::EaseInExpoD(float start, float end, float value)
{
    // Differentiating a power of two brings out the natural logarithm of 2, and the exponent's
    // factor brings out the 10.
    return 10.0f * Ln2 * (end - start) * Pow2(10.0f * (value - 1.0f));
}

float CEasings::EaseOutExpoD(float start, float end, float value)
{
    return 10.0f * Ln2 * (end - start) * Pow2(-10.0f * value);
}

float CEasings::EaseInOutExpoD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return 5.0f * Ln2 * d * Pow2(10.0f * (u - 1.0f));
    }
    return 5.0f * Ln2 * d * Pow2(-10.0f * (u - 1.0f));
}

// The slope grows without bound towards progress 1, where the divisor is 0 and the result is not
// finite.
float CEasings::EaseInCircD(float start, float end, float value)
{
    return (end - start) * value / std::sqrt(1.0f - value * value);
}

float CEasings::EaseOutCircD(float start, float end, float value)
{
    // w is -1 at progress 0, so here the divisor vanishes at the start of the curve instead of its
    // end.
    float w = value - 1.0f;
    return -(end - start) * w / std::sqrt(1.0f - w * w);
}

float CEasings::EaseInOutCircD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * u / (2.0f * std::sqrt(1.0f - u * u));
    }
    u -= 2.0f;
    return -d * u / (2.0f * std::sqrt(1.0f - u * u));
}

// The slope jumps at each border between arcs: at 1 / 2.75 it goes from 5.5 to -2.75 times the
// distance. The arc's height is a constant and drops out.
float CEasings::EaseOutBounceD(float start, float end, float value)
{
    SBounceArc arc = BounceArcOf(value);
    return 2.0f * BounceFactor * (end - start) * (value - arc.Offset);
}

// Mirroring both progress and value changes the sign twice, so the Out slope is used unchanged.
float CEasings::EaseInBounceD(float start, float end, float value)
{
    return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}

float CEasings::EaseInOutBounceD(float start, float end, float value)
{
    float d = end - start;
    if (value < 0.5f)
    {
        return EaseInBounceD(0.0f, d, value * 2.0f) * 0.5f;
    }
    return EaseOutBounceD(0.0f, d, value * 2.0f - 1.0f) * 0.5f;
}

float CEasings::EaseInBackD(float start, float end, float value)
{
    return (end - start) * (3.0f * (Overshoot + 1.0f) * value * value - 2.0f * Overshoot * value);
}

float CEasings::EaseOutBackD(float start, float end, float value)
{
    float w = value - 1.0f;
    // The cubic and square terms of EaseOutBack differentiated by w; at progress 0 this gives
    // about 4.7 times the distance, at progress 1 it gives 0.
    return (end - start) * (3.0f * (Overshoot + 1.0f) * w * w + 2.0f * Overshoot * w);
}

float CEasings::EaseInOutBackD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return d * 0.5f * (3.0f * (InOutOvershoot + 1.0f) * u * u - 2.0f * InOutOvershoot * u);
    }
    u -= 2.0f;
    return d * 0.5f * (3.0f * (InOutOvershoot + 1.0f) * u * u + 2.0f * InOutOvershoot * u);
}

// No exits at the ends, unlike EaseInElastic: the slope there is not zero. At progress 1 the
// cosine term vanishes and about 6.93 times the distance remains.
float CEasings::EaseInElasticD(float start, float end, float value)
{
    return -ElasticWaveD(end - start, value - 1.0f, 1.0f);
}

float CEasings::EaseOutElasticD(float start, float end, float value)
{
    return ElasticWaveD(end - start, value, -1.0f);
}

float CEasings::EaseInOutElasticD(float start, float end, float value)
{
    float d = end - start;
    float u = value * 2.0f;
    if (u < 1.0f)
    {
        return -0.5f * ElasticWaveD(d, u - 1.0f, 1.0f);
    }
    return 0.5f * ElasticWaveD(d, u - 1.0f, -1.0f);
}

CEasings::Function CEasings::GetEasingFunction(Ease easingFunction)
{
    // The position in the table is the numeric value of Ease, so the order is fixed: value 0 picks
    // EaseInQuad and 21 picks Linear.
    static constexpr Function functions[] = {
        EaseInQuad,     EaseOutQuad,     EaseInOutQuad, EaseInCubic,    EaseOutCubic,  EaseInOutCubic, EaseInQuart,    EaseOutQuart,
        EaseInOutQuart, EaseInQuint,     EaseOutQuint,  EaseInOutQuint, EaseInSine,    EaseOutSine,    EaseInOutSine,  EaseInExpo,
        EaseOutExpo,    EaseInOutExpo,   EaseInCirc,    EaseOutCirc,    EaseInOutCirc, Linear,         Spring,         EaseInBounce,
        EaseOutBounce,  EaseInOutBounce, EaseInBack,    EaseOutBack,    EaseInOutBack, EaseInElastic,  EaseOutElastic, EaseInOutElastic,
    };
    // Going through an unsigned type turns a negative value into a very large index, so the single
    // upper check below rejects it too.
    auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(easingFunction));
    // A value outside the table gives nullptr, which callers must check before calling the result.
    return index < std::size(functions) ? functions[index] : nullptr;
}

CEasings::Function CEasings::GetEasingFunctionDerivative(Ease easingFunction)
{
    // Keep this in the same order as the table in GetEasingFunction; otherwise a curve would be
    // paired with another curve's D function.
    static constexpr Function derivatives[] = {
        EaseInQuadD,    EaseOutQuadD,    EaseInOutQuadD,  EaseInCubicD,      EaseOutCubicD,    EaseInOutCubicD, EaseInQuartD,
        EaseOutQuartD,  EaseInOutQuartD, EaseInQuintD,    EaseOutQuintD,     EaseInOutQuintD,  EaseInSineD,     EaseOutSineD,
        EaseInOutSineD, EaseInExpoD,     EaseOutExpoD,    EaseInOutExpoD,    EaseInCircD,      EaseOutCircD,    EaseInOutCircD,
        LinearD,        SpringD,         EaseInBounceD,   EaseOutBounceD,    EaseInOutBounceD, EaseInBackD,     EaseOutBackD,
        EaseInOutBackD, EaseInElasticD,  EaseOutElasticD, EaseInOutElasticD,
    };
    auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(easingFunction));
    return index < std::size(derivatives) ? derivatives[index] : nullptr;
}

} // namespace OrvaneEngine
