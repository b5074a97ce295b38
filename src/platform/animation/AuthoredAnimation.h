#pragma once

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

/// What the clip and graph readers share: their errors and their authored names.
namespace Platform::AuthoredAnimation
{

[[noreturn]] inline void ThrowAt(std::string_view where, const CJson& at, const std::string& what)
{
    throw CContentError(WithLine(where, at) + ": " + what);
}

/// Authored names are matched with their first letter in either case ("float" or "Float").
template <class E>
std::optional<E> ParseName(std::string name)
{
    if (!name.empty())
    {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return EnumParse<E>(name);
}

} // namespace Platform::AuthoredAnimation
