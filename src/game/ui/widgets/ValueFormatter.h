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
    /// A rifle's reload time as the armory's stat card writes it: "2.5s", "4s", "3.25s". What a mission asks
    /// for, on its cards, has two decimals always.
    static std::string ReloadSeconds(float seconds) { return UpToTwoDecimals(seconds) + "s"; }
};

} // namespace Morvik
