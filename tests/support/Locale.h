#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace TestSupport
{

/// Gives the device a locale ("en_GB.UTF-8") through the environment variable the game reads first; nullopt gives
/// back the one the tests were started with.
inline void OverrideLocale(const std::optional<std::string>& locale)
{
    static const std::optional<std::string> started = []() -> std::optional<std::string>
    {
        const char* value = std::getenv("LC_ALL");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
    const std::optional<std::string>& value = locale ? locale : started;
    if (value)
    {
        ::setenv("LC_ALL", value->c_str(), 1);
    }
    else
    {
        ::unsetenv("LC_ALL");
    }
}

} // namespace TestSupport
