/*
 * Computes gradient noise from a shuffled table built once, and converts gamma colour to linear
 * light. PerlinNoise finds the cell around a point, hashes its four corners through the table,
 * takes a gradient value at each and blends them by the faded offsets.
 */
#include "platform/math/Noise.h"

#include "platform/core/RandomSource.h"

#include <array>
#include <cmath>
#include <numeric>

namespace Platform
{

namespace NoiseDetail
{

/// A fixed shuffle of 0 ... 255, repeated once so that lookups need no wrapping.
const std::array<int, 512>& Permutation()
{
    // Built on the first call, which the language guards between threads, and read-only
    // afterwards.
    static const std::array<int, 512> table = []
    {
        std::array<int, 256> base{};
        std::iota(base.begin(), base.end(), 0);
        CRandomSource random(std::uint64_t{0x5EED'0F'C0FFEE});
        // Swaps alone keep every value of 0 ... 255 present exactly once.
        for (int n = 256; n > 1; --n)
        {
            std::swap(base[static_cast<std::size_t>(n - 1)], base[static_cast<std::size_t>(random.Next(n))]);
        }
        std::array<int, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i)
        {
            doubled[i] = base[i & 255];
        }
        return doubled;
    }();
    return table;
}

float Fade(float t)
{
    // Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join
    // without a crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

/// The dot product of the offset with one of eight gradient directions picked by the hash.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7)
    {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace NoiseDetail

float PerlinNoise(float x, float y)
{
    using namespace NoiseDetail;
    // NaN and infinity lie in no cell, and casting them to int would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y))
    {
        return 0.5f;
    }
    const auto& p = Permutation();
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    // Whole cells wrap every 256 units; the offsets inside a cell stay exact.
    int cellX = static_cast<int>(std::fmod(floorX, 256.0f) + (floorX < 0 ? 256.0f : 0.0f)) & 255;
    // Adding 256 lifts negative remainders: -1 gives 255, while -256 gives 256, which the mask
    // turns into 0.
    int cellY = static_cast<int>(std::fmod(floorY, 256.0f) + (floorY < 0 ? 256.0f : 0.0f)) & 255;
    float fx = x - floorX;
    float fy = y - floorY;
    float u = Fade(fx);
    float v = Fade(fy);
    // The largest index is 255 + 255 + 1 = 511, the last slot of the doubled table.
    auto corner = [&](int dx, int dy) { return p[static_cast<std::size_t>(p[static_cast<std::size_t>(cellX + dx)] + cellY + dy)]; };
    float bottom = Lerp(Gradient(corner(0, 0), fx, fy), Gradient(corner(1, 0), fx - 1.0f, fy), u);
    float top = Lerp(Gradient(corner(0, 1), fx, fy - 1.0f), Gradient(corner(1, 1), fx - 1.0f, fy - 1.0f), u);
    float noise = Lerp(bottom, top, v);
    // The gradient sum lies within -1 ... 1.
    float scaled = (noise + 1.0f) * 0.5f;
    return scaled < 0.0f ? 0.0f : scaled > 1.0f ? 1.0f : scaled;
}

float GammaToLinearSpace(float value)
{
    // Negative values take the linear branch too, so pow gets no negative base.
    if (value <= 0.04045f)
    {
        return value / 12.92f;
    }
    return static_cast<float>(std::pow((static_cast<double>(value) + 0.055) / 1.055, 2.4));
}

} // namespace Platform
