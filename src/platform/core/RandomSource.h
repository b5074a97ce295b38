#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace Platform
{

/// Where every generator's seed comes from. One master seed (random at start, or set by a scripted run before any
/// generator is made) and a stream name give each generator its own seed, so the same master seed replays the same
/// draws whatever order the generators are made in.
class CRandomSeeds final
{
public:
    CRandomSeeds() = delete;

    static void SetMaster(std::uint64_t seed);
    static std::uint64_t Master();
    /// The seed of the named stream under the current master seed.
    static std::uint64_t ForStream(std::string_view name);
};

/// The platform's pseudo-random generator (xoshiro256**). The same seed gives the same draws on every machine:
/// the bounded draws are our own, not the standard library's distributions, which differ between libraries.
/// Not guarded: one generator belongs to one thread; CLockedRandomSource is the guarded form.
class CRandomSource
{
public:
    explicit CRandomSource(std::uint64_t seed) { Reseed(seed); }
    /// Seeded from the named stream of the master seed.
    explicit CRandomSource(std::string_view streamName) : CRandomSource(CRandomSeeds::ForStream(streamName)) {}

    /// The engine's global generator, for the main thread: what range values, random rotations and shuffles draw from.
    static CRandomSource& Global();

    void Reseed(std::uint64_t seed);

    std::uint64_t NextUInt64();
    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }
    /// 0 <= result < 2,147,483,647.
    int Next();
    /// 0 <= result < max; 0 when max is 0; throws std::out_of_range when max is negative.
    int Next(int max);
    /// min <= result < max; min when they are equal; throws std::out_of_range when min > max.
    int Next(int min, int max);
    /// 0 <= result < 1, with 53 random bits.
    double NextDouble();
    /// Between the two bounds, both inclusive (in either order).
    float Range(float min, float max);
    /// min <= result < max; min when they are equal; for min > max, max < result <= min.
    int Range(int min, int max);

private:
    std::uint32_t Below(std::uint32_t bound);

    std::array<std::uint64_t, 4> _state{};
};

/// A generator that any thread may draw from: each draw holds the lock for that draw alone.
class CLockedRandomSource final
{
public:
    explicit CLockedRandomSource(std::uint64_t seed) : _source(seed) {}
    explicit CLockedRandomSource(std::string_view streamName) : _source(streamName) {}

    void Reseed(std::uint64_t seed);
    int Next();
    int Next(int max);
    int Next(int min, int max);
    double NextDouble();

private:
    std::mutex _mutex;
    CRandomSource _source;
};

} // namespace Platform
