#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/IBundleManager.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport
{

/// How far a listed bundle got.
enum class EFakeBundleState
{
    Open,
    FailedToOpen,
    /// A request that stopped at an earlier bundle never came to it.
    Untried,
};

/// A bundle manager for whatever is tested without baked bundles, set up by each test: template objects served by
/// path (every load is counted, and a missing path throws), bundles listed with their delivery, dependencies and state,
/// and load and download requests that wait until the test finishes or fails them. Nothing is read from disk.
class CFakeBundles final : public OrvaneEngine::IBundleManager
{
public:
    /// A download that the test finishes by hand: one loading bundle for each requested id.
    struct SDownload
    {
        std::shared_ptr<OrvaneEngine::CBundleLoadResult> Result;
        std::vector<std::shared_ptr<OrvaneEngine::CLoadingBundle>> Bundles;
    };

    void Add(const std::string& path, Platform::CObject& original) { _templates[path] = &original; }
    void AddBundle(std::int32_t id, std::string name, OrvaneEngine::EBundleType delivery, EFakeBundleState state,
                   std::vector<std::int32_t> dependencies = {})
    {
        OrvaneEngine::CAssetBundleConfig config(id, std::move(name), delivery, std::string(64, '0'), std::string(32, '0'), 1,
                                                std::move(dependencies), {});
        auto& info = _infos.emplace(id, OrvaneEngine::CBundleInfo(std::move(config))).first->second;
        info.SetFailedToOpen(state == EFakeBundleState::FailedToOpen);
        if (state == EFakeBundleState::Open)
        {
            Loaded.insert(id);
        }
    }
    /// Completes the download that began with this bundle, which is on the device from then on.
    void FinishDownload(std::int32_t firstId)
    {
        SDownload& download = Downloads.at(firstId);
        download.Result->SetAsCompleted();
        for (const auto& bundle : download.Bundles)
        {
            Downloaded.insert(bundle->BundleId());
        }
    }

    OrvaneEngine::CBundleObject LoadObject(const OrvaneEngine::IBundleLink& link, OrvaneEngine::EBundleCacheType cacheType,
                                           const OrvaneEngine::SBundleItemType& type) override
    {
        ++Loads;
        LastCacheType = cacheType;
        auto found = _templates.find(link.AssetPath());
        if (found == _templates.end())
        {
            throw std::runtime_error("Can't find asset " + link.AssetPath());
        }
        return type.ResultFor(OrvaneEngine::CBundleObject(*found->second));
    }
    Platform::CTask<OrvaneEngine::CBundleObject> LoadObjectAsync(OrvaneEngine::CBundleLink link, OrvaneEngine::EBundleCacheType cacheType,
                                                                 Platform::CCancellationToken, OrvaneEngine::SBundleItemType type) override
    {
        return Ready(LoadObject(link, cacheType, type));
    }
    void LoadObjectAsync(OrvaneEngine::CBundleLink link, OrvaneEngine::EBundleCacheType cacheType, Platform::CCancellationToken,
                         OrvaneEngine::SBundleItemType type, std::function<void(const OrvaneEngine::CBundleObject&)> onComplete) override
    {
        onComplete(LoadObject(link, cacheType, type));
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        return LoadRequests.emplace_back(std::make_shared<OrvaneEngine::CBundleLoadResult>());
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> DownloadBundles(std::vector<std::int32_t> ids, Platform::CCancellationToken) override
    {
        SDownload download;
        for (std::int32_t id : ids)
        {
            download.Bundles.push_back(std::make_shared<OrvaneEngine::CLoadingBundle>(id, 100));
        }
        download.Result = std::make_shared<OrvaneEngine::CBundleLoadResult>(OrvaneEngine::CLoadingBundles(download.Bundles),
                                                                            OrvaneEngine::CLoadingBundles());
        return Downloads.insert_or_assign(ids.front(), std::move(download)).first->second.Result;
    }
    void UnloadBundle(std::int32_t id, bool) override { Loaded.erase(id); }
    bool IsBundleDownloaded(std::int32_t id) const override { return Downloaded.contains(id); }
    bool AreBundlesDownloaded(const std::vector<std::int32_t>& ids) const override
    {
        return std::ranges::all_of(ids, [this](std::int32_t id) { return Downloaded.contains(id); });
    }
    bool IsBundleLoaded(std::int32_t id) const override { return Loaded.contains(id); }
    bool AreBundlesLoaded(const std::vector<std::int32_t>& ids) const override
    {
        return std::ranges::all_of(ids, [this](std::int32_t id) { return Loaded.contains(id); });
    }
    void ClearCache(OrvaneEngine::EBundleCacheType) override {}
    /// Throws std::out_of_range for a bundle the test did not list, as the real manager does.
    OrvaneEngine::CBundleInfo& GetBundleInfo(std::int32_t id) override { return _infos.at(id); }
    /// Each bundle before its listed dependencies, each once; a bundle the test did not list stands alone.
    std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>& ids) const override
    {
        std::vector<std::int32_t> all;
        for (std::int32_t id : ids)
        {
            AddWithDependencies(id, all);
        }
        return all;
    }

    /// Item loads so far, served or not, and the cache the last one asked for.
    int Loads = 0;
    OrvaneEngine::EBundleCacheType LastCacheType = OrvaneEngine::EBundleCacheType::None;
    std::set<std::int32_t> Loaded;
    std::set<std::int32_t> Downloaded;
    /// Every LoadBundles request, oldest first, still running until the test completes or fails it.
    std::vector<std::shared_ptr<OrvaneEngine::CBundleLoadResult>> LoadRequests;
    /// The downloads by the first bundle each asked for.
    std::map<std::int32_t, SDownload> Downloads;

private:
    static Platform::CTask<OrvaneEngine::CBundleObject> Ready(OrvaneEngine::CBundleObject object) { co_return object; }

    void AddWithDependencies(std::int32_t id, std::vector<std::int32_t>& all) const
    {
        if (std::ranges::find(all, id) != all.end())
        {
            return;
        }
        all.push_back(id);
        if (auto listed = _infos.find(id); listed != _infos.end())
        {
            for (std::int32_t dependency : listed->second.BundleConfig().Dependencies())
            {
                AddWithDependencies(dependency, all);
            }
        }
    }

    std::map<std::string, Platform::CObject*> _templates;
    std::map<std::int32_t, OrvaneEngine::CBundleInfo> _infos;
};

} // namespace TestSupport
