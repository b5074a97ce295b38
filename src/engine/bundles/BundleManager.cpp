/*
 * Keeps the table of configured bundles, has them downloaded, opened and closed, and loads single
 * objects out of them. Inject has to come first, then Construct, which builds the version cache,
 * the template scene, the loader and the table that the other methods work with. Requests for
 * whole bundles go to the loader; a request for an object looks in the item cache, then in the
 * open bundle, and caches what it finds. With bundles switched off in the settings, requests for
 * whole bundles finish at once and the status queries answer true.
 */
#include "engine/bundles/BundleManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/build/ConfigVersion.h"
#include "engine/build/Platform.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/loading/BackgroundWork.h"
#include "engine/bundles/loading/BundleLoader.h"
#include "engine/logging/LoggerExtensions.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

REGISTER_COMPONENT(CBundleManager);

CBundleManager::CBundleManager() = default;

CBundleManager::CBundleManager(CBundleManagerSettings settings, std::vector<CAssetBundleConfig> bundleConfigs)
    : _bundleManagerSettings(std::move(settings)), _bundleConfigs(std::move(bundleConfigs))
{
}

// The loader was given this manager and its services, so it goes while those members still exist.
// The template scene is null if Construct never got that far.
CBundleManager::~CBundleManager()
{
    Lifetime().End();
    _bundleLoader.reset();
    if (_templateScene)
    {
        _templateScene->DestroyAll();
        _templateScene->FlushDestroyed();
    }
}

void CBundleManager::Inject(IApplicationVersionProvider& applicationVersionProvider, ILogger& logger, CAssetBundlePaths& paths,
                            CHttpClient& httpClient, IImageDecoder* imageDecoder)
{
    _applicationVersionProvider = &applicationVersionProvider;
    _logger = &logger;
    _paths = &paths;
    _httpClient = &httpClient;
    _imageDecoder = imageDecoder;
}

void CBundleManager::Construct()
{
    // Inject sets all services together, so the logger stands for the rest.
    if (!_logger)
    {
        throw std::logic_error("CBundleManager is constructed before it was injected");
    }
    if (_bundleManagerSettings.MaxConcurrentDownloadsCount() < 1)
    {
        throw std::invalid_argument("the bundle manager's settings must allow at least one download at a time");
    }
    // Runs before anything is built, so a bad config throws without leaving a half-built manager.
    CheckConfigs();
    _versionCache.emplace(_paths->VersionCacheFolder());
    _templateScene = std::make_unique<CScene>("BundleTemplates");
    CObject& parent = _templateScene->CreateObject("Templates");
    // AssetContext hands this inactive object to the bundle with every load.
    parent.SetActive(false);
    _templateParent = CRef<CObject>(parent);
    // The version cache has to be created before this line, which dereferences it.
    _bundleLoader = std::make_unique<CBundleLoader>(_bundleManagerSettings, *_applicationVersionProvider, *this, *_logger,
                                                    SBundleLoaderServices{_registry, *_paths, *_versionCache, *_httpClient});
    // Downloads of an older build of a bundle go as soon as a build with a new version starts.
    for (const auto& config : _bundleConfigs)
    {
        _versionCache->ClearOtherCachedVersions(config.BundleName(), config.Hash128());
    }
    for (const auto& config : _bundleConfigs)
    {
        // Until its row is here, Info throws for a bundle's id.
        _bundles.emplace(config.BundleId(), CBundleInfo(config));
    }
    CDevice::UnloadingUnusedAssets().Connect(*this, [this] { UnloadUnusedAssets(); });
}

