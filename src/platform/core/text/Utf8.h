#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform
{

/// The code point that starts at `at` in UTF-8 text; moves `at` past it. A byte that begins no well-formed sequence
/// stands for itself, one character, so that lengths, cuts and hashes of damaged text still agree with one another.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

/// Whether the text is well-formed UTF-8 throughout: no stray continuation byte, sequence cut short, overlong form,
/// surrogate or code point past U+10FFFF.
bool IsValidUtf8(std::string_view utf8);

/// UTF-8 to code points, for showing and editing text. Each broken sequence, the bytes that begin a well-formed one
/// and stop short of it, shows as one U+FFFD; an overlong form or an encoded surrogate never reads as the character
/// it imitates.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Platform
