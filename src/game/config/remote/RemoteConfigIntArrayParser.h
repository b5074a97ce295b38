#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Morvik
{

/// Reads a list-valued remote key such as "[35, 17, 45]". It never fails: items that are not integers are
/// skipped with a warning, so a bad remote value costs one entry, not the whole list.
class CRemoteConfigIntArrayParser final
{
public:
    /// The integers in the order of the text, duplicates kept. The log context names the reader and the key.
    static std::vector<std::int32_t> ParseOrLogWarning(std::string_view rawValue, std::string_view logContext);
};

} // namespace Morvik