// Cyclic dependencies pass these checks; ExpandDependencies deals with them when a request is
// expanded.
void CBundleManager::CheckConfigs() const
{
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    for (const auto& config : _bundleConfigs)
    {
        config.Validate();
        if (!ids.insert(config.BundleId()).second)
        {
            throw std::invalid_argument(Format("bundle id {0} is configured twice", config.BundleId()));
        }
        // One name is one folder, one cache entry and one address, so two configs may not share it.
        if (!names.insert(config.BundleName()).second)
        {
            throw std::invalid_argument(Format("bundle name {0} is configured twice", config.BundleName()));
        }
    }
    // A second pass, once all ids are known, lets a bundle depend on one that is listed after it.
    for (const auto& config : _bundleConfigs)
    {
        for (auto dependency : config.Dependencies())
        {
            if (!ids.contains(dependency))
            {
                throw std::invalid_argument(Format("bundle {0} ({1}) depends on bundle {2}, which is not configured", config.BundleName(),
                                                   config.BundleId(), dependency));
            }
        }
    }
}

const CBundleInfo& CBundleManager::Info(std::int32_t bundleId) const
{
    auto found = _bundles.find(bundleId);
    if (found == _bundles.end())
    {
        throw std::out_of_range(Format("bundle id {0} is not configured", bundleId));
    }
    return found->second;
}

CBundleInfo& CBundleManager::Info(std::int32_t bundleId)
{
    // std::as_const picks the const overload; without it this method would call itself forever.
    return const_cast<CBundleInfo&>(std::as_const(*this).Info(bundleId));
}

CBundleInfo& CBundleManager::GetBundleInfo(std::int32_t bundleId)
{
    return Info(bundleId);
}

// Puts each bundle ahead of the dependencies first found through it, and lists none twice. If 1
// needs 2 and 3, and 2 needs 3, then {1} gives 1, 2, 3. An id that is not configured throws.
std::vector<std::int32_t> CBundleManager::GetBundlesWithDependencies(const std::vector<std::int32_t>& bundleIds) const
{
    std::vector<std::int32_t> result;
    std::vector<std::int32_t> path;
    for (auto id : bundleIds)
    {
        ExpandDependencies(id, path, result);
    }
    return result;
}

// Walks depth first with two lists: path is the chain from the requested bundle down to this one,
// result is everything found so far. A bundle on the path means a cycle, while one only in result
// is a shared dependency and is passed over quietly. For 1 -> 2 -> 1 the second visit to 1 logs
// the ids 1, 2 and turns back, and result still holds both.
void CBundleManager::ExpandDependencies(std::int32_t bundleId, std::vector<std::int32_t>& path, std::vector<std::int32_t>& result) const
{
    const auto& config = Info(bundleId).BundleConfig();
    // Has to come before the test against result: a bundle on the path is in result as well, so a
    // cycle would go unreported.
    if (std::find(path.begin(), path.end(), bundleId) != path.end())
    {
        LogError("{}", Format("Found cyclic dependency on bundle {0} ({1}), cycle involves IDs: {2}", config.BundleName(), bundleId,
                              Join(path, ", ")));
        return;
    }
    path.push_back(bundleId);
    if (std::find(result.begin(), result.end(), bundleId) == result.end())
    {
        result.push_back(bundleId);
        for (auto dependency : config.Dependencies())
        {
            ExpandDependencies(dependency, path, result);
        }
    }
    // Undoes the push, so that a sibling reached later does not look like part of a cycle.
    path.pop_back();
}

std::shared_ptr<CBundleLoadResult> CBundleManager::LoadBundles(std::vector<std::int32_t> bundleIds, CCancellationToken ct)
{
    if (!_bundleManagerSettings.UseBundles())
    {
        auto result = std::make_shared<CBundleLoadResult>();
        result->SetAsCompleted();
        return result;
    }
    // False asks for the bundles to be opened too, where DownloadBundles passes true.
    auto result = _bundleLoader->LoadBundles(bundleIds, false, std::move(ct));
    // Marks only the bundles the caller named. Their dependencies stay unmarked, which lets
    // CloseUnreferencedDependencies close them later. If the loader throws, no mark is set.
    for (auto id : bundleIds)
    {
        Info(id).SetRequested(true);
    }
    return result;
}

