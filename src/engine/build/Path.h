#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Joins resource and bundle paths the way every platform's loaders accept them: with forward slashes.
class CPath final
{
public:
    /// Puts "/" between the parts, then turns every "\" into "/".
    static std::string Combine(std::span<const std::string_view> parts);
    static std::string Combine(std::initializer_list<std::string_view> parts) { return Combine(std::span(parts.begin(), parts.size())); }
};

} // namespace OrvaneEngine
