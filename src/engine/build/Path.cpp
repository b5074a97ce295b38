/*
 * Joins path parts with forward slashes; empty parts still get their separator, so "ui", "" and
 * "a\b" give "ui//a/b".
 */
#include "engine/build/Path.h"

#include <algorithm>

namespace OrvaneEngine
{

std::string CPath::Combine(std::span<const std::string_view> parts)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        if (i > 0)
        {
            joined += '/';
        }
        joined += parts[i];
    }
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

} // namespace OrvaneEngine
