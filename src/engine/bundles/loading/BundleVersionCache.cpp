/*
 * Maps a bundle name and version to one file under the cache folder, and finds, writes and deletes
 * such files. Every path is built through FolderOf, so a malformed name throws
 * std::invalid_argument before the disk is touched. Nothing is remembered in memory: the presence
 * of the file is the whole record that a version is cached.
 */
#include "engine/bundles/loading/BundleVersionCache.h"

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "engine/bundles/BundleManifest.h"

#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

std::filesystem::path CBundleVersionCache::FolderOf(std::string_view bundleName) const
{
    // Names come from the build's configs, which are checked, but a path is never made from an unchecked one.
    if (!CBundleManifest::IsValidBundleName(bundleName))
    {
        throw std::invalid_argument("not a bundle name: " + std::string(bundleName));
    }
    return _folder / std::string(bundleName);
}

std::filesystem::path CBundleVersionCache::PathOf(std::string_view bundleName, const SHash128& version) const
{
    return FolderOf(bundleName) / (version.ToString() + ".bundle");
}

bool CBundleVersionCache::IsVersionCached(std::string_view bundleName, const SHash128& version) const
{
    std::error_code error;
    // The error_code overload makes a missing folder or an unreadable path count as not cached
    // instead of throwing.
    return std::filesystem::is_regular_file(PathOf(bundleName, version), error);
}

void CBundleVersionCache::Store(std::string_view bundleName, const SHash128& version, std::string_view archive) const
{
    CDataFolder::WriteFileAtomically(PathOf(bundleName, version), archive);
}

void CBundleVersionCache::ClearOtherCachedVersions(std::string_view bundleName, const SHash128& keep) const
{
    std::filesystem::path folder = FolderOf(bundleName);
    std::filesystem::path kept = PathOf(bundleName, keep);
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error))
    {
        // Both paths start from the same folder, so they compare directly: keeping version A
        // beside A.bundle and B.bundle removes B.bundle, and anything else lying there goes too.
        if (it->path() != kept)
        {
            std::error_code removeError;
            std::filesystem::remove_all(it->path(), removeError);
            if (removeError)
            {
                LogWarning("Could not remove the old bundle {}: {}", it->path().string(), removeError.message());
            }
        }
    }
}

void CBundleVersionCache::ClearAllCachedVersions(std::string_view bundleName) const
{
    std::error_code error;
    // A folder that does not exist is no error for remove_all, so clearing an uncached bundle logs
    // nothing.
    std::filesystem::remove_all(FolderOf(bundleName), error);
    if (error)
    {
        LogWarning("Could not remove the cached versions of bundle {}: {}", bundleName, error.message());
    }
}

} // namespace OrvaneEngine
