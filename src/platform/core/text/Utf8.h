#pragma once

#include <cstddef>
#include <string_view>

namespace Platform
{

/// The code point that starts at `at` in UTF-8 text; moves `at` past it. A byte that begins no well-formed sequence
/// stands for itself, one character, so that lengths, cuts and hashes of damaged text still agree with one another.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

/// Whether the text is well-formed UTF-8 throughout: no stray continuation byte, sequence cut short, overlong form,
/// surrogate or code point past U+10FFFF.
bool IsValidUtf8(std::string_view utf8);

} // namespace Platform
