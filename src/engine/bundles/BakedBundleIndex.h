#pragma once

#include "engine/bundles/AssetBundleConfig.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

/// The list of the bundles a bake made, "bundles/index.json" in the baked content folder beside the bundle folders
/// themselves: one config a bundle, as the bundle manager takes them, in the order content/bundles.yaml lists them.
///
///     {"bundles": [{"bundleId": 2, "bundleName": "Core", "checksum": "...", "currentHash128": "...", ...}]}
class CBakedBundleIndex final
{
public:
    static constexpr std::string_view Folder = "bundles";
    static constexpr std::string_view FileName = "bundles/index.json";

    /// The package's bundle folder in a content folder: what CAssetBundlePaths takes as its first argument.
    static std::filesystem::path BundleFolder(const std::filesystem::path& contentFolder) { return contentFolder / Folder; }

    /// The configs of a content folder's index; none when the folder has no index. Throws CBundleFormatError for an
    /// index that cannot be read or holds a config that cannot be used.
    static std::vector<CAssetBundleConfig> Load(const std::filesystem::path& contentFolder);
    static std::vector<CAssetBundleConfig> Parse(std::string_view text);
    static std::string Write(const std::vector<CAssetBundleConfig>& configs);
};

} // namespace OrvaneEngine
