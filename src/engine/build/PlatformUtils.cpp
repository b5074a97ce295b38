#include "engine/build/PlatformUtils.h"

namespace OrvaneEngine
{

std::optional<int> CPlatformUtils::GetAndroidSDKLevel()
{
    // The level is read from the Java runtime, and this process runs without one: the read fails, which
    // callers know as an empty answer.
    return std::nullopt;
}

} // namespace OrvaneEngine