std::shared_ptr<CBundleLoadResult> CBundleManager::DownloadBundles(std::vector<std::int32_t> bundleIds, CCancellationToken ct)
{
    if (!_bundleManagerSettings.UseBundles())
    {
        auto result = std::make_shared<CBundleLoadResult>();
        result->SetAsCompleted();
        return result;
    }
    // Sets no request marks, as a download alone gives no reason to keep a bundle open.
    return _bundleLoader->LoadBundles(bundleIds, true, std::move(ct));
}

bool CBundleManager::IsBundleDownloaded(std::int32_t bundleId) const
{
    // Answered before the table is read, so in these modes even an id that is not configured gives
    // true.
    if (_bundleManagerSettings.OfflineMode() || !_bundleManagerSettings.UseBundles())
    {
        return true;
    }
    const auto& config = Info(bundleId).BundleConfig();
    if (config.DeliveryType() == EBundleType::Local)
    {
        return true;
    }
    // Only the version with the configured hash counts; a cached download of another version does
    // not.
    return _versionCache->IsVersionCached(config.BundleName(), config.Hash128());
}

bool CBundleManager::AreBundlesDownloaded(const std::vector<std::int32_t>& bundleIds) const
{
    // An empty list counts as downloaded.
    return std::all_of(bundleIds.begin(), bundleIds.end(), [this](std::int32_t id) { return IsBundleDownloaded(id); });
}

bool CBundleManager::IsBundleLoaded(std::int32_t bundleId) const
{
    // With bundles off the id is not looked up; otherwise one that is not configured throws.
    return !_bundleManagerSettings.UseBundles() || Info(bundleId).IsLoaded();
}

bool CBundleManager::AreBundlesLoaded(const std::vector<std::int32_t>& bundleIds) const
{
    if (!_bundleManagerSettings.UseBundles())
    {
        return true;
    }
    return std::all_of(bundleIds.begin(), bundleIds.end(), [this](std::int32_t id) { return IsBundleLoaded(id); });
}

// Closes the named bundle without counting who depends on it; that count decides only about its
// dependencies. The request mark goes even when the bundle is not open.
void CBundleManager::UnloadBundle(std::int32_t bundleId, bool destroyLoadedObjects)
{
    auto& info = Info(bundleId);
    info.SetRequested(false);
    if (!info.IsLoaded())
    {
        return;
    }
    // The bundle has to close before its dependencies are looked at, since while open it would
    // count as their dependent and keep them open.
    CloseBundle(info, destroyLoadedObjects);
    CloseUnreferencedDependencies(info.BundleConfig(), destroyLoadedObjects);
    // Once for the whole chain of closed bundles.
    _templateScene->FlushDestroyed();
}

void CBundleManager::CloseBundle(CBundleInfo& info, bool destroyLoadedObjects)
{
    if (CContentBundle* bundle = info.Bundle())
    {
        _registry.Close(*bundle, destroyLoadedObjects);
    }
    // Makes IsLoaded false from here on, which CountOpenDependents relies on.
    info.SetBundle(nullptr);
}

// Follows the chain down: with 1 -> 2 -> 3, closing 1 closes 2 and then 3, unless one of them was
// requested itself or another open bundle needs it. Each step closes a bundle before going deeper,
// so the recursion ends even on a cycle.
void CBundleManager::CloseUnreferencedDependencies(const CAssetBundleConfig& config, bool destroyLoadedObjects)
{
    for (auto dependency : config.Dependencies())
    {
        auto& info = Info(dependency);
        if (info.IsLoaded() && !info.IsRequested() && CountOpenDependents(dependency) == 0)
        {
            CloseBundle(info, destroyLoadedObjects);
            CloseUnreferencedDependencies(info.BundleConfig(), destroyLoadedObjects);
        }
    }
}

