#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "engine/build/ConfigVersion.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/BundleManagerSettings.h"
#include "engine/bundles/BundleRegistry.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/bundles/loading/BundleVersionCache.h"
#include "engine/images/ImageDecoder.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/logging/Logger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
class CScene;
} // namespace Platform

namespace OrvaneEngine
{

class CBundleLoader;

/// Owns the table of the bundles the build knows, opens them (with their dependencies) through the bundle loader,
/// answers whether they are downloaded or loaded, unloads them, and loads single items out of them with an optional
/// item cache. Template objects loaded from bundles wait, inactive, in a scene of the manager's own, from which copies
/// are made. A bundle opened only as another's dependency closes once no open bundle depends on it, and what closed
/// bundles leave behind is freed when the device asks to unload unused assets and nothing refers to it.
/// The game derives its own manager from this one; the operations of the interface stay as they are.
class CBundleManager : public Platform::CComponent, public IBundleManager, public OrvaneFramework::IConstructable
{
public:
    CBundleManager();
    /// For code that makes the manager itself instead of reading it from authored content.
    CBundleManager(CBundleManagerSettings settings, std::vector<CAssetBundleConfig> bundleConfigs);
    ~CBundleManager() override;

    void Inject(IApplicationVersionProvider& applicationVersionProvider, ILogger& logger, CAssetBundlePaths& paths,
                Platform::CHttpClient& httpClient, IImageDecoder* imageDecoder);
    /// Checks the configs, drops cached downloads of other versions and builds the table. A config that cannot be used
    /// (a duplicate id or name, a dependency on an unknown bundle, a malformed field) makes it throw.
    void Construct() override;

    const std::vector<CAssetBundleConfig>& BundleConfigs() const { return _bundleConfigs; }
    /// The switches may be changed while the game runs.
    CBundleManagerSettings& Settings() { return _bundleManagerSettings; }
    /// Frees what closed bundles left behind that nothing refers to any more; returns how many objects went.
    std::size_t UnloadUnusedAssets();

    std::shared_ptr<CBundleLoadResult> LoadBundles(std::vector<std::int32_t> bundleIds, Platform::CCancellationToken ct) final;
    std::shared_ptr<CBundleLoadResult> DownloadBundles(std::vector<std::int32_t> bundleIds, Platform::CCancellationToken ct) final;
    void UnloadBundle(std::int32_t bundleId, bool destroyLoadedObjects) final;
    bool IsBundleDownloaded(std::int32_t bundleId) const final;
    bool AreBundlesDownloaded(const std::vector<std::int32_t>& bundleIds) const final;
    bool IsBundleLoaded(std::int32_t bundleId) const final;
    bool AreBundlesLoaded(const std::vector<std::int32_t>& bundleIds) const final;
    void ClearCache(EBundleCacheType cacheType) final;
    CBundleInfo& GetBundleInfo(std::int32_t bundleId) final;
    std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>& bundleIds) const final;

    CBundleObject LoadObject(const IBundleLink& bundleLink, EBundleCacheType cacheType, const SBundleItemType& type) final;
    Platform::CTask<CBundleObject> LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType, Platform::CCancellationToken ct,
                                                   SBundleItemType type) final;
    void LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType, Platform::CCancellationToken ct, SBundleItemType type,
                         std::function<void(const CBundleObject&)> onComplete) final;

protected:
    /// The table, by bundle id, for derived managers.
    const std::map<std::int32_t, CBundleInfo>& Bundles() const { return _bundles; }

private:
    const CBundleInfo& Info(std::int32_t bundleId) const;
    CBundleInfo& Info(std::int32_t bundleId);
    CContentBundle& RequireOpen(const CBundleInfo& info) const;
    SBundleAssetContext AssetContext() const;
    void CheckConfigs() const;
    void CloseBundle(CBundleInfo& info, bool destroyLoadedObjects);
    /// Closes the dependencies that were loaded only for others and that no open bundle depends on any more.
    void CloseUnreferencedDependencies(const CAssetBundleConfig& config, bool destroyLoadedObjects);
    std::size_t CountOpenDependents(std::int32_t bundleId) const;
    void ExpandDependencies(std::int32_t bundleId, std::vector<std::int32_t>& path, std::vector<std::int32_t>& result) const;
    Platform::CTask<CBundleObject> LoadObjectTask(CBundleLink bundleLink, EBundleCacheType cacheType, SBundleItemType type,
                                                  Platform::CCancellationToken ct);
    Platform::CTask<> LoadObjectWithCallback(CBundleLink bundleLink, EBundleCacheType cacheType, Platform::CCancellationToken ct,
                                             SBundleItemType type, std::function<void(const CBundleObject&)> onComplete);

    CBundleManagerSettings _bundleManagerSettings;
    std::vector<CAssetBundleConfig> _bundleConfigs;
    std::map<std::int32_t, CBundleInfo> _bundles;
    CBundleCache _cache;
    Platform::CServiceRef<IApplicationVersionProvider> _applicationVersionProvider;
    Platform::CServiceRef<ILogger> _logger;
    Platform::CServiceRef<CAssetBundlePaths> _paths;
    Platform::CServiceRef<Platform::CHttpClient> _httpClient;
    Platform::CServiceRef<IImageDecoder> _imageDecoder;
    // Declared in the order they may be freed in reverse: the loader uses the registry and the version cache, and the
    // registry's bundles refer to objects of the template scene.
    std::unique_ptr<Platform::CScene> _templateScene;
    Platform::CRef<Platform::CObject> _templateParent;
    CBundleRegistry _registry;
    std::optional<CBundleVersionCache> _versionCache;
    std::unique_ptr<CBundleLoader> _bundleLoader;

    AUTHORED_FIELDS(CBundleManager, _bundleManagerSettings, _bundleConfigs)
};

} // namespace OrvaneEngine
