#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

class CBundleManifest;

/// Where a bundle comes from.
enum class EBundleType : std::int32_t
{
    /// Inside the application package.
    Local = 0,
    /// From the content server, kept in the version cache once downloaded.
    Remote = 1,
};
ENUM_NAMES(EBundleType, Local, Remote)

/// The 128-bit version of one build of a bundle, written as 32 hexadecimal digits.
struct SHash128
{
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    /// Nothing when the text is not 32 hexadecimal digits.
    static std::optional<SHash128> Parse(std::string_view text);
    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;

    bool operator==(const SHash128&) const = default;
};

/// One bundle the build knows: its id and name, where it comes from on each platform, the checksum and version of
/// its current build, its size and what it depends on. The baker writes these from the baked bundles.
class CAssetBundleConfig final
{
public:
    CAssetBundleConfig() = default;
    CAssetBundleConfig(std::int32_t bundleId, std::string bundleName, EBundleType deliveryType, std::string checksum, std::string hash128,
                       std::int32_t sizeInKb, std::vector<std::int32_t> dependencies, std::vector<std::string> containingScenes);
    /// The config of a baked bundle folder, with the same delivery on every platform. Throws CBundleFormatError.
    static CAssetBundleConfig FromBakedFolder(const std::filesystem::path& folder, EBundleType deliveryType);

    std::int32_t BundleId() const { return _bundleId; }
    /// The bundle's file name: its folder in the package, its name in the version cache and the last part of its address.
    const std::string& BundleName() const { return _bundleName; }
    /// The SHA-256 of the bundle's manifest, which lists the size and SHA-256 of every asset, so it pins the whole content.
    const std::string& Checksum() const { return _checksum; }
    /// The version of the bundle's current build; throws std::invalid_argument when the text is not a version.
    SHash128 Hash128() const;
    std::int32_t SizeInKb() const { return _sizeInKb; }
    /// The ids of the bundles this one needs, in authored order.
    const std::vector<std::int32_t>& Dependencies() const { return _dependencies; }
    const std::vector<std::string>& ContainingScenes() const { return _containingScenes; }
    /// The delivery of the platform this build runs as.
    EBundleType DeliveryType() const;
    bool IsSceneBundle() const { return !_containingScenes.empty(); }

    /// Throws std::invalid_argument naming the first field that cannot be used: a name that is not a plain file name,
    /// a checksum or version of the wrong form, or a negative size.
    void Validate() const;

private:
    std::int32_t _bundleId = 0;
    std::string _bundleName;
    EBundleType _androidDeliveryType = EBundleType::Local;
    EBundleType _iosDeliveryType = EBundleType::Local;
    std::string _checksum;
    std::string _currentHash128;
    std::int32_t _sizeInKb = 0;
    std::vector<std::int32_t> _dependencies;
    std::vector<std::string> _containingScenes;

    AUTHORED_FIELDS(CAssetBundleConfig, _bundleId, _bundleName, _androidDeliveryType, _iosDeliveryType, _checksum, _currentHash128,
                    _sizeInKb, _dependencies, _containingScenes)
};

} // namespace OrvaneEngine
