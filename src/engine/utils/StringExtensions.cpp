/*
 * Cuts and hashes UTF-8 text by UTF-16 units.
 */
#include "engine/utils/StringExtensions.h"

#include "platform/core/text/Format.h"
#include "platform/core/text/Utf8.h"

#include <algorithm>

namespace OrvaneEngine
{

std::string_view CStringExtensions::Truncate(std::string_view s, int maxLength)
{
    // A negative length counts as 0; the cast alone would turn it into a huge one.
    return Platform::Utf16Prefix(s, static_cast<std::size_t>(std::max(maxLength, 0)));
}

std::int32_t CStringExtensions::ComputeFNV1aHash(std::string_view s)
{
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](std::uint32_t unit) { hash = (hash ^ unit) * 16777619u; };
    for (std::size_t at = 0; at < s.size();)
    {
        const char32_t code = Platform::NextCodePoint(s, at);
        if (code > 0xFFFF)
        {
            // Beyond 0xFFFF a character is mixed as its surrogate pair: U+1F600 leaves offset
            // 0xF600, giving 0xD83D, then 0xDE00.
            const char32_t offset = code - 0x10000;
            mix(0xD800 + (offset >> 10));
            mix(0xDC00 + (offset & 0x3FF));
        }
        else
        {
            mix(code);
        }
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace OrvaneEngine
