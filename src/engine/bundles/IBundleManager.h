#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/BundleObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class CBundleInfo;

namespace Detail
{
template <class T>
Platform::CTask<Platform::CRef<T>> BundleItemAs(Platform::CTask<CBundleObject> load)
{
    CBundleObject loaded = co_await load;
    co_return loaded.AsRef<T>();
}
} // namespace Detail

/// The one service through which the game opens content bundles and takes items out of them.
/// T of an item load is the class of an asset (CSpriteAsset, CBundleFile), the scene-object class itself, a component
/// class of a template object, or an interface such a component implements.
class IBundleManager
{
public:
    virtual ~IBundleManager() = default;

    /// Opens the bundles and their dependencies. Returns at once; the caller polls the result.
    virtual std::shared_ptr<CBundleLoadResult> LoadBundles(std::vector<std::int32_t> bundleIds, Platform::CCancellationToken ct) = 0;
    /// Fetches the remote ones among the bundles and their dependencies into the version cache without opening them.
    virtual std::shared_ptr<CBundleLoadResult> DownloadBundles(std::vector<std::int32_t> bundleIds, Platform::CCancellationToken ct) = 0;

    /// The item, or an empty reference for a missing sprite; any other failure throws.
    template <class T>
    Platform::CRef<T> LoadItem(const IBundleLink& bundleLink, EBundleCacheType cacheType)
    {
        return LoadObject(bundleLink, cacheType, SBundleItemType::Of<T>()).template AsRef<T>();
    }
    /// Loads in the background; the item goes to the callback, or an empty reference when the load failed (which is
    /// logged). A cancelled load calls nothing.
    template <class T>
    void LoadItemAsync(const IBundleLink& bundleLink, EBundleCacheType cacheType, Platform::CCancellationToken ct,
                       std::function<void(Platform::CRef<T>)> onComplete)
    {
        LoadObjectAsync(CBundleLink(bundleLink), cacheType, std::move(ct), SBundleItemType::Of<T>(),
                        [onComplete = std::move(onComplete)](const CBundleObject& loaded) { onComplete(loaded.AsRef<T>()); });
    }
    /// The item; a missing asset fails the task, sprites included.
    template <class T>
    Platform::CTask<Platform::CRef<T>> LoadItemAsync(const IBundleLink& bundleLink, EBundleCacheType cacheType,
                                                     Platform::CCancellationToken ct)
    {
        return Detail::BundleItemAs<T>(LoadObjectAsync(CBundleLink(bundleLink), cacheType, std::move(ct), SBundleItemType::Of<T>()));
    }

    virtual void UnloadBundle(std::int32_t bundleId, bool destroyLoadedObjects) = 0;
    virtual bool IsBundleDownloaded(std::int32_t bundleId) const = 0;
    virtual bool AreBundlesDownloaded(const std::vector<std::int32_t>& bundleIds) const = 0;
    virtual bool IsBundleLoaded(std::int32_t bundleId) const = 0;
    virtual bool AreBundlesLoaded(const std::vector<std::int32_t>& bundleIds) const = 0;
    virtual void ClearCache(EBundleCacheType cacheType) = 0;
    /// Throws std::out_of_range for an id that is not configured.
    virtual CBundleInfo& GetBundleInfo(std::int32_t bundleId) = 0;
    /// The bundles and all they depend on, each once: every bundle before its dependencies, in configuration order.
    virtual std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>& bundleIds) const = 0;

    // The type-erased loads behind the templates above.
    virtual CBundleObject LoadObject(const IBundleLink& bundleLink, EBundleCacheType cacheType, const SBundleItemType& type) = 0;
    virtual Platform::CTask<CBundleObject> LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType,
                                                           Platform::CCancellationToken ct, SBundleItemType type) = 0;
    virtual void LoadObjectAsync(CBundleLink bundleLink, EBundleCacheType cacheType, Platform::CCancellationToken ct, SBundleItemType type,
                                 std::function<void(const CBundleObject&)> onComplete) = 0;
};

/// The names of these bundles that are not open. When some of them failed to open, only those: a request stops at
/// its first bundle that fails, so the ones after it were never tried and are not at fault.
std::vector<std::string> NamesOfBundlesNotOpen(IBundleManager& bundleManager, const std::vector<std::int32_t>& bundleIds);

} // namespace OrvaneEngine
