#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessaro
{

/// One remote-configuration value with all its readings. Numbers travel as text: fractions as whole
/// hundredths, switches as 1 and 0, so every reading is fixed when the record is made and never changes.
struct SRemoteConfigValue
{
    SRemoteConfigValue(std::string_view key, std::string_view text);

    std::string StringValue;
    std::string StringKey;
    float FloatValue = 0.0f;
    bool BoolValue = false;
    std::int32_t IntValue = 0;
};

} // namespace Tessaro
