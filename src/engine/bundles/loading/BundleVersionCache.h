#pragma once

#include "engine/bundles/AssetBundleConfig.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Downloaded bundles kept on disk between runs, one archive per bundle name and version:
/// <folder>/<name>/<version>.bundle. An archive is stored only after it was checked, and it replaces the file
/// atomically, so a file found here was a good bundle when it was written. Safe to use from any thread for
/// different bundles.
class CBundleVersionCache final
{
public:
    explicit CBundleVersionCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool IsVersionCached(std::string_view bundleName, const SHash128& version) const;
    std::filesystem::path PathOf(std::string_view bundleName, const SHash128& version) const;
    /// Throws std::filesystem::filesystem_error when the file cannot be written.
    void Store(std::string_view bundleName, const SHash128& version, std::string_view archive) const;
    /// Removes every version of the bundle but one.
    void ClearOtherCachedVersions(std::string_view bundleName, const SHash128& keep) const;
    void ClearAllCachedVersions(std::string_view bundleName) const;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path FolderOf(std::string_view bundleName) const;

    std::filesystem::path _folder;
};

} // namespace OrvaneEngine
