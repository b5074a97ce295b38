#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

/// A bundle's content that does not match what it claims: a malformed manifest, a missing file, or a size or hash
/// that differs from the manifest's or the build's.
class CBundleFormatError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A file of a baked bundle, whole; throws CBundleFormatError naming it when it cannot be read.
std::string ReadBundleFile(const std::filesystem::path& file);

/// One asset of a bundle as its manifest lists it.
struct SBundleAssetEntry
{
    /// Relative to the bundle, with forward slashes: "menus/shop.json".
    std::string Path;
    /// "template" (an object tree), "sprite" (an encoded picture) or "file" (bytes its user reads itself).
    std::string Kind;
    std::uint64_t Size = 0;
    /// SHA-256 of the file, 64 lower-case hexadecimal digits.
    std::string Sha256;

    bool operator==(const SBundleAssetEntry&) const = default;
};

/// The manifest of a baked bundle, "manifest.json" at the top of its folder: its id and name, the version of this
/// build, the bundles it depends on, the scenes it holds, and every asset with its size and SHA-256.
/// docs/content.md describes the format.
class CBundleManifest final
{
public:
    static constexpr std::string_view FileName = "manifest.json";
    static constexpr std::string_view TemplateKind = "template";
    static constexpr std::string_view SpriteKind = "sprite";
    static constexpr std::string_view FileKind = "file";
    /// No asset may be larger; it keeps every sum of sizes far from overflowing.
    static constexpr std::uint64_t MaxAssetSize = std::uint64_t{1} << 40;

    /// Reads and checks a manifest; throws CBundleFormatError naming what is wrong.
    static CBundleManifest Parse(std::string_view text);
    /// The manifest as the baker writes it.
    std::string Write() const;

    const SBundleAssetEntry* Find(std::string_view path) const;
    /// The sum of the assets' sizes.
    std::uint64_t ContentSize() const;
    /// A version that changes with the content: the first 32 hexadecimal digits of the SHA-256 of the asset list.
    std::string ComputeVersion() const;
    /// Describes a file of a bundle folder by reading it. Throws CBundleFormatError when the path is not a safe
    /// relative path or the file cannot be read.
    static SBundleAssetEntry DescribeFile(const std::filesystem::path& folder, std::string path, std::string kind);

    /// A relative path of plain names below the bundle: no "..", no ".", no empty part, no backslash, not absolute.
    static bool IsSafeAssetPath(std::string_view path);
    /// A bundle name usable as a file name and an address part: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool IsValidBundleName(std::string_view name);

    std::int32_t Id = 0;
    std::string Name;
    /// The version of this build of the bundle, 32 hexadecimal digits; the bundle's config carries the same text.
    std::string Version;
    std::vector<std::int32_t> Dependencies;
    std::vector<std::string> Scenes;
    std::vector<SBundleAssetEntry> Assets;
};

} // namespace OrvaneEngine