// Counts direct dependents only, by going through the whole table.
std::size_t CBundleManager::CountOpenDependents(std::int32_t bundleId) const
{
    return static_cast<std::size_t>(std::count_if(_bundles.begin(), _bundles.end(),
                                                  [bundleId](const auto& entry)
                                                  {
                                                      const auto& dependencies = entry.second.BundleConfig().Dependencies();
                                                      return entry.second.IsLoaded() && std::find(dependencies.begin(), dependencies.end(),
                                                                                                  bundleId) != dependencies.end();
                                                  }));
}

std::size_t CBundleManager::UnloadUnusedAssets()
{
    // The item cache goes along so that the registry can ask what it still refers to.
    std::size_t freed = _registry.UnloadUnusedAssets(_cache);
    if (_templateScene)
    {
        _templateScene->FlushDestroyed();
    }
    return freed;
}

// Only the cache's entries go. No bundle closes, and the next load of such a path goes to its
// bundle again.
void CBundleManager::ClearCache(EBundleCacheType cacheType)
{
    _cache.Clear(cacheType);
}

CContentBundle& CBundleManager::RequireOpen(const CBundleInfo& info) const
{
    if (!info.IsLoaded())
    {
        throw std::runtime_error("Bundle " + info.BundleConfig().BundleName() + " is not loaded");
    }
    return *info.Bundle();
}

// Dereferences the template scene and parent, so it needs Construct to have run. The image decoder
// may be null.
SBundleAssetContext CBundleManager::AssetContext() const
{
    return {*_templateScene, *_templateParent, _imageDecoder.Get()};
}

// The cache is asked before the bundle is looked up, so a live cached object comes back even when
// the link's bundle is not open. Without one, a closed bundle throws.
CBundleObject CBundleManager::LoadObject(const IBundleLink& bundleLink, EBundleCacheType cacheType, const SBundleItemType& type)
{
    CBundleCache::CheckCacheType(cacheType);
    const std::string& path = bundleLink.AssetPath();
    if (CBundleObject cached = _cache.Find(path, cacheType, type.IsA))
    {
        return cached;
    }
    CContentBundle& bundle = RequireOpen(Info(bundleLink.BundleId()));
    CBundleObject result = type.ResultFor(bundle.LoadAsset(path, AssetContext()));
    // The asset itself may be of another class while a part of it fits, such as a component of a
    // template object. The first part that fits is taken.
    if (!result)
    {
        for (const auto& part : bundle.LoadAssetWithSubAssets(path, AssetContext()))
        {
            if ((result = type.ResultFor(part)))
            {
                break;
            }
        }
    }
    if (!result)
    {
        std::string message = Format("Can't find asset {0} at {1}", type.Name, path);
        // A missing sprite is logged and gives an empty object, where other types throw. Nothing
        // is cached, so the next call searches again.
        if (type.IsSprite)
        {
            LogError("{}", message);
            return {};
        }
        throw std::runtime_error(message);
    }
    // Caches the matching part, not the whole asset; another class asked for under the same path
    // gets an entry of its own.
    _cache.Add(path, cacheType, result);
    return result;
}

CTask<CBundleObject> CBundleManager::LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType, CCancellationToken ct,
                                                     SBundleItemType type)
{
    // The token is copied, not moved, because the next line still needs it.
    auto task = LoadObjectTask(std::move(bundleLink), cacheType, std::move(type), ct);
    task.CancelledBy(ct);
    return task;
}

