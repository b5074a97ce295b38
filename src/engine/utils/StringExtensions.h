#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace OrvaneEngine
{

/// Small operations on UTF-8 texts. Lengths and hashes count UTF-16 units, as the server and the tables count them.
class CStringExtensions final
{
public:
    CStringExtensions() = delete;

    static bool IsNullOrEmpty(std::optional<std::string_view> s) { return !s || s->empty(); }
    /// False when either is absent, even both; otherwise exact equality.
    static bool SafeEquals(std::optional<std::string_view> s, std::optional<std::string_view> other) { return s && other && *s == *other; }
    /// The text itself when it is at most maxLength UTF-16 units long, else its first maxLength units. A cut that
    /// would split a character written as two units (an emoji, say) falls before that character.
    static std::string_view Truncate(std::string_view s, int maxLength);
    /// 32-bit FNV-1a over the text's UTF-16 units, each unit taken whole: "abc" gives 440,920,331.
    static std::int32_t ComputeFNV1aHash(std::string_view s);
};

} // namespace OrvaneEngine
