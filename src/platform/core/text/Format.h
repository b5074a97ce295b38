#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// Composite formatting with numbered holes, as the language files and tables write it: "{0} of {1}".
/// A hole may carry a format after a colon: "{0:N0}", "{0:F2}", "{0:D2}", "{0:P0}". "{{" and "}}" are braces.
/// A hole whose number has no argument, or a format that asks for more than 99 digits, throws std::invalid_argument.
std::string FormatText(std::string_view pattern, std::span<const std::string> args);

std::string ToText(std::string_view value);
std::string ToText(const std::string& value);
std::string ToText(const char* value);
std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned value);
std::string ToText(unsigned long value);
std::string ToText(unsigned long long value);
/// Floats print in their shortest round-trip form: 0.1f is "0.1", 3.0f is "3", 1000000.0f is "1000000"; an exponent
/// appears only from 1E+15 up and below 0.0001 ("1E-05").
std::string ToText(float value);
std::string ToText(double value);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    std::vector<std::string> texts{ToText(args)...};
    return FormatText(pattern, texts);
}

/// A number with a format string of the kind used in holes: "N0" groups thousands with commas,
/// "F2" fixes two decimals, "D3" pads an integer to three digits, "P0" prints a ratio as a percentage.
std::string FormatNumber(double value, std::string_view format);

/// Length of a UTF-8 text counted in UTF-16 units, as text limits in the tables count it.
std::size_t Utf16Length(std::string_view utf8);
/// The longest start of a UTF-8 text that is at most this many UTF-16 units long; a character is never split.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t maxUnits);

/// The items of a range as text, with a separator between each two: Join(ids, ", ") is "3, 5, 8" and "" when the range
/// is empty. Every item prints through ToText.
template <std::ranges::input_range Range>
std::string Join(Range&& items, std::string_view separator)
{
    std::string joined;
    bool first = true;
    for (const auto& item : items)
    {
        if (!first)
        {
            joined += separator;
        }
        first = false;
        joined += ToText(item);
    }
    return joined;
}

/// Text helpers shared by parsers.
std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);

/// A decimal 32-bit integer with an optional sign, white space around it allowed; nothing when the text
/// is not one or does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);

/// The value of a hexadecimal digit of either case, or -1 for any other character.
int HexDigitValue(char c);
/// The bytes in lower-case hexadecimal, two digits a byte.
std::string ToLowerHex(std::span<const std::uint8_t> bytes);

} // namespace Platform
