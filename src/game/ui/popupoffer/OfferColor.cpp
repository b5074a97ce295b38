/*
 * Turns an offer's colour text into a colour, or into nothing when the text fits no known form. A
 * leading number sign decides the path: short forms are expanded here, long ones go to the
 * platform's parser, and text without the sign is looked up among the names. The two paths never
 * mix, so a malformed number is not tried as a name.
 */
#include "game/ui/popupoffer/OfferColor.h"

#include "platform/core/text/Format.h"

#include <array>
#include <utility>

namespace Morvik
{

using Platform::SColor;

namespace OfferColorDetail
{

struct SNamedColor
{
    std::string_view Name;
    SColor Color;
};

// The colour names an offer may carry in place of a number.
const std::array<SNamedColor, 12>& NamedColors()
{
    static const std::array<SNamedColor, 12> colors{{
        {"red", SColor(1, 0, 0)},
        {"cyan", SColor(0, 1, 1)},
        {"blue", SColor(0, 0, 1)},
        {"darkblue", SColor(0, 0, 160.0f / 255.0f)},
        {"lightblue", SColor(173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f)},
        {"purple", SColor(128.0f / 255.0f, 0, 128.0f / 255.0f)},
        {"yellow", SColor(1, 1, 0)},
        {"lime", SColor(0, 1, 0)},
        {"magenta", SColor(1, 0, 1)},
        {"white", SColor(1, 1, 1)},
        {"black", SColor(0, 0, 0)},
        {"orange", SColor(1, 165.0f / 255.0f, 0)},
    }};
    return colors;
}

// Touches A to Z alone and ignores the locale, which is enough for the plain English names in the
// table.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Equal lengths also keep the index below within both texts.
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
        {
            return false;
        }
    }
    return true;
}

// "#RGB" and "#RGBA": each digit stands for itself twice.
std::optional<SColor> ParseShortHex(std::string_view digits)
{
    // Alpha starts at 1, so three digits give an opaque colour. The caller must pass at most four
    // digits, the size of this array.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        const int value = Platform::HexDigitValue(digits[i]);
        if (value < 0)
        {
            return std::nullopt;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255, so
        // "#F80" reads as "#FF8800".
        channels[i] = static_cast<float>(value * 17) / 255.0f;
    }
    return SColor(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace OfferColorDetail

std::optional<SColor> ParseOfferColor(std::string_view text)
{
    if (text.starts_with('#'))
    {
        const std::string_view digits = text.substr(1);
        if (digits.size() == 3 || digits.size() == 4)
        {
            return OfferColorDetail::ParseShortHex(digits);
        }
        if (digits.size() == 6 || digits.size() == 8)
        {
            return Platform::ParseHexColor(digits);
        }
        // Any other count of digits ends here, a lone "#" included.
        return std::nullopt;
    }
    for (const auto& named : OfferColorDetail::NamedColors())
    {
        if (OfferColorDetail::EqualsIgnoringCase(named.Name, text))
        {
            return named.Color;
        }
    }
    return std::nullopt;
}

std::string InvalidOfferColorMessage(std::string_view text)
{
    return Platform::Format("Invalid color code: \"{0}\"", text);
}

} // namespace Morvik
