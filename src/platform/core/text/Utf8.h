#pragma once

#include <cstddef>
#include <string_view>

namespace Platform
{

/// The code point that starts at `at` in UTF-8 text; moves `at` past it. A byte that begins no whole sequence stands
/// for itself, one character, so that lengths, cuts and hashes of damaged text still agree with one another.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

} // namespace Platform
