/*
 * Implements the scalar functions in small layers. Conversions to an integer type end in
 * ToInteger, which checks the range before it casts, so the rounding functions differ in what they
 * do to the value beforehand. Wrapping is layered too: Repeat folds a value into one period, and
 * PingPong and LerpAngle shape its result. No state is kept between calls.
 */
#include "engine/math/Math.h"

#include <cmath>
#include <limits>

namespace OrvaneEngine
{

namespace MathDetail
{

/// Truncates toward zero; NaN, infinities and values beyond the range give the minimum, as the processors' own
/// conversion instructions do.
template <class I>
I ToInteger(double value)
{
    // Built from the minimum because that is a power of two and exact as a double, while the
    // 64-bit maximum is not.
    constexpr double limit = -static_cast<double>(std::numeric_limits<I>::min());
    // Written as a negated range test so that NaN, which fails both comparisons, also takes this
    // branch.
    if (!(value > -limit - 1.0 && value < limit))
    {
        return std::numeric_limits<I>::min();
    }
    return static_cast<I>(value);
}

} // namespace MathDetail

float CMath::Abs(float x)
{
    return static_cast<float>(std::fabs(static_cast<double>(x)));
}

double CMath::Abs(double x)
{
    return std::fabs(x);
}

int CMath::Abs(int x)
{
    // Widening first makes the negation of the 32-bit minimum representable; narrowing then brings
    // it back to the minimum.
    return static_cast<int>(Abs(static_cast<std::int64_t>(x)));
}

std::int64_t CMath::Abs(std::int64_t x)
{
    // Negated as unsigned so that the minimum wraps to itself instead of overflowing.
    return x < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(x)) : x;
}

bool CMath::Approx(float x, float y, float eps)
{
    float difference = x - y;
    return -eps <= difference && difference <= eps;
}

int CMath::ZeroSafeDivide(int x, int y)
{
    if (y == 0)
    {
        return 0;
    }
    // The minimum divided by -1 does not fit an int, so this case negates as unsigned and wraps to
    // the minimum.
    if (y == -1)
    {
        return static_cast<int>(0 - static_cast<unsigned>(x));
    }
    return x / y;
}

double CMath::Round(double val, int decimals)
{
    using MathDetail::ToInteger;
    std::int64_t m = ToInteger<std::int64_t>(std::pow(10.0, decimals));
    std::int64_t kept = ToInteger<std::int64_t>(static_cast<double>(m * 10) * val / 10);
    // Scaled one digit further than kept, so its last digit is the first one dropped. Round(1.25,
    // 1) has kept 12 and next 125; the 5 raises kept to 13, giving 1.3.
    std::int64_t next = ToInteger<std::int64_t>(val * static_cast<double>(ToInteger<std::int64_t>(std::pow(10.0, decimals + 1))));
    // The remainder takes the sign of the value, so negative values never round up: they are truncated.
    if (next % 10 > 4)
    {
        ++kept;
    }
    return static_cast<double>(kept) / static_cast<double>(m);
}

float CMath::Round(float val, int decimals)
{
    return static_cast<float>(Round(static_cast<double>(val), decimals));
}

int CMath::RoundToInt(float val)
{
    return MathDetail::ToInteger<int>(static_cast<float>(Round(static_cast<double>(val), 0)));
}

int CMath::RoundToInt(double val)
{
    return MathDetail::ToInteger<int>(Round(val, 0));
}

std::int64_t CMath::RoundToLong(double val)
{
    return MathDetail::ToInteger<std::int64_t>(Round(val, 0));
}

float CMath::Floor(float val)
{
    return std::floor(val);
}

float CMath::Ceil(float val)
{
    return std::ceil(val);
}

int CMath::TruncateToInt(float val)
{
    return MathDetail::ToInteger<int>(static_cast<double>(val));
}

int CMath::FloorToInt(float val)
{
    // The floor must come before the conversion, which truncates toward zero: -1.5 becomes -2
    // here, but -1 in TruncateToInt.
    return MathDetail::ToInteger<int>(std::floor(val));
}

int CMath::FloorToInt(double val)
{
    return MathDetail::ToInteger<int>(std::floor(val));
}

