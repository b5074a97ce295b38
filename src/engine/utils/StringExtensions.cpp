#include "engine/utils/StringExtensions.h"

#include <vector>

namespace OrvaneEngine
{

namespace StringDetail
{

/// One character of UTF-8 text: where it ends and its code point. A malformed byte stands for itself.
struct SCharacter
{
    std::size_t End;
    char32_t Code;
};

SCharacter NextCharacter(std::string_view text, std::size_t at)
{
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size())
    {
        length = 1;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return {at + length, code};
}

} // namespace StringDetail

std::string_view CStringExtensions::Truncate(std::string_view s, int maxLength)
{
    if (maxLength < 0)
    {
        maxLength = 0;
    }
    auto budget = static_cast<std::size_t>(maxLength);
    std::size_t units = 0;
    for (std::size_t at = 0; at < s.size();)
    {
        StringDetail::SCharacter character = StringDetail::NextCharacter(s, at);
        units += character.Code > 0xFFFF ? 2 : 1;
        if (units > budget)
        {
            return s.substr(0, at);
        }
        at = character.End;
    }
    return s;
}

std::int32_t CStringExtensions::ComputeFNV1aHash(std::string_view s)
{
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](std::uint32_t unit) { hash = (hash ^ unit) * 16777619u; };
    for (std::size_t at = 0; at < s.size();)
    {
        StringDetail::SCharacter character = StringDetail::NextCharacter(s, at);
        if (character.Code > 0xFFFF)
        {
            char32_t offset = character.Code - 0x10000;
            mix(0xD800 + (offset >> 10));
            mix(0xDC00 + (offset & 0x3FF));
        }
        else
        {
            mix(character.Code);
        }
        at = character.End;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace OrvaneEngine