// Takes its parameters by value: a coroutine can outlive the call that started it, and references
// to the caller's arguments could dangle after the first co_await.
CTask<CBundleObject> CBundleManager::LoadObjectTask(CBundleLink bundleLink, EBundleCacheType cacheType, SBundleItemType type,
                                                    CCancellationToken ct)
{
    CBundleCache::CheckCacheType(cacheType);
    ct.ThrowIfCancellationRequested();
    if constexpr (CPlatform::IsEditor)
    {
        if (float delay = _bundleManagerSettings.FakeAsyncDelayInSecs(); delay > 0)
        {
            // A setting of 2 waits a random time between 1 and 2 seconds, in the editor only.
            co_await Delay(CRandomSource::Global().Range(delay * 0.5f, delay));
        }
    }
    // Refers into the coroutine's own copy of the link, so it stays valid across the waits.
    const std::string& path = bundleLink.AssetPath();
    if (CBundleObject cached = _cache.Find(path, cacheType, type.IsA))
    {
        co_return cached;
    }
    CRef<CContentBundle> bundle(RequireOpen(Info(bundleLink.BundleId())));
    // An asset that is already loaded is used as it is, without reading its bytes again.
    CBundleObject loaded = bundle->FindLoaded(path);
    if (auto reader = bundle->Reader(path); reader && !loaded)
    {
        // Only the read runs in the background, on its own copy of the reader; the asset is made
        // from the bytes after the wait.
        std::string bytes = co_await Detail::RunInBackground([reader = *reader] { return reader.Read(); });
        // Stops a request cancelled during the read before it makes an asset.
        ct.ThrowIfCancellationRequested();
        // The bundle may have closed while its bytes were read.
        CContentBundle& open = RequireOpen(Info(bundleLink.BundleId()));
        loaded = open.LoadAsset(reader->Entry(), std::move(bytes), AssetContext());
    }
    CBundleObject result;
    if (loaded)
    {
        for (const auto& part : CContentBundle::SubAssetsOf(loaded))
        {
            if ((result = type.ResultFor(part)))
            {
                break;
            }
        }
    }
    // Unlike LoadObject, this throws for a missing sprite too.
    if (!result)
    {
        throw std::runtime_error(Format("Can't find asset {0} at {1}", type.Name, path));
    }
    _cache.Add(path, cacheType, result);
    co_return result;
}

void CBundleManager::LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType, CCancellationToken ct, SBundleItemType type,
                                     std::function<void(const CBundleObject&)> onComplete)
{
    // Nobody awaits this task, so LoadObjectWithCallback handles the load's errors itself.
    LoadObjectWithCallback(std::move(bundleLink), cacheType, std::move(ct), std::move(type), std::move(onComplete)).Forget();
}

// Ends in one of three ways: a loaded object goes to the callback, a failure is logged and calls
// it with an empty object, and a cancelled load does not call it at all.
CTask<> CBundleManager::LoadObjectWithCallback(CBundleLink bundleLink, EBundleCacheType cacheType, CCancellationToken ct,
                                               SBundleItemType type, std::function<void(const CBundleObject&)> onComplete)
{
    CBundleObject loaded;
    try
    {
        loaded = co_await LoadObjectAsync(std::move(bundleLink), cacheType, std::move(ct), std::move(type));
    }
    catch (const CTaskCancelled&)
    {
        co_return;
    }
    catch (const std::exception& error)
    {
        Logger::LogError(*_logger, error);
        onComplete({});
        co_return;
    }
    // Outside the try block, so an exception from the callback is not taken for a failed load and
    // does not call it a second time.
    onComplete(loaded);
}

// Failed bundles take precedence: if A is merely not open yet and B failed to open, the result is
// B alone. The result is empty when every bundle is loaded, and an id that is not configured
// throws.
std::vector<std::string> NamesOfBundlesNotOpen(IBundleManager& bundleManager, const std::vector<std::int32_t>& bundleIds)
{
    std::vector<std::string> notOpen;
    std::vector<std::string> failed;
    for (std::int32_t id : bundleIds)
    {
        const auto& info = bundleManager.GetBundleInfo(id);
        if (!bundleManager.IsBundleLoaded(id))
        {
            (info.FailedToOpen() ? failed : notOpen).push_back(info.BundleConfig().BundleName());
        }
    }
    return failed.empty() ? notOpen : failed;
}

} // namespace OrvaneEngine
