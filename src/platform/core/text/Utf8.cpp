#include "platform/core/text/Utf8.h"

namespace Platform
{

namespace Utf8Detail
{

/// The length of the well-formed sequence that starts at `at`, or 0 when the bytes there begin none.
std::size_t SequenceLength(std::string_view utf8, std::size_t at)
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
    {
        return 1;
    }
    // The range of the second byte rules out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return 0;
    }
    if (at + length > utf8.size() || byte(at + 1) < low || byte(at + 1) > high)
    {
        return 0;
    }
    for (std::size_t next = at + 2; next < at + length; ++next)
    {
        if ((byte(next) & 0xC0) != 0x80)
        {
            return 0;
        }
    }
    return length;
}

} // namespace Utf8Detail

char32_t NextCodePoint(std::string_view utf8, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = Utf8Detail::SequenceLength(utf8, at);
    if (length <= 1)
    {
        ++at;
        return lead;
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    at += length;
    return code;
}

bool IsValidUtf8(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();)
    {
        const std::size_t length = Utf8Detail::SequenceLength(utf8, at);
        if (length == 0)
        {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace Platform
