#include "game/ui/widgets/ValueFormatter.h"

#include "platform/core/text/Format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Morvik
{

namespace ValueFormatterDetail
{

// The suffix by how many times the amount was divided by a thousand.
constexpr std::array<const char*, 6> NumberAbbreviations = {"", "k", "M", "B", "T", "Q"};

std::string Fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return buffer.data();
}

} // namespace ValueFormatterDetail

std::string CValueFormatter::WithSpaceSeparator(std::int64_t value)
{
    const bool negative = value < 0;
    // Through the unsigned type, so the smallest 64-bit value keeps its digits.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
        {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

std::string CValueFormatter::UpToTwoDecimals(float value)
{
    // Half away from zero, as the number formats of the language files round.
    std::string text = Platform::FormatNumber(value, "F2");
    while (text.back() == '0')
    {
        text.pop_back();
    }
    if (text.back() == '.')
    {
        text.pop_back();
    }
    return text;
}

std::string CValueFormatter::ReloadSeconds(float seconds)
{
    return Platform::FormatNumber(seconds, "F2") + "s";
}

std::string CValueFormatter::GetValueShort(std::int64_t value)
{
    using namespace ValueFormatterDetail;
    if (value < 100'000)
    {
        return WithSpaceSeparator(value);
    }
    double amount = static_cast<double>(value);
    std::size_t divisions = 0;
    do
    {
        amount /= 1000;
        ++divisions;
    } while (amount >= 1000);
    if (divisions >= NumberAbbreviations.size())
    {
        throw std::out_of_range("no short suffix for an amount of " + std::to_string(value));
    }
    if (divisions == 1)
    {
        // One decimal, ties to even, kept in single precision; a whole number shows without its point.
        const float rounded = static_cast<float>(std::nearbyint(amount * 10.0) / 10.0);
        const bool whole = rounded == std::floor(rounded);
        return (whole ? Fixed(rounded, 0) : Fixed(rounded, 1)) + NumberAbbreviations[1];
    }
    // Four significant digits, trailing zeros kept.
    const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(amount))));
    return Fixed(amount, decimals) + NumberAbbreviations[divisions];
}

} // namespace Morvik
