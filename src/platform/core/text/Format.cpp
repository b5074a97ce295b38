/*
 * Fills numbered holes in patterns, prints and parses numbers, and holds small text helpers.
 * FormatText receives arguments that are already text; where a hole carries a format, it reads the
 * argument back as a double and passes it to FormatNumber, which picks a layout by the format's
 * first letter. ShortestFloat is the common printer behind the float and double ToText overloads,
 * the empty format and the fallback of the D format. The UTF-16 measuring functions step through
 * text with NextCodePoint and so count damaged bytes as it does. Bad patterns and formats throw
 * std::invalid_argument, while ParseInt32 answers bad input with nothing.
 */
#include "platform/core/text/Format.h"

#include "platform/core/text/Utf8.h"
#include "platform/core/text/WidenAsWritten.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Platform
{

namespace
{

/// The most digits a number format may ask for ("{0:F99}").
constexpr int MaxFormatDigits = 99;
/// Below 2^63, so that every such value converts to a long long.
constexpr double MaxWholeForDigits = 9.0e18;

template <class F>
std::string ShortestFloat(F value)
{
    // NaN and infinity must leave before the digits are taken apart: to_chars writes them as
    // words, with no exponent to split at.
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest digits that read back as the same value, laid out as the tables and texts expect: plain
    // positional notation from 0.0001 up to below 1E+15, an exponent only outside that range. The standard's own
    // shortest form would pick "1e+06" for a million because it is shorter than "1000000".
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    std::string out;
    // The sign goes out first, so that the rest deals with a bare magnitude. Negative zero keeps
    // its sign and prints "-0".
    if (scientific.front() == '-')
    {
        out.push_back('-');
        scientific.remove_prefix(1);
    }
    std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
    {
        if (c != '.')
        {
            digits.push_back(c);
        }
    }
    std::string_view exponentText = scientific.substr(e + 1);
    bool negativeExponent = exponentText.front() == '-';
    int exponent = 0;
    // The + 1 steps over the exponent's sign, which to_chars writes for positive exponents too;
    // from_chars would refuse a leading plus.
    std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(), exponent);
    if (negativeExponent)
    {
        exponent = -exponent;
    }
    if (exponent >= 15 || exponent < -4)
    {
        out.push_back(digits[0]);
        if (digits.size() > 1)
        {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        int magnitude = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
        {
            out.push_back('0');
        }
        out += std::to_string(magnitude);
    }
    else if (exponent >= 0)
    {
        // One digit more than the exponent stands before the point. 1234.5 has digits 12345 and
        // exponent 3, so the point follows the fourth digit; 1000000 has the single digit 1 and
        // exponent 6, so six zeros are added and no point.
        auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
        {
            out += digits;
            out.append(whole - digits.size(), '0');
        }
        else
        {
            out.append(digits, 0, whole);
            out.push_back('.');
            out.append(digits, whole, std::string::npos);
        }
    }
    else
    {
        out += "0.";
        // 0.00123 has digits 123 and exponent -3, so two zeros stand between the point and the
        // digits.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

// Works on finished number text. A leading minus is copied first and whatever follows the point
// stays ungrouped. A comma goes in when the whole digits still to come are a non-zero multiple of
// three, so "-1234567.50" becomes "-1,234,567.50".
std::string GroupThousands(std::string digits)
{
    std::string out;
    std::size_t start = digits.starts_with('-') ? 1 : 0;
    std::size_t dot = digits.find('.');
    std::size_t intEnd = dot == std::string::npos ? digits.size() : dot;
    out.append(digits, 0, start);
    for (std::size_t i = start; i < intEnd; ++i)
    {
        out.push_back(digits[i]);
        std::size_t left = intEnd - i - 1;
        if (left > 0 && left % 3 == 0)
        {
            out.push_back(',');
        }
    }
    out.append(digits, intEnd, std::string::npos);
    return out;
}

std::string Fixed(double value, int decimals)
{
    // Rounds half away from zero, as the original number formatting does.
    double scale = std::pow(10.0, decimals);
    // fmt alone would print 2.5 with no decimals as "2", since it rounds an exact half to even.
    // Rounding first makes it 3, and fmt then only writes the result out.
    double rounded = std::round(value * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    // A small negative value can round to zero: -0.001 with two decimals becomes "-0.00". When
    // nothing but zeros and the point follows the minus, the minus is dropped.
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos)
    {
        text.erase(0, 1);
    }
    return text;
}

} // namespace

// A format is one letter, of either case, and an optional count of digits. Without a count, N, F
// and P show two decimals and D pads nothing; an unknown letter throws.
std::string FormatNumber(double value, std::string_view format)
{
    if (format.empty())
    {
        return ShortestFloat(value);
    }
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    int digits = 0;
    if (format.size() > 1)
    {
        std::from_chars(format.data() + 1, format.data() + format.size(), digits);
        // A text's format comes from a language file or a table; a count of digits past any a label could show
        // would only ask for gigabytes of zeros.
        if (digits < 0 || digits > MaxFormatDigits)
        {
            throw std::invalid_argument("number format out of range: " + std::string(format));
        }
    }
    switch (kind)
    {
    case 'N':
        return GroupThousands(Fixed(value, format.size() > 1 ? digits : 2));
    case 'F':
        return Fixed(value, format.size() > 1 ? digits : 2);
    case 'P':
        // Scaled before rounding, so the decimals asked for are those of the percentage: 0.256
        // with "P0" becomes 25.6 and prints "26%".
        return Fixed(value * 100.0, format.size() > 1 ? digits : 2) + "%";
    case 'D':
    {
        // Only a whole number that an integer holds has digits to pad; NaN, infinity and huge values print as numbers.
        if (!(std::fabs(value) < MaxWholeForDigits))
        {
            return ShortestFloat(value);
        }
        // The cast drops any fraction toward zero. The sign is kept apart until the end so that
        // the padding counts digits only: -5 with "D3" gives "-005".
        long long whole = static_cast<long long>(value);
        std::string text = std::to_string(whole < 0 ? -whole : whole);
        if (static_cast<int>(text.size()) < digits)
        {
            text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        }
        return whole < 0 ? "-" + text : text;
    }
    default:
        throw std::invalid_argument("unknown number format: " + std::string(format));
    }
}

// Goes through the pattern once, from left to right. Argument text is appended to the output and
// never scanned again, so braces inside an argument come out as they are.
std::string FormatText(std::string_view pattern, std::span<const std::string> args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        char c = pattern[i];
        // Doubled braces are looked for before a hole is opened, so "{{0}}" prints "{0}" and uses
        // no argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}')
        {
            out.push_back('}');
            ++i;
            continue;
        }
        // A single closing brace outside a hole also lands here and is copied like any other
        // character.
        if (c != '{')
        {
            out.push_back(c);
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
        {
            throw std::invalid_argument("unclosed hole in format: " + std::string(pattern));
        }
        std::string_view hole = pattern.substr(i + 1, close - i - 1);
        std::string_view spec;
        if (auto colon = hole.find(':'); colon != std::string_view::npos)
        {
            spec = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        std::size_t index = 0;
        // The part before the colon must be digits to its end, so "{}", "{ 0}" and "{-1}" throw.
        auto parsed = std::from_chars(hole.data(), hole.data() + hole.size(), index);
        if (parsed.ec != std::errc{} || parsed.ptr != hole.data() + hole.size())
        {
            throw std::invalid_argument("bad hole in format: " + std::string(pattern));
        }
        if (index >= args.size())
        {
            throw std::invalid_argument("format has no argument " + std::to_string(index) + ": " + std::string(pattern));
        }
        const std::string& arg = args[index];
        double number = 0;
        // An argument counts as a number only if from_chars reads all of its text. "{0:N0}" turns
        // "1234567" into "1,234,567", while "abc" goes in unchanged and its format is not even
        // looked at.
        auto numeric = std::from_chars(arg.data(), arg.data() + arg.size(), number);
        if (!spec.empty() && numeric.ec == std::errc{} && numeric.ptr == arg.data() + arg.size())
        {
            out += FormatNumber(number, spec);
        }
        else
        {
            out += arg;
        }
        // Stops on the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

std::string ToText(std::string_view value)
{
    return std::string(value);
}
std::string ToText(const std::string& value)
{
    return value;
}
// A null pointer gives empty text, since a std::string must not be built from null.
std::string ToText(const char* value)
{
    return value ? std::string(value) : std::string();
}
// Needs its own overload: a bool would otherwise promote to int and print "1" or "0".
std::string ToText(bool value)
{
    return value ? "True" : "False";
}
std::string ToText(int value)
{
    return std::to_string(value);
}
std::string ToText(long value)
{
    return std::to_string(value);
}
std::string ToText(long long value)
{
    return std::to_string(value);
}
std::string ToText(unsigned value)
{
    return std::to_string(value);
}
std::string ToText(unsigned long value)
{
    return std::to_string(value);
}
std::string ToText(unsigned long long value)
{
    return std::to_string(value);
}
// The value must reach ShortestFloat as a float. Widened to double first, 0.1f would print as
// "0.10000000149011612".
std::string ToText(float value)
{
    return ShortestFloat(value);
}
std::string ToText(double value)
{
    return ShortestFloat(value);
}

double WidenAsWritten(float value)
{
    if (!std::isfinite(value))
    {
        return static_cast<double>(value);
    }
    char text[32];
    // The digits are the shortest that identify the float; reading them as a double gives the
    // double nearest to that decimal. to_chars may choose plain or exponent notation here, and
    // from_chars reads both.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0.0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();)
    {
        // A code point above U+FFFF takes a surrogate pair in UTF-16, hence two units. A broken
        // byte comes back from NextCodePoint as a value of at most 0xFF and counts as one.
        units += NextCodePoint(utf8, at) > 0xFFFF ? 2 : 1;
    }
    return units;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t maxUnits)
{
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();)
    {
        // Remembers where the character begins, so that one crossing the limit is left out whole.
        // With a limit of 2, "a" followed by U+1F600 gives just "a", because 1 + 2 units pass the
        // limit.
        const std::size_t start = at;
        units += NextCodePoint(utf8, at) > 0xFFFF ? 2 : 1;
        if (units > maxUnits)
        {
            return utf8.substr(0, start);
        }
    }
    return utf8;
}

std::string Trim(std::string_view text)
{
    auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all white space ends here; a start of npos would make substr throw.
    if (first == std::string_view::npos)
    {
        return {};
    }
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    // Kept in a named string because the digits view below points into it.
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
    {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Refuses a lone sign and a second one. from_chars accepts a minus itself, so "--5" would
    // otherwise be negated twice and read as 5.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-')
    {
        return std::nullopt;
    }
    // Parsed as a wider magnitude first, so that the most negative value still fits.
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Stopping early means a foreign character, as in "12a"; an error means no digits or a number
    // too large even for 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size())
    {
        return std::nullopt;
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Empty parts are kept, so there is one part more than there are separators: "a,,b" gives "a", ""
// and "b", and empty text gives a single empty part. After a trailing separator the start equals
// the text's size, which substr still accepts.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
        {
            return parts;
        }
        start = at + 1;
    }
}

// Converts byte by byte with the C library and so follows the current C locale. In the default "C"
// locale only ASCII letters change and multi-byte UTF-8 characters pass through untouched.
std::string ToLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        // The cast to unsigned char is required, as tolower is undefined for the negative values a
        // plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ToUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        // The letters carry on from ten: 'c' is 2 + 10 = 12.
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

std::string ToLowerHex(std::span<const std::uint8_t> bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes)
    {
        // High half first, so 0x3F becomes "3f". A byte below 16 keeps its leading zero, which
        // holds the text at exactly twice the number of bytes.
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0xF]);
    }
    return text;
}

} // namespace Platform
