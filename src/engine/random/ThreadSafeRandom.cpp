/*
 * Forwards every draw to one locked generator, which is created on first use; the language makes
 * that creation safe across threads.
 */
#include "engine/random/ThreadSafeRandom.h"

#include "platform/core/RandomSource.h"

namespace OrvaneEngine
{

namespace ThreadSafeRandomDetail
{

Platform::CLockedRandomSource& Rng()
{
    static Platform::CLockedRandomSource rng(std::string_view("ThreadSafeRandom"));
    return rng;
}

} // namespace ThreadSafeRandomDetail

int CThreadSafeRandom::Next()
{
    return ThreadSafeRandomDetail::Rng().Next();
}

int CThreadSafeRandom::Next(int min, int max)
{
    return ThreadSafeRandomDetail::Rng().Next(min, max);
}

int CThreadSafeRandom::Next(int max)
{
    return ThreadSafeRandomDetail::Rng().Next(max);
}

double CThreadSafeRandom::NextDouble()
{
    return ThreadSafeRandomDetail::Rng().NextDouble();
}

double CThreadSafeRandom::NextDouble(float min, float max)
{
    float span = max - min;
    // For 2 to 6, r = 0.25 gives 0.25 * 4 + 2 = 3.
    return NextDouble() * static_cast<double>(span) + static_cast<double>(min);
}

// Changes the sequence for all threads, since they share the generator.
void CThreadSafeRandom::Reseed(unsigned long long seed)
{
    ThreadSafeRandomDetail::Rng().Reseed(seed);
}

} // namespace OrvaneEngine
