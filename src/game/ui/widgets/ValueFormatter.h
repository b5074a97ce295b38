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
};

} // namespace Morvik
