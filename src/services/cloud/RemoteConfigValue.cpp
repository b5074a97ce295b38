#include "services/cloud/RemoteConfigValue.h"

#include "platform/core/text/Format.h"

namespace Tessaro
{

namespace
{

std::string_view NormalisedRemoteText(std::string_view text)
{
    // Only the exact spellings: the service writes switches in lower case.
    if (text == "true")
    {
        return "1";
    }
    if (text == "false")
    {
        return "0";
    }
    return text;
}

} // namespace

SRemoteConfigValue::SRemoteConfigValue(std::string_view key, std::string_view text)
    : StringValue(NormalisedRemoteText(text)), StringKey(key)
{
    IntValue = Platform::ParseInt32(StringValue).value_or(0);
    BoolValue = IntValue == 1;
    FloatValue = static_cast<float>(IntValue) / 100.0f;
}

} // namespace Tessaro
