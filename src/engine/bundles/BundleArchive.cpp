/*
 * Writes a bundle folder as one archive string and reads such a string back as a checked bundle.
 * Pack and Open share one layout, so a change to the header or to the order of the assets in one
 * needs the same change in the other. The archive holds no offsets: Open finds them by adding up
 * the manifest's sizes in order, and AssetBytes cuts its views with them.
 */
#include "engine/bundles/BundleArchive.h"

#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace ArchiveDetail
{

// 8 bytes of magic and 4 of length: the manifest text starts at offset 12.
constexpr std::size_t HeaderSize = CBundleArchive::Magic.size() + 4;

} // namespace ArchiveDetail

std::string CBundleArchive::Pack(const std::filesystem::path& folder)
{
    std::string manifestText = ReadBundleFile(folder / CBundleManifest::FileName);
    auto manifest = CBundleManifest::Parse(manifestText);
    // The header has four bytes for the length, and the cast below would silently drop higher
    // bits.
    if (manifestText.size() > 0xffffffffu)
    {
        throw CBundleFormatError("the manifest is too long for a bundle archive");
    }
    std::string out(Magic);
    auto length = static_cast<std::uint32_t>(manifestText.size());
    for (int i = 0; i < 4; ++i)
    {
        // Low byte first on every machine: a length of 300 (0x12c) becomes 2c 01 00 00.
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
    }
    // The text exactly as read, because Open hashes these very bytes.
    out += manifestText;
    for (const auto& asset : manifest.Assets)
    {
        std::string bytes = ReadBundleFile(folder / asset.Path);
        if (bytes.size() != asset.Size || CSha256::Hex(bytes) != asset.Sha256)
        {
            throw CBundleFormatError(Format("{0} in {1} differs from its manifest", asset.Path, folder.string()));
        }
        out += bytes;
    }
    return out;
}

CBundleArchive CBundleArchive::Open(std::shared_ptr<const std::string> bytes, std::string_view expectedChecksum)
{
    const std::string& data = *bytes;
    if (data.size() < ArchiveDetail::HeaderSize || std::string_view(data).substr(0, Magic.size()) != Magic)
    {
        throw CBundleFormatError("not a bundle archive");
    }
    std::uint64_t manifestLength = 0;
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and set
        // all higher bits.
        manifestLength |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[Magic.size() + i])) << (8 * i);
    }
    // The size check above keeps this subtraction from wrapping below zero.
    if (data.size() - ArchiveDetail::HeaderSize < manifestLength)
    {
        throw CBundleFormatError("the bundle archive ends inside its manifest");
    }
    std::string_view manifestText = std::string_view(data).substr(ArchiveDetail::HeaderSize, manifestLength);
    if (CSha256::Hex(manifestText) != expectedChecksum)
    {
        throw CBundleFormatError("the bundle archive's manifest is not the one this build expects");
    }
    CBundleArchive archive;
    archive._manifest = CBundleManifest::Parse(manifestText);
    std::size_t offset = ArchiveDetail::HeaderSize + manifestLength;
    std::uint64_t expectedSize = offset + archive._manifest.ContentSize();
    // With a manifest of 100 bytes and assets of 30 and 20, the assets start at 112 and 142 and
    // the size must be 162.
    if (data.size() != expectedSize)
    {
        throw CBundleFormatError(Format("the bundle archive has {0} bytes where its manifest makes {1}", data.size(), expectedSize));
    }
    for (const auto& asset : archive._manifest.Assets)
    {
        if (CSha256::Hex(std::string_view(data).substr(offset, asset.Size)) != asset.Sha256)
        {
            throw CBundleFormatError(Format("{0} in the bundle archive differs from its manifest", asset.Path));
        }
        archive._offsets.emplace(asset.Path, offset);
        offset += asset.Size;
    }
    // Shares the string instead of copying it, which keeps the views from AssetBytes valid while
    // the archive lives.
    archive._bytes = std::move(bytes);
    return archive;
}

std::string_view CBundleArchive::AssetBytes(const SBundleAssetEntry& asset) const
{
    // Throws std::out_of_range for a path the manifest does not list.
    return std::string_view(*_bytes).substr(_offsets.at(asset.Path), asset.Size);
}

} // namespace OrvaneEngine
