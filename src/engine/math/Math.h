#pragma once

#include <cstdint>

namespace OrvaneEngine
{

/// The engine's scalar functions for integers and floats. Game code uses these instead of the standard library, so
/// their tolerances and rounding rules are part of the game's behaviour: Round rounds non-negative values half up and
/// truncates negative ones toward zero (callers rely on it), and the fixed tolerances below are the game's own.
/// A float that cannot become the integer asked for (NaN, infinity, out of range) converts to the integer's minimum,
/// as the conversions of the phones' processors do, rather than being undefined.
class CMath final
{
public:
    CMath() = delete;

    static int Min(int a, int b) { return a < b ? a : b; }
    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
    static float Min(float a, float b) { return a >= b ? b : a; }
    static int Max(int a, int b) { return b < a ? a : b; }
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return b < a ? a : b; }
    static float Max(float a, float b) { return a <= b ? b : a; }
    static double Max(double a, double b) { return a <= b ? b : a; }

    static float Abs(float x);
    static double Abs(double x);
    /// The 32-bit minimum comes back unchanged, having no positive twin.
    static int Abs(int x);
    static std::int64_t Abs(std::int64_t x);
    /// 1 for zero and positive values (negative zero too), else -1.
    static float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

    static float Clamp(float val, float min, float max) { return val <= min ? min : val >= max ? max : val; }
    static double Clamp(double val, double min, double max) { return val <= min ? min : val >= max ? max : val; }
    static int Clamp(int val, int min, int max) { return min < val ? (val < max ? val : max) : min; }
    static std::int64_t Clamp(std::int64_t val, std::int64_t min, std::int64_t max) { return min < val ? (val < max ? val : max) : min; }
    /// NaN passes through.
    static float Clamp01(float val) { return val <= 0 ? 0.0f : val >= 1 ? 1.0f : val; }
    static double Clamp01(double val) { return val <= 0 ? 0.0 : val >= 1 ? 1.0 : val; }

    /// Both ends inclusive.
    static bool Approx(float x, float y, float eps);
    static bool Approx0(float x) { return -0.000001f < x && x < 0.000001f; }
    static bool Approx0(double x) { return -1e-8 < x && x < 1e-8; }
    static bool Approx1(float x) { return 0.999999f < x && x < 1.000001f; }
    static bool Approx1(double x) { return 0.9999999 < x && x < 1.00000001; }
    static float ZeroSafeDivide(float x, float y) { return Approx0(y) ? 0.0f : x / y; }
    static int ZeroSafeDivide(int x, int y);

    /// Decimal rounding: half up on the first dropped digit for non-negative values, truncation toward zero for negative
    /// ones (-2.5 gives -2, -1.7 gives -1). The digit is read from the binary value: Round(1.005, 2) is 1.0.
    static double Round(double val, int decimals);
    static float Round(float val, int decimals);
    static int RoundToInt(float val);
    static int RoundToInt(double val);
    static std::int64_t RoundToLong(double val);
    static float Floor(float val);
    static float Ceil(float val);
    static int FloorToInt(float val);
    /// Toward zero, as a cast would, but checked like the others.
    static int TruncateToInt(float val);
    static int FloorToInt(double val);
    static int CeilToInt(float val);
    static int CeilToInt(double val);
    static std::int64_t CeilToLong(float val);
    static std::int64_t CeilToLong(double val);
    /// The floor of the value moved up to a multiple of the power (a power of 0 leaves the floor as it is).
    static int FloorToPowerOf(float value, int powerOf);
    /// The nearest multiple of the power, halves away from zero for positive values.
    static int GetClosestPower(float number, int power);
    static int GetClosestUpperPower(float number, int power);

    static float Pow(float x, float y);
    static double Pow(float x, double y);
    static float Sqrt(float x);
    static float Log10(float x);
    static double Log10(double x);
    static float Atan2(float y, float x);
    static float Cos(float x);
    static float Sin(float x);

    static float Lerp(float a, float b, float t) { return (b - a) * Clamp01(t) + a; }
    static float LerpUnclamped(float a, float b, float t) { return (b - a) * t + a; }
    /// 0 when the ends lie within 1e-5 of each other.
    static float InverseLerp(float a, float b, float value);
    static float SmoothStep(float x, float min, float max);
    static float MoveTowards(float current, float target, float maxDelta);
    /// Wraps t into 0 ... length.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    /// Interpolates degrees the short way round.
    static float LerpAngle(float a, float b, float t);
    /// 0 at t = 0 and t = 1, the height at t = 0.5.
    static float ParabolaEquation(float t, float height);
};

} // namespace OrvaneEngine
