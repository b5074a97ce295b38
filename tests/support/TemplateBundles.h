/*
 * Resolves an asset path to an object the test registered beforehand and passes it through the
 * requested type's ResultFor, so code that loads synchronously can run on plain objects. Add fills
 * the path map; LoadObject reads it and updates the public fields that a test can inspect
 * afterwards. The other overrides all end in one throwing helper, so an unexpected call surfaces
 * at once as std::logic_error.
 */
#pragma once

#include "platform/scene/Object.h"
#include "engine/bundles/IBundleManager.h"

#include <map>
#include <stdexcept>
#include <string>

namespace TestSupport
{

/// A bundle manager that serves template objects registered by path, for whatever is tested without baked bundles.
/// Only item loads are served, and counted; anything else fails the test.
class CTemplateBundles final : public OrvaneEngine::IBundleManager
{
public:
    // Keeps only the address, so the object must outlive every load of its path; adding the same
    // path again replaces the earlier entry.
    void Add(const std::string& path, Platform::CObject& original) { _templates[path] = &original; }

    OrvaneEngine::CBundleObject LoadObject(const OrvaneEngine::IBundleLink& link, OrvaneEngine::EBundleCacheType cacheType,
                                           const OrvaneEngine::SBundleItemType& type) override
    {
        auto found = _templates.find(link.AssetPath());
        if (found == _templates.end())
        {
            throw std::runtime_error("Can't find asset " + link.AssetPath());
        }
        // Reached only when the path was found: after one served load and then one missing path,
        // Loads is 1 and LastCacheType is still the served load's.
        ++Loads;
        LastCacheType = cacheType;
        return type.ResultFor(OrvaneEngine::CBundleObject(*found->second));
    }
    // Without a co_return this is an ordinary function, so the exception leaves the call itself
    // instead of waiting in the returned task.
    Platform::CTask<OrvaneEngine::CBundleObject> LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType,
                                                                 Platform::CCancellationToken, OrvaneEngine::SBundleItemType) override
    {
        Unused();
    }
    void LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType, Platform::CCancellationToken,
                         OrvaneEngine::SBundleItemType, std::function<void(const OrvaneEngine::CBundleObject&)>) override
    {
        Unused();
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        Unused();
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> DownloadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        Unused();
    }
    void UnloadBundle(std::int32_t, bool) override { Unused(); }
    bool IsBundleDownloaded(std::int32_t) const override { Unused(); }
    bool AreBundlesDownloaded(const std::vector<std::int32_t>&) const override { Unused(); }
    bool IsBundleLoaded(std::int32_t) const override { Unused(); }
    bool AreBundlesLoaded(const std::vector<std::int32_t>&) const override { Unused(); }
    void ClearCache(OrvaneEngine::EBundleCacheType) override { Unused(); }
    OrvaneEngine::CBundleInfo& GetBundleInfo(std::int32_t) override { Unused(); }
    std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>&) const override { Unused(); }

    int Loads = 0;
    OrvaneEngine::EBundleCacheType LastCacheType = OrvaneEngine::EBundleCacheType::None;

private:
    // Being [[noreturn]] lets the overrides that have a result, even GetBundleInfo with its
    // reference, go without a return statement.
    [[noreturn]] static void Unused() { throw std::logic_error("only item loads are served here"); }

    std::map<std::string, Platform::CObject*> _templates;
};

} // namespace TestSupport
