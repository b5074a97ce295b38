#include "game/player/purchases/LocalizedPrice.h"

#include <cctype>
#include <charconv>
#include <string>

namespace Morvik
{

float ParseLocalizedPrice(std::string_view text)
{
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t start = 0;
    while (start < text.size() && !isDigit(text[start]))
    {
        ++start;
    }
    std::size_t end = start;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ','))
    {
        ++end;
    }
    std::string number(text.substr(start, end - start));
    const auto comma = number.rfind(',');
    const bool commaIsDecimal = comma != std::string::npos && number.find('.', comma) == std::string::npos && number.size() - comma <= 3;
    // Without a comma, a dot is a grouping mark when there are several, or when three digits follow it: no store
    // writes three decimals, and whole-unit currencies group by dots ("Rp 16.000").
    const auto dot = number.find('.');
    const bool dotsGroup = commaIsDecimal || (comma == std::string::npos && dot != std::string::npos &&
                                              (number.find('.', dot + 1) != std::string::npos || number.size() - dot == 4));
    std::string plain;
    for (std::size_t i = 0; i < number.size(); ++i)
    {
        if (dotsGroup && number[i] == '.')
        {
            continue;
        }
        if (number[i] == ',')
        {
            if (commaIsDecimal && i == comma)
            {
                plain += '.';
            }
            continue;
        }
        plain += number[i];
    }
    float amount = 0.0f;
    std::from_chars(plain.data(), plain.data() + plain.size(), amount);
    return amount;
}

} // namespace Morvik
