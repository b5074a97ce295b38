/*
 * Draws from 64-bit ranges through a shared generator and adds integer ranges.
 */
#include "engine/random/RangeValues.h"

namespace OrvaneEngine
{

std::int64_t SMinMaxRange::GetRandomValue(Platform::CRandomSource& generator) const
{
    // The cut can change the sign: 3,000,000,000 becomes -1,294,967,296.
    return generator.Next(static_cast<int>(static_cast<std::uint32_t>(Min)), static_cast<int>(static_cast<std::uint32_t>(Max)));
}

Platform::CRandomSource& SMinMaxRange::Random()
{
    static Platform::CRandomSource random(std::string_view("MinMaxRange"));
    return random;
}

RangedInt operator+(RangedInt a, RangedInt b)
{
    // Unsigned addition wraps, where signed overflow would be undefined.
    auto wrap = [](int x, int y) { return static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(y)); };
    return RangedInt(wrap(a._minValue, b._minValue), wrap(a._maxValue, b._maxValue));
}

} // namespace OrvaneEngine
