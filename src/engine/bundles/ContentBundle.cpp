/*
 * Opens a content bundle from a folder or an archive and turns its assets into objects. Both ways
 * of opening check the manifest against the config before a bundle exists, then put the manifest
 * and the source of the bytes into one shared storage that is constant from then on. Asset readers
 * share that storage, so they can fetch bytes apart from the bundle, while the bundle keeps the
 * record of what was made. A load looks in that record first, then reads the bytes, then makes the
 * object.
 */
#include "engine/bundles/ContentBundle.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/crypto/Sha256.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"
#include "engine/bundles/AssetBundleConfig.h"

namespace OrvaneEngine
{

using namespace Platform;

// Held through shared pointers to const by the bundle and its readers, so a reader still works
// after the bundle is gone.
struct CContentBundle::SStorage
{
    CBundleManifest Manifest;
    /// Empty for an archive, which holds its own bytes.
    std::filesystem::path Folder;
    std::optional<CBundleArchive> Archive;
};

namespace ContentDetail
{

void CheckBelongsTo(const CBundleManifest& manifest, const CAssetBundleConfig& config)
{
    // The version is compared as a parsed hash, not as text.
    if (manifest.Id != config.BundleId() || manifest.Name != config.BundleName() || SHash128::Parse(manifest.Version) != config.Hash128())
    {
        throw CBundleFormatError(Format("the bundle found for {0} ({1}) is {2} ({3}) of version {4}", config.BundleName(),
                                        config.BundleId(), manifest.Name, manifest.Id, manifest.Version));
    }
}

} // namespace ContentDetail

std::unique_ptr<CContentBundle> CContentBundle::Open(const std::filesystem::path& location, const CAssetBundleConfig& config)
{
    std::error_code error;
    // With an error code a missing path gives false instead of throwing, so it goes on to the
    // folder branch and fails while the manifest is read.
    if (std::filesystem::is_regular_file(location, error))
    {
        auto bytes = std::make_shared<const std::string>(ReadBundleFile(location));
        return FromArchive(CBundleArchive::Open(std::move(bytes), config.Checksum()), config);
    }
    std::string manifestText = ReadBundleFile(location / CBundleManifest::FileName);
    // The hash is taken over the raw text before parsing, so a manifest with another checksum is
    // never parsed.
    if (CSha256::Hex(manifestText) != config.Checksum())
    {
        throw CBundleFormatError(Format("the manifest in {0} is not the one this build expects", location.string()));
    }
    auto storage = std::make_shared<SStorage>();
    storage->Manifest = CBundleManifest::Parse(manifestText);
    ContentDetail::CheckBelongsTo(storage->Manifest, config);
    // A damaged install that lost a file fails here, where the game can say so, not in the mission that first needs it.
    for (const auto& asset : storage->Manifest.Assets)
    {
        // The size is asked for first, so the error code is already set when it is tested. Only
        // sizes are compared here; contents are hashed at each read.
        if (std::filesystem::file_size(location / asset.Path, error) != asset.Size || error)
        {
            throw CBundleFormatError(Format("{0} lacks {1} of its manifest", location.string(), asset.Path));
        }
    }
    storage->Folder = location;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<CContentBundle>(new CContentBundle(std::move(storage)));
}

std::unique_ptr<CContentBundle> CContentBundle::FromArchive(CBundleArchive archive, const CAssetBundleConfig& config)
{
    ContentDetail::CheckBelongsTo(archive.Manifest(), config);
    auto storage = std::make_shared<SStorage>();
    // The manifest is copied out before the archive is moved from on the next line.
    storage->Manifest = archive.Manifest();
    storage->Archive.emplace(std::move(archive));
    return std::unique_ptr<CContentBundle>(new CContentBundle(std::move(storage)));
}

CContentBundle::~CContentBundle()
{
    Lifetime().End();
}

const std::string& CContentBundle::Name() const
{
    return _storage->Manifest.Name;
}

const CBundleManifest& CContentBundle::Manifest() const
{
    return _storage->Manifest;
}

std::string CContentBundle::CAssetReader::Read() const
{
    if (_storage->Archive)
    {
        // The archive was checked whole when it was opened, and its bytes cannot change since.
        return std::string(_storage->Archive->AssetBytes(_entry));
    }
    // A folder can change under us, so each read is checked.
    std::string bytes = ReadBundleFile(_storage->Folder / _entry.Path);
    // The size is compared first, so bytes of the wrong length are refused without hashing them.
    if (bytes.size() != _entry.Size || CSha256::Hex(bytes) != _entry.Sha256)
    {
        throw CBundleFormatError(Format("{0} in bundle {1} differs from its manifest", _entry.Path, _storage->Manifest.Name));
    }
    return bytes;
}

std::optional<CContentBundle::CAssetReader> CContentBundle::Reader(std::string_view path) const
{
    const SBundleAssetEntry* entry = _storage->Manifest.Find(path);
    if (!entry)
    {
        return std::nullopt;
    }
    return CAssetReader(_storage, *entry);
}

CBundleObject CContentBundle::FindLoaded(std::string_view path) const
{
    auto found = _loaded.find(std::string(path));
    return found != _loaded.end() && found->second ? found->second : CBundleObject();
}

CBundleObject CContentBundle::LoadAsset(std::string_view path, const SBundleAssetContext& context)
{
    if (CBundleObject loaded = FindLoaded(path))
    {
        return loaded;
    }
    auto reader = Reader(path);
    if (!reader)
    {
        return {};
    }
    return LoadAsset(reader->Entry(), reader->Read(), context);
}

CBundleObject CContentBundle::LoadAsset(const SBundleAssetEntry& entry, std::string bytes, const SBundleAssetContext& context)
{
    // Another load of the same path may have finished first while these bytes were read.
    if (auto found = _loaded.find(entry.Path); found != _loaded.end() && found->second)
    {
        return found->second;
    }
    CBundleObject made = Make(entry, std::move(bytes), context);
    // Recorded only after Make has succeeded, so a load that throws leaves no entry and can be
    // tried again. An entry whose object tests false is replaced here.
    _loaded[entry.Path] = made;
    return made;
}

CBundleObject CContentBundle::Make(const SBundleAssetEntry& entry, std::string bytes, const SBundleAssetContext& context)
{
    // Prefix for error messages: asset "a/b" of bundle "menu" gives "menu:a/b".
    std::string where = Name() + ":" + entry.Path;
    if (entry.Kind == CBundleManifest::TemplateKind)
    {
        CJson tree;
        try
        {
            tree = CJson::Parse(bytes);
        }
        catch (const CJsonParseError& error)
        {
            // Only parse errors are translated; what Instantiate throws passes through unchanged.
            throw CContentError(where + ": " + error.what());
        }
        CObject& root = CTemplateLoader().Instantiate(tree, context.Scene, &context.TemplateParent, where);
        _objects.Templates.emplace_back(root);
        return CBundleObject(root);
    }
    std::unique_ptr<CBundleAsset> asset;
    if (entry.Kind == CBundleManifest::SpriteKind)
    {
        if (!context.ImageDecoder)
        {
            throw std::runtime_error(where + ": there is no image decoder for sprites");
        }
        CSpritePtr sprite = context.ImageDecoder->Decode(bytes);
        if (!sprite)
        {
            throw CBundleFormatError(where + " is not a picture");
        }
        asset = std::make_unique<CSpriteAsset>(entry.Path, std::move(sprite));
    }
    else
    {
        asset = std::make_unique<CBundleFile>(entry.Path, std::move(bytes));
    }
    // Built before the move below, which leaves the local pointer empty. The asset itself stays at
    // the same address.
    CBundleObject made(*asset);
    _objects.Assets.push_back(std::move(asset));
    return made;
}

std::vector<CBundleObject> CContentBundle::LoadAssetWithSubAssets(std::string_view path, const SBundleAssetContext& context)
{
    CBundleObject loaded = LoadAsset(path, context);
    if (!loaded)
    {
        return {};
    }
    return SubAssetsOf(loaded);
}

std::vector<CBundleObject> CContentBundle::SubAssetsOf(const CBundleObject& loaded)
{
    std::vector<CBundleObject> all{loaded};
    // An asset that is not a template object has no tree, so the list holds just that asset.
    if (CObject* root = loaded.Object())
    {
        std::vector<CObject*> pending = root->Children();
        // Depth first in sibling order, the way the tree is written.
        for (std::size_t i = 0; i < pending.size(); ++i)
        {
            // Copied out because the insert below may move the vector's storage; the loop uses an
            // index for the same reason.
            CObject* object = pending[i];
            all.emplace_back(*object);
            auto children = object->Children();
            // Children go right behind their parent. With children A and B of the root, and C
            // under A, the list [A, B] becomes [A, C, B], and the result is root, A, C, B.
            pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(i) + 1, children.begin(), children.end());
        }
    }
    return all;
}

SLoadedBundleObjects CContentBundle::TakeLoadedObjects()
{
    // Forgotten together with the objects, so that a later lookup cannot return one that the new
    // owner has destroyed.
    _loaded.clear();
    return std::exchange(_objects, {});
}

} // namespace OrvaneEngine
