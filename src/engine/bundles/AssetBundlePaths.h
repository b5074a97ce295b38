#pragma once

#include "engine/build/Platform.h"

#include <filesystem>
#include <string>

namespace OrvaneEngine
{

class CAssetBundleConfig;

/// Where bundles are on this machine: the package's bundle folder, which holds every baked bundle under its name
/// (a folder, or an archive file), and the version cache's folder in the data folder.
class CAssetBundlePaths final
{
public:
    CAssetBundlePaths(std::filesystem::path streamingAssetsBundlePath, std::filesystem::path versionCacheFolder)
        : _streamingAssetsBundlePath(std::move(streamingAssetsBundlePath)), _versionCacheFolder(std::move(versionCacheFolder))
    {
    }

    /// "Android" or "iOS", the content server's folder for the platform; throws std::invalid_argument naming
    /// "platform" for any other kind.
    static std::string GetPlatformName(EPlatform platform);
    /// The name for the platform this build runs as.
    static std::string PlatformName() { return GetPlatformName(CPlatform::Platform); }

    const std::filesystem::path& StreamingAssetsBundlePath() const { return _streamingAssetsBundlePath; }
    /// The bundle's place in the package.
    std::filesystem::path StreamingAssetsPath(const CAssetBundleConfig& config) const;
    const std::filesystem::path& VersionCacheFolder() const { return _versionCacheFolder; }

private:
    std::filesystem::path _streamingAssetsBundlePath;
    std::filesystem::path _versionCacheFolder;
};

} // namespace OrvaneEngine