int CMath::CeilToInt(float val)
{
    return MathDetail::ToInteger<int>(std::ceil(val));
}

int CMath::CeilToInt(double val)
{
    return MathDetail::ToInteger<int>(std::ceil(val));
}

std::int64_t CMath::CeilToLong(float val)
{
    return MathDetail::ToInteger<std::int64_t>(std::ceil(val));
}

std::int64_t CMath::CeilToLong(double val)
{
    return MathDetail::ToInteger<std::int64_t>(std::ceil(val));
}

int CMath::FloorToPowerOf(float value, int powerOf)
{
    int floored = FloorToInt(value);
    // A remainder by 0 is undefined, and by -1 it overflows for the minimum; any integer is a
    // multiple of -1 already.
    if (powerOf == 0 || powerOf == -1)
    {
        return floored;
    }
    int remainder = floored % powerOf;
    // For 7.9 and 5 the floor is 7 and the remainder 2, giving 10; a floor of 10 stays 10.
    return remainder == 0 ? floored : floored - remainder + powerOf;
}

int CMath::GetClosestPower(float number, int power)
{
    // The product is unsigned so that a large result wraps instead of overflowing. For 7.5 and 5,
    // the quotient 1.5 rounds to 2 and gives 10.
    return static_cast<int>(static_cast<unsigned>(power) * static_cast<unsigned>(RoundToInt(number / static_cast<float>(power))));
}

int CMath::GetClosestUpperPower(float number, int power)
{
    return static_cast<int>(static_cast<unsigned>(power) * static_cast<unsigned>(CeilToInt(number / static_cast<float>(power))));
}

float CMath::Pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

double CMath::Pow(float x, double y)
{
    return std::pow(static_cast<double>(x), y);
}

float CMath::Sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

float CMath::Log10(float x)
{
    return static_cast<float>(std::log10(static_cast<double>(x)));
}

double CMath::Log10(double x)
{
    return std::log10(x);
}

float CMath::Atan2(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float CMath::Cos(float x)
{
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

float CMath::Sin(float x)
{
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

float CMath::InverseLerp(float a, float b, float value)
{
    float span = a - b;
    if (-0.00001f <= span && span <= 0.00001f)
    {
        return 0.0f;
    }
    // Works for descending ends too, since both signs flip: from 10 to 0, the value 2.5 gives
    // 0.75.
    return Clamp01((value - a) / (b - a));
}

float CMath::SmoothStep(float x, float min, float max)
{
    // Clamping first keeps u within 0 to 1, provided min is below max. For 2.5 between 0 and 10, u
    // is 0.25 and the result 0.15625.
    float u = (Clamp(x, min, max) - min) / (max - min);
    return u * u * (3.0f - 2.0f * u);
}

float CMath::MoveTowards(float current, float target, float maxDelta)
{
    float difference = target - current;
    // Returning the target itself prevents overshoot and lets callers compare for arrival exactly:
    // from 9 toward 10 by 3 gives 10.
    if (Abs(difference) <= maxDelta)
    {
        return target;
    }
    return difference >= 0 ? current + maxDelta : current - maxDelta;
}

float CMath::Repeat(float t, float length)
{
    // Floor, unlike truncation, also wraps negatives upward: -90 with length 360 gives 270. The
    // next line trims what rounding leaves outside the range.
    float wrapped = t - Floor(t / length) * length;
    return wrapped <= 0 ? 0.0f : Min(wrapped, length);
}

float CMath::PingPong(float t, float length)
{
    float wrapped = Repeat(t, 2.0f * length);
    // Folds the second half of the doubled period back: with length 3, t = 4 gives 2.
    return length - Abs(wrapped - length);
}

float CMath::LerpAngle(float a, float b, float t)
{
    // From 350 to 10 the difference of -340 wraps to 20, so halfway is 360; the result is not
    // wrapped back. From 10 to 350 it becomes -20.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float CMath::ParabolaEquation(float t, float height)
{
    // With height 2, t = 0.25 gives 2 - 0.5 = 1.5. t is not clamped, so outside 0 to 1 the sign is
    // opposite to the height's.
    return 4.0f * height * t - 4.0f * height * t * t;
}

} // namespace OrvaneEngine
