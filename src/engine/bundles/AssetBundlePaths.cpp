/*
 * Names the content server's folder for a platform and finds a bundle's place in the package.
 */
#include "engine/bundles/AssetBundlePaths.h"

#include "engine/bundles/AssetBundleConfig.h"

#include <stdexcept>

namespace OrvaneEngine
{

std::string CAssetBundlePaths::GetPlatformName(EPlatform platform)
{
    switch (platform)
    {
    case EPlatform::Android:
        return "Android";
    case EPlatform::Apple:
        return "iOS";
    default:
        // None and Standalone end here, as they have no folder name.
        throw std::invalid_argument("platform");
    }
}

std::filesystem::path CAssetBundlePaths::StreamingAssetsPath(const CAssetBundleConfig& config) const
{
    return _streamingAssetsBundlePath / config.BundleName();
}

} // namespace OrvaneEngine
