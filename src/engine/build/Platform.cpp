/*
 * Builds the store page address, choosing the branch at compile time. The passed id matters on iOS
 * alone; Android uses the build's own identifier.
 */
#include "engine/build/Platform.h"

namespace OrvaneEngine
{

std::optional<std::string> CPlatform::GetStoreUrl(std::string_view iosApplicationStoreId)
{
    if constexpr (IsAndroidPlatform)
    {
        return std::string(AndroidStorePagePrefix) + std::string(ApplicationIdentifier);
    }
    else if constexpr (IsIosPlatform)
    {
        return std::string(IosStorePagePrefix) + std::string(iosApplicationStoreId);
    }
    else
    {
        return std::nullopt;
    }
}

} // namespace OrvaneEngine
