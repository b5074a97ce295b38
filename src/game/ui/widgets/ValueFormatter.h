#pragma once

#include <cstdint>
#include <string>

namespace Morvik
{

/// The short amounts every screen shows: all digits with blank-separated thousands up to 99 999, then thousands
/// with a "k", then millions and above with four significant digits and a letter.
class CValueFormatter final
{
public:
    static std::string GetValueShort(int value) { return GetValueShort(static_cast<std::int64_t>(value)); }
    static std::string GetValueShort(std::int64_t value);
    /// All digits, groups of three separated by one blank: 12345 is "12 345".
    static std::string WithSpaceSeparator(std::int64_t value);
    /// Two decimals at most, without trailing zeros: 1.5 is "1.5", 2 is "2", 0.333 is "0.33".
    static std::string UpToTwoDecimals(float value);
    /// A reload time, or the time an upgrade saves of it, with two decimals always: "2.50s", "4.00s", "0.75s". The
    /// armory's card, its upgrade gains and what a mission asks for all write it so, to be read against each other.
    static std::string ReloadSeconds(float seconds);
};

} // namespace Morvik
