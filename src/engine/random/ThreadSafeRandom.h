#pragma once

namespace OrvaneEngine
{

/// The process-wide generator that any thread may draw from; each draw holds the generator's lock for that draw alone.
class CThreadSafeRandom final
{
public:
    CThreadSafeRandom() = delete;

    /// 0 <= result < 2,147,483,647.
    static int Next();
    /// min <= result < max; min when they are equal; throws std::out_of_range when min > max.
    static int Next(int min, int max);
    /// 0 <= result < max.
    static int Next(int max);
    /// 0 <= result < 1.
    static double NextDouble();
    /// r * (max - min) + min with r in [0, 1); the difference is taken in single precision.
    static double NextDouble(float min, float max);
    /// Restarts the generator from a seed, for tests and scripted runs.
    static void Reseed(unsigned long long seed);
};

} // namespace OrvaneEngine
