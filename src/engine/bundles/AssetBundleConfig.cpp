/*
 * Describes one bundle and converts its 128-bit version between text and number. A config is
 * filled from a baked folder's manifest or field by field, and the version stays text until
 * Hash128 parses it. Filling a config does not check it, so Validate has to be called before the
 * fields are relied on.
 */
#include "engine/bundles/AssetBundleConfig.h"

#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/Files.h"
#include "engine/build/Platform.h"
#include "engine/bundles/BundleManifest.h"

#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

std::optional<SHash128> SHash128::Parse(std::string_view text)
{
    if (text.size() != 32)
    {
        return std::nullopt;
    }
    SHash128 hash;
    for (std::size_t i = 0; i < 32; ++i)
    {
        int value = HexDigitValue(text[i]);
        if (value < 0)
        {
            return std::nullopt;
        }
        // The first 16 digits fill High and the last 16 fill Low. Each step shifts the earlier
        // digits up by four bits, so "1f" at the start goes from 0x1 to 0x1f.
        std::uint64_t& half = i < 16 ? hash.High : hash.Low;
        half = (half << 4) | static_cast<std::uint64_t>(value);
    }
    return hash;
}

std::string SHash128::ToString() const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (std::size_t i = 0; i < 16; ++i)
    {
        // Counts digits from the right of each half: i = 0 writes the lowest four bits of High at
        // position 15 and those of Low at position 31. Leading zeros are kept, so Parse accepts
        // the result.
        text[15 - i] = Digits[(High >> (4 * i)) & 0xf];
        text[31 - i] = Digits[(Low >> (4 * i)) & 0xf];
    }
    return text;
}

CAssetBundleConfig::CAssetBundleConfig(std::int32_t bundleId, std::string bundleName, EBundleType deliveryType, std::string checksum,
                                       std::string hash128, std::int32_t sizeInKb, std::vector<std::int32_t> dependencies,
                                       std::vector<std::string> containingScenes)
    : _bundleId(bundleId),
      _bundleName(std::move(bundleName)),
      _androidDeliveryType(deliveryType),
      _iosDeliveryType(deliveryType),
      _checksum(std::move(checksum)),
      _currentHash128(std::move(hash128)),
      _sizeInKb(sizeInKb),
      _dependencies(std::move(dependencies)),
      _containingScenes(std::move(containingScenes))
{
}

CAssetBundleConfig CAssetBundleConfig::FromBakedFolder(const std::filesystem::path& folder, EBundleType deliveryType)
{
    auto read = Platform::ReadFile(folder / CBundleManifest::FileName);
    if (!read)
    {
        throw CBundleFormatError(Format("no bundle manifest in {0}", folder.string()));
    }
    std::string manifestText = std::move(*read);
    auto manifest = CBundleManifest::Parse(manifestText);
    // Rounded up, so that a small bundle still weighs something in the progress.
    auto kilobytes = (manifestText.size() + manifest.ContentSize() + 1023) / 1024;
    // The checksum covers the manifest text exactly as read, so even a change of white space gives
    // another one. The size counts the manifest and its content: 1025 bytes make 2 KB. The cap
    // keeps a huge total from turning negative in the cast, which Validate would refuse.
    return CAssetBundleConfig(manifest.Id, manifest.Name, deliveryType, CSha256::Hex(manifestText), manifest.Version,
                              static_cast<std::int32_t>(std::min<std::uint64_t>(kilobytes, std::numeric_limits<std::int32_t>::max())),
                              manifest.Dependencies, manifest.Scenes);
}

SHash128 CAssetBundleConfig::Hash128() const
{
    // Parsed again on each call, since only the text is stored.
    auto hash = SHash128::Parse(_currentHash128);
    if (!hash)
    {
        throw std::invalid_argument(Format("bundle {0} ({1}) has no valid version hash", _bundleName, _bundleId));
    }
    return *hash;
}

EBundleType CAssetBundleConfig::DeliveryType() const
{
    return CPlatform::IsAndroidPlatform ? _androidDeliveryType : _iosDeliveryType;
}

// Checks the form of the fields and reads nothing from disk.
void CAssetBundleConfig::Validate() const
{
    // Always throws, so the checks after a failed one do not run.
    auto fail = [this](std::string_view what)
    { throw std::invalid_argument(Format("bundle config {0} ({1}): {2}", _bundleName, _bundleId, what)); };
    if (!CBundleManifest::IsValidBundleName(_bundleName))
    {
        fail("the name must be a plain file name");
    }
    if (!CSha256::IsHexDigest(_checksum))
    {
        fail("the checksum must be a SHA-256 in 64 lower-case hexadecimal digits");
    }
    if (!SHash128::Parse(_currentHash128))
    {
        fail("the version hash must be 32 hexadecimal digits");
    }
    if (_sizeInKb < 0)
    {
        fail("the size must not be negative");
    }
}

} // namespace OrvaneEngine
