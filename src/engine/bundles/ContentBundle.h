#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleObject.h"
#include "engine/images/ImageDecoder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform
{
class CObject;
class CScene;
} // namespace Platform

namespace OrvaneEngine
{

class CAssetBundleConfig;

/// Where the objects of a bundle are made: template objects go under an inactive parent, so that nothing in them wakes
/// until a copy is made, and pictures go through the image decoder.
struct SBundleAssetContext
{
    Platform::CScene& Scene;
    Platform::CObject& TemplateParent;
    IImageDecoder* ImageDecoder = nullptr;
};

/// What was loaded from a bundle, handed over when it closes.
struct SLoadedBundleObjects
{
    std::vector<Platform::CRef<Platform::CObject>> Templates;
    std::vector<std::unique_ptr<CBundleAsset>> Assets;
};

/// An open content bundle: a baked folder or an archive, checked against the build's config when opened, and the
/// objects loaded from it so far. Loading one path twice gives the same object while the bundle is open.
class CContentBundle final : public Platform::CLifetimeOwner
{
    struct SStorage;

public:
    /// Reads one asset's bytes and checks them against the manifest. It touches nothing but what it holds, so it may
    /// run on another thread.
    class CAssetReader final
    {
    public:
        CAssetReader(std::shared_ptr<const SStorage> storage, SBundleAssetEntry entry)
            : _storage(std::move(storage)), _entry(std::move(entry))
        {
        }
        /// Throws CBundleFormatError when the bytes differ from the manifest.
        std::string Read() const;
        const SBundleAssetEntry& Entry() const { return _entry; }

    private:
        std::shared_ptr<const SStorage> _storage;
        SBundleAssetEntry _entry;
    };

    /// Opens a baked bundle folder, or a bundle archive when the path is a file. The manifest must have the config's
    /// checksum and name the config's id, name and version, and a folder must hold every asset it lists at its
    /// size. Throws CBundleFormatError.
    static std::unique_ptr<CContentBundle> Open(const std::filesystem::path& location, const CAssetBundleConfig& config);
    /// Opens an archive that was checked already; its manifest must still belong to the config.
    static std::unique_ptr<CContentBundle> FromArchive(CBundleArchive archive, const CAssetBundleConfig& config);
    ~CContentBundle();

    const std::string& Name() const;
    const CBundleManifest& Manifest() const;

    /// Nothing when the bundle has no such asset.
    std::optional<CAssetReader> Reader(std::string_view path) const;
    /// The object made of the asset already, if any.
    CBundleObject FindLoaded(std::string_view path) const;
    /// The asset as an object, made the first time it is asked for; nothing when the bundle has no such asset.
    CBundleObject LoadAsset(std::string_view path, const SBundleAssetContext& context);
    /// The same, from bytes an asset reader produced elsewhere.
    CBundleObject LoadAsset(const SBundleAssetEntry& entry, std::string bytes, const SBundleAssetContext& context);
    /// The asset and everything inside it: a template object and then its descendants, depth first.
    std::vector<CBundleObject> LoadAssetWithSubAssets(std::string_view path, const SBundleAssetContext& context);
    static std::vector<CBundleObject> SubAssetsOf(const CBundleObject& loaded);

    /// Takes what was loaded, for whoever closes the bundle to destroy or keep.
    SLoadedBundleObjects TakeLoadedObjects();

private:
    explicit CContentBundle(std::shared_ptr<const SStorage> storage) : _storage(std::move(storage)) {}
    CBundleObject Make(const SBundleAssetEntry& entry, std::string bytes, const SBundleAssetContext& context);

    std::shared_ptr<const SStorage> _storage;
    std::unordered_map<std::string, CBundleObject> _loaded;
    SLoadedBundleObjects _objects;
};

} // namespace OrvaneEngine
