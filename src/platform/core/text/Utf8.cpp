/*
 * Reads and writes UTF-8. ReadSequence alone decides what is well formed, and DecodeSequence then
 * extracts the code point without checks of its own. The readers differ in how they treat a broken
 * sequence: NextCodePoint hands on one raw byte, IsValidUtf8 stops with false, and DecodeUtf8
 * replaces the whole broken start with one U+FFFD. ReadSequence reports a length of at least one
 * byte, so loops over damaged text still move forward.
 */
#include "platform/core/text/Utf8.h"

namespace Platform
{

namespace
{

/// What starts at `at`: a well-formed sequence and its length, or the bytes there that begin one and stop short of
/// it (the longest such start, at least one byte), which a reader shows as one broken character.
struct SSequence
{
    std::size_t Length = 1;
    bool WellFormed = true;
};

// `at` must lie inside the text, because the lead byte is read without a bounds check.
SSequence ReadSequence(std::string_view utf8, std::size_t at)
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
    {
        return {};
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
        // After E0, a second byte below A0 would spell a code point under U+0800, which belongs in
        // two bytes; after ED, one above 9F would spell a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        // After F0, a second byte below 90 would spell a code point under U+10000; after F4, one
        // above 8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        // Stray continuation bytes (80 to BF) end here, as do C0 and C1, which could only begin
        // overlong forms, and F5 to FF.
        return {1, false};
    }
    if (at + 1 >= utf8.size() || byte(at + 1) < low || byte(at + 1) > high)
    {
        // The unfit second byte is not counted, so it can start a sequence of its own: in C3 41
        // only C3 is broken and the "A" survives.
        return {1, false};
    }
    for (std::size_t next = at + 2; next < at + length; ++next)
    {
        if (next >= utf8.size() || (byte(next) & 0xC0) != 0x80)
        {
            return {next - at, false};
        }
    }
    return {length, true};
}

char32_t DecodeSequence(std::string_view utf8, std::size_t at, std::size_t length)
{
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = static_cast<unsigned char>(utf8[at]) & (length == 1 ? 0x7F : 0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    return code;
}

} // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& at)
{
    const SSequence sequence = ReadSequence(utf8, at);
    if (!sequence.WellFormed)
    {
        // Moves one byte even where the broken start is longer: E2 82 at the end of a text gives
        // two characters here but one U+FFFD in DecodeUtf8.
        return static_cast<unsigned char>(utf8[at++]);
    }
    const char32_t code = DecodeSequence(utf8, at, sequence.Length);
    at += sequence.Length;
    return code;
}

bool IsValidUtf8(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();)
    {
        const SSequence sequence = ReadSequence(utf8, at);
        if (!sequence.WellFormed)
        {
            return false;
        }
        at += sequence.Length;
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();)
    {
        const SSequence sequence = ReadSequence(utf8, at);
        out.push_back(sequence.WellFormed ? DecodeSequence(utf8, at, sequence.Length) : U'\uFFFD');
        at += sequence.Length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text)
    {
        if (code < 0x80)
        {
            out.push_back(static_cast<char>(code));
        }
        else if (code < 0x800)
        {
            // The upper bits go in the lead byte and the low six in the continuation byte: U+00E9
            // becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        else if (code < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace Platform
