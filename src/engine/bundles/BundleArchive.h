#pragma once

#include "engine/bundles/BundleManifest.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace OrvaneEngine
{

/// A whole bundle in one file, as the content server hands it out and the version cache keeps it: the 8 bytes
/// "MVKBNDL1", the manifest's length as 4 bytes little-endian, the manifest exactly as it is in the bundle folder,
/// then every asset's bytes in the manifest's order.
class CBundleArchive final
{
public:
    static constexpr std::string_view Magic = "MVKBNDL1";

    /// Packs a baked bundle folder, checking every asset against the manifest first. Throws CBundleFormatError.
    static std::string Pack(const std::filesystem::path& folder);

    /// Checks an archive completely before anything uses it: the manifest's SHA-256 must be the one the build
    /// expects, the file must be exactly as long as the manifest says, and every asset must have its SHA-256.
    /// Throws CBundleFormatError, so a cut-off or altered file is never taken for a bundle.
    static CBundleArchive Open(std::shared_ptr<const std::string> bytes, std::string_view expectedChecksum);

    const CBundleManifest& Manifest() const { return _manifest; }
    /// The bytes of an asset the manifest lists.
    std::string_view AssetBytes(const SBundleAssetEntry& asset) const;
    std::size_t Size() const { return _bytes->size(); }

private:
    CBundleArchive() = default;

    std::shared_ptr<const std::string> _bytes;
    CBundleManifest _manifest;
    std::unordered_map<std::string, std::size_t> _offsets;
};

} // namespace OrvaneEngine
