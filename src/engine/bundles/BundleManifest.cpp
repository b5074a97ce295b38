/*
 * Turns the JSON text of a bundle's manifest into a checked object and back, and computes the
 * sizes, hashes and version that go into it. Parsing goes top down through small helpers that each
 * check one value and throw CBundleFormatError through Fail, so a caller gets either a complete
 * manifest or an exception. Writing repeats no checks. The two name checks at the end serve
 * parsing, and the path check also guards the description of files on disk.
 */
#include "engine/bundles/BundleManifest.h"

#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/bundles/AssetBundleConfig.h"

#include <limits>
#include <unordered_set>

namespace OrvaneEngine
{

using namespace Platform;

std::string ReadBundleFile(const std::filesystem::path& file)
{
    auto text = ReadFile(file);
    if (!text)
    {
        throw CBundleFormatError(Format("cannot read {0}", file.string()));
    }
    return std::move(*text);
}

namespace ManifestDetail
{

[[noreturn]] void Fail(const std::string& what)
{
    throw CBundleFormatError("bundle manifest: " + what);
}

const CJson& Member(const CJson& object, std::string_view key)
{
    const CJson* value = object.Find(key);
    if (!value)
    {
        Fail(Format("\"{0}\" is missing", key));
    }
    return *value;
}

// Both bounds are inclusive. The type is tested first, so the number is read only from a value
// known to be an integer.
std::int64_t Integer(const CJson& value, std::string_view what, std::int64_t min, std::int64_t max)
{
    if (!value.IsInteger() || value.AsInt() < min || value.AsInt() > max)
    {
        Fail(Format("{0} must be a whole number from {1} to {2}", what, min, max));
    }
    return value.AsInt();
}

const std::string& Text(const CJson& value, std::string_view what)
{
    if (!value.IsString())
    {
        Fail(Format("{0} must be a text", what));
    }
    return value.AsString();
}

// An absent key counts as an empty list, while a key that is present with another type fails. The
// empty array is static because the function returns a reference, which must outlive the call.
const CJson::Array& List(const CJson& object, std::string_view key)
{
    const CJson* value = object.Find(key);
    static const CJson::Array Empty;
    if (!value)
    {
        return Empty;
    }
    if (!value->IsArray())
    {
        Fail(Format("\"{0}\" must be a list", key));
    }
    return value->AsArray();
}

// Held in 64 bits so that the range check happens before the cast to 32 bits: 2147483648 is
// refused instead of wrapping to a negative id.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

} // namespace ManifestDetail

CBundleManifest CBundleManifest::Parse(std::string_view text)
{
    using namespace ManifestDetail;
    CJson json;
    try
    {
        json = CJson::Parse(text);
    }
    catch (const CJsonParseError& error)
    {
        // Rethrown as CBundleFormatError, so malformed JSON reaches the caller as the same type as
        // a wrong field.
        Fail(error.what());
    }
    if (!json.IsObject())
    {
        Fail("the top must be an object");
    }
    CBundleManifest manifest;
    manifest.Id = static_cast<std::int32_t>(Integer(Member(json, "id"), "\"id\"", Int32Min, Int32Max));
    manifest.Name = Text(Member(json, "name"), "\"name\"");
    if (!IsValidBundleName(manifest.Name))
    {
        Fail(Format("\"{0}\" is not a bundle name", manifest.Name));
    }
    manifest.Version = Text(Member(json, "version"), "\"version\"");
    if (!SHash128::Parse(manifest.Version))
    {
        Fail("\"version\" must be 32 hexadecimal digits");
    }
    for (const auto& dependency : List(json, "dependencies"))
    {
        manifest.Dependencies.push_back(static_cast<std::int32_t>(Integer(dependency, "a dependency", Int32Min, Int32Max)));
    }
    for (const auto& scene : List(json, "scenes"))
    {
        manifest.Scenes.push_back(Text(scene, "a scene"));
    }
    std::unordered_set<std::string> seen;
    for (const auto& asset : List(json, "assets"))
    {
        if (!asset.IsObject())
        {
            Fail("an asset must be an object");
        }
        SBundleAssetEntry entry;
        entry.Path = Text(Member(asset, "path"), "an asset's \"path\"");
        if (!IsSafeAssetPath(entry.Path))
        {
            Fail(Format("\"{0}\" is not a relative path inside the bundle", entry.Path));
        }
        // Paths compare byte for byte, so "a.json" and "A.json" count as two assets. Uniqueness
        // matters because Find returns the first match and would hide a second entry.
        if (!seen.insert(entry.Path).second)
        {
            Fail(Format("\"{0}\" is listed twice", entry.Path));
        }
        entry.Kind = Text(Member(asset, "kind"), "an asset's \"kind\"");
        if (entry.Kind != TemplateKind && entry.Kind != SpriteKind && entry.Kind != FileKind)
        {
            Fail(Format("\"{0}\" has the unknown kind \"{1}\"", entry.Path, entry.Kind));
        }
        // Zero is allowed, so an empty file can be listed. The lower bound of 0 also makes the
        // cast to unsigned lossless.
        entry.Size =
            static_cast<std::uint64_t>(Integer(Member(asset, "size"), "an asset's \"size\"", 0, static_cast<std::int64_t>(MaxAssetSize)));
        entry.Sha256 = Text(Member(asset, "sha256"), "an asset's \"sha256\"");
        if (!CSha256::IsHexDigest(entry.Sha256))
        {
            Fail(Format("the \"sha256\" of \"{0}\" must be 64 lower-case hexadecimal digits", entry.Path));
        }
        manifest.Assets.push_back(std::move(entry));
    }
    return manifest;
}

// The keys must stay the same as those Parse reads. The three lists are written even when empty,
// though Parse would accept their absence.
std::string CBundleManifest::Write() const
{
    CJson json = CJson::MakeObject();
    json.Set("id", Id);
    json.Set("name", Name);
    json.Set("version", Version);
    CJson dependencies = CJson::MakeArray();
    for (auto dependency : Dependencies)
    {
        dependencies.PushBack(dependency);
    }
    json.Set("dependencies", std::move(dependencies));
    CJson scenes = CJson::MakeArray();
    for (const auto& scene : Scenes)
    {
        scenes.PushBack(scene);
    }
    json.Set("scenes", std::move(scenes));
    CJson assets = CJson::MakeArray();
    for (const auto& asset : Assets)
    {
        CJson entry = CJson::MakeObject();
        entry.Set("path", asset.Path);
        entry.Set("kind", asset.Kind);
        entry.Set("size", static_cast<std::int64_t>(asset.Size));
        entry.Set("sha256", asset.Sha256);
        assets.PushBack(std::move(entry));
    }
    json.Set("assets", std::move(assets));
    return json.Dump(2) + "\n";
}

// A linear search by exact path, null when nothing matches. The pointer leads into Assets, so it
// is valid only until that vector changes or the manifest goes.
const SBundleAssetEntry* CBundleManifest::Find(std::string_view path) const
{
    for (const auto& asset : Assets)
    {
        if (asset.Path == path)
        {
            return &asset;
        }
    }
    return nullptr;
}

std::uint64_t CBundleManifest::ContentSize() const
{
    std::uint64_t total = 0;
    for (const auto& asset : Assets)
    {
        total += asset.Size;
    }
    return total;
}

std::string CBundleManifest::ComputeVersion() const
{
    CSha256 hasher;
    for (const auto& asset : Assets)
    {
        // Each field ends with a newline, which keeps neighbouring fields apart in the hash. The
        // order of the assets counts, so the same files listed differently give another version.
        // Id, name, dependencies and scenes do not enter, so changing only those leaves the
        // version as it was.
        hasher.Update(Format("{0}\n{1}\n{2}\n{3}\n", asset.Path, asset.Kind, static_cast<std::int64_t>(asset.Size), asset.Sha256));
    }
    // The digest has 64 digits; the cut to 32 gives the length Parse demands of a version.
    return hasher.FinishHex().substr(0, 32);
}

SBundleAssetEntry CBundleManifest::DescribeFile(const std::filesystem::path& folder, std::string path, std::string kind)
{
    if (!IsSafeAssetPath(path))
    {
        ManifestDetail::Fail(Format("\"{0}\" is not a relative path inside the bundle", path));
    }
    // Joined only after the path check, so the result stays below the folder by name, and before
    // the path is moved into the entry.
    std::filesystem::path file = folder / path;
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    if (error)
    {
        ManifestDetail::Fail(Format("cannot read {0}", file.string()));
    }
    return {std::move(path), std::move(kind), static_cast<std::uint64_t>(size), CSha256::HexOfFile(file)};
}

bool CBundleManifest::IsSafeAssetPath(std::string_view path)
{
    // Emptiness is tested first because front() needs at least one character.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    {
        return false;
    }
    std::size_t start = 0;
    // The comparison includes the size itself so that a trailing slash is caught: for "a/" the
    // second round starts at 2, finds an empty part and refuses. For "a/b" the parts are "a" and
    // "b", then start becomes 4, past the size of 3, and the loop ends.
    while (start <= path.size())
    {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
        {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool CBundleManifest::IsValidBundleName(std::string_view name)
{
    // The ban on a leading dot also rules out "." and "..". A length of 128 still passes.
    if (name.empty() || name.front() == '.' || name.size() > 128)
    {
        return false;
    }
    for (char c : name)
    {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain)
        {
            return false;
        }
    }
    return true;
}

} // namespace OrvaneEngine
