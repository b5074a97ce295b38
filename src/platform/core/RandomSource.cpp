/*
 * Generates repeatable random numbers from 64-bit seeds. A master seed, random until SetMaster
 * replaces it, is mixed with a stream's name to give that stream's seed, and Reseed spreads a seed
 * over the generator's state. Every draw goes through NextUInt64 or Below, so the same seed and
 * the same calls give the same values. CLockedRandomSource puts a mutex around such a source.
 */
#include "platform/core/RandomSource.h"

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>

namespace Platform
{

namespace RandomDetail
{

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63: with 0, the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t DeviceEntropy()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::atomic<std::uint64_t>& MasterSeed()
{
    static std::atomic<std::uint64_t> seed{DeviceEntropy()};
    return seed;
}

std::uint64_t HashName(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (char c : name)
    {
        // The cast keeps the hash the same on platforms where char is signed and where it is not;
        // otherwise bytes above 127 would differ.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

} // namespace RandomDetail

void CRandomSeeds::SetMaster(std::uint64_t seed)
{
    RandomDetail::MasterSeed().store(seed);
}

std::uint64_t CRandomSeeds::Master()
{
    return RandomDetail::MasterSeed().load();
}

// Reads the master seed at the time of the call, so a later SetMaster does not change seeds
// already given out.
std::uint64_t CRandomSeeds::ForStream(std::string_view name)
{
    std::uint64_t mix = Master() ^ RandomDetail::HashName(name);
    return RandomDetail::SplitMix(mix);
}

CRandomSource& CRandomSource::Global()
{
    static CRandomSource global(std::string_view("Global"));
    return global;
}

void CRandomSource::Reseed(std::uint64_t seed)
{
    for (auto& word : _state)
    {
        // SplitMix advances the local seed, so each word differs. At most one can be zero, which
        // keeps the state from being all zeros, where the generator would return 0 forever.
        word = RandomDetail::SplitMix(seed);
    }
}

std::uint64_t CRandomSource::NextUInt64()
{
    using RandomDetail::Rotl;
    // This is the xoshiro256** step. The result comes from the old state, and the order of the
    // updates below matters, since each uses words already changed.
    std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

std::uint32_t CRandomSource::Below(std::uint32_t bound)
{
    // Multiply-and-shift with rejection of the few biased low products, so every value is equally likely.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound)
    {
        // The threshold is 2^32 mod bound. For bound 3 it is 1, so only a low half of 0 is drawn
        // again. It is always below bound, so the test above usually saves the division.
        std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold)
        {
            product = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int CRandomSource::Next()
{
    // Gives 0 to 2147483646; the largest int never comes up.
    return static_cast<int>(Below(2147483647u));
}

int CRandomSource::Next(int max)
{
    if (max < 0)
    {
        throw std::out_of_range("random bound " + std::to_string(max) + " is negative");
    }
    // Zero returns without a draw, so the sequence does not move on.
    return max == 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(max)));
}

int CRandomSource::Next(int min, int max)
{
    if (min > max)
    {
        throw std::out_of_range("random lower bound " + std::to_string(min) + " is above the upper bound " + std::to_string(max));
    }
    if (min == max)
    {
        return min;
    }
    // The 64-bit difference cannot overflow: the full int range gives 4294967295, which still fits
    // 32 bits.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

double CRandomSource::NextDouble()
{
    // The top 53 bits fill a double's precision exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float CRandomSource::Range(float min, float max)
{
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    float unit = static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
    return min + (max - min) * unit;
}

int CRandomSource::Range(int min, int max)
{
    if (min == max)
    {
        return min;
    }
    if (min < max)
    {
        return Next(min, max);
    }
    // With the bounds reversed it counts down from min and still leaves max out: Range(5, 2) gives
    // 5, 4 or 3.
    return static_cast<int>(min - static_cast<std::int64_t>(Below(static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max))));
}

// Here and below, the lock covers the whole call, because a draw changes several state words and
// may repeat.
void CLockedRandomSource::Reseed(std::uint64_t seed)
{
    std::lock_guard lock(_mutex);
    _source.Reseed(seed);
}

int CLockedRandomSource::Next()
{
    std::lock_guard lock(_mutex);
    return _source.Next();
}

int CLockedRandomSource::Next(int max)
{
    std::lock_guard lock(_mutex);
    return _source.Next(max);
}

int CLockedRandomSource::Next(int min, int max)
{
    std::lock_guard lock(_mutex);
    return _source.Next(min, max);
}

double CLockedRandomSource::NextDouble()
{
    std::lock_guard lock(_mutex);
    return _source.NextDouble();
}

} // namespace Platform
