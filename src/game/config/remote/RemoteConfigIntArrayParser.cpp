/*
 * Turns bracketed, comma-separated text into integers, dropping blank pieces silently and
 * unparsable ones with a warning.
 */
#include "game/config/remote/RemoteConfigIntArrayParser.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"

#include <string>

namespace Morvik
{

std::vector<std::int32_t> CRemoteConfigIntArrayParser::ParseOrLogWarning(std::string_view rawValue, std::string_view logContext)
{
    std::vector<std::int32_t> values;
    std::string text = Platform::Trim(rawValue);
    auto first = text.find_first_not_of("[]");
    if (first == std::string::npos)
    {
        return values;
    }
    // A non-bracket character exists here, so last is valid and not before first. For "[35, 17]",
    // first is 1 and last is 6, giving the six characters "35, 17".
    auto last = text.find_last_not_of("[]");
    for (const auto& piece : Platform::Split(std::string_view(text).substr(first, last - first + 1), ','))
    {
        std::string item = Platform::Trim(piece);
        if (item.empty())
        {
            continue;
        }
        if (auto value = Platform::ParseInt32(item))
        {
            values.push_back(*value);
        }
        else
        {
            Platform::LogWarning("{}: failed to parse item '{}' from raw value '{}', skipping", logContext, item, rawValue);
        }
    }
    return values;
}

} // namespace Morvik
