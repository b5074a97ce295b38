#include "platform/core/tasks/Scheduler.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/modes/bundles/BundleBackgroundDownloader.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Morvik;

namespace
{

/// Downloads that the test finishes by hand.
class CManualBundles final : public OrvaneEngine::IBundleManager
{
public:
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadBundles(std::vector<std::int32_t>, Platform::CCancellationToken) override
    {
        return std::make_shared<OrvaneEngine::CBundleLoadResult>();
    }
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> DownloadBundles(std::vector<std::int32_t> ids, Platform::CCancellationToken) override
    {
        auto bundle = std::make_shared<OrvaneEngine::CLoadingBundle>(ids.front(), 100);
        auto result =
            std::make_shared<OrvaneEngine::CBundleLoadResult>(OrvaneEngine::CLoadingBundles({bundle}), OrvaneEngine::CLoadingBundles());
        Running[ids.front()] = {result, bundle};
        return result;
    }
    void Finish(std::int32_t id)
    {
        Running.at(id).Result->SetAsCompleted();
        Downloaded.insert(id);
    }
    void UnloadBundle(std::int32_t, bool) override {}
    bool IsBundleDownloaded(std::int32_t id) const override { return Downloaded.contains(id); }
    bool AreBundlesDownloaded(const std::vector<std::int32_t>& ids) const override
    {
        return std::ranges::all_of(ids, [this](std::int32_t id) { return Downloaded.contains(id); });
    }
    bool IsBundleLoaded(std::int32_t) const override { return false; }
    bool AreBundlesLoaded(const std::vector<std::int32_t>&) const override { return false; }
    void ClearCache(OrvaneEngine::EBundleCacheType) override {}
    OrvaneEngine::CBundleInfo& GetBundleInfo(std::int32_t) override { throw std::out_of_range("no bundle"); }
    std::vector<std::int32_t> GetBundlesWithDependencies(const std::vector<std::int32_t>& ids) const override { return ids; }
    OrvaneEngine::CBundleObject LoadObject(const OrvaneEngine::IBundleLink&, OrvaneEngine::EBundleCacheType,
                                           const OrvaneEngine::SBundleItemType&) override
    {
        throw std::logic_error("not here");
    }
    Platform::CTask<OrvaneEngine::CBundleObject> LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType,
                                                                 Platform::CCancellationToken, OrvaneEngine::SBundleItemType) override
    {
        throw std::logic_error("not here");
    }
    void LoadObjectAsync(OrvaneEngine::CBundleLink, OrvaneEngine::EBundleCacheType, Platform::CCancellationToken,
                         OrvaneEngine::SBundleItemType, std::function<void(const OrvaneEngine::CBundleObject&)>) override
    {
    }

    struct SRunning
    {
        std::shared_ptr<OrvaneEngine::CBundleLoadResult> Result;
        std::shared_ptr<OrvaneEngine::CLoadingBundle> Bundle;
    };
    std::map<std::int32_t, SRunning> Running;
    std::set<std::int32_t> Downloaded;
};

class CEvents final : public IBundleAnalytics
{
public:
    void SendBundleLoadStart(const std::vector<std::int32_t>&, EBundleDownloadSource) override { Log.emplace_back("start"); }
    void SendBundlesDownloadFinish(EBundleDownloadSource) override { Log.emplace_back("finish"); }
    void SendBundlesDownloadFail(OrvaneEngine::EBundleError error, EBundleDownloadSource) override
    {
        Log.push_back("fail " + std::string(Platform::EnumName(error)));
    }

    std::vector<std::string> Log;
};

class CBackgroundDownloadTest : public testing::Test
{
protected:
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Scheduler.Step();
        }
    }

    Platform::CScheduler Scheduler;
    CManualBundles Bundles;
    CEvents Events;
    GameTestSupport::CTestCtsProvider Game;
    CBundleBackgroundDownloader Downloader{Events, Bundles, Game};
};

TEST_F(CBackgroundDownloadTest, NothingToFetchStartsNoRun)
{
    Bundles.Downloaded = {1, 2};
    Downloader.Setup({1, 2}, true);
    EXPECT_FALSE(Downloader.IsRunning());
    EXPECT_EQ(Downloader.DownloadProgress(), 1.0f);
    EXPECT_TRUE(Events.Log.empty());
}

TEST_F(CBackgroundDownloadTest, BundlesComeOneAtATimeAndTheProgressCountsTheCurrentOne)
{
    Downloader.Setup({10, 11, 12, 13}, true);
    Bundles.Finish(10);
    Steps(2);
    Bundles.Running.at(11).Bundle->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(Downloader.DownloadProgress(), 0.375f);
    for (int id : {11, 12, 13})
    {
        Bundles.Finish(id);
        Steps(2);
    }
    EXPECT_FALSE(Downloader.IsRunning());
    EXPECT_FALSE(Downloader.IsRunActive());
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(CBackgroundDownloadTest, ACancelledRunReportsItAndAResumeGoesOnFromTheSameBundle)
{
    Downloader.Setup({10, 11}, true);
    Bundles.Finish(10);
    Steps(2);
    Downloader.TryCancelCurrentDownload();
    Steps(1);
    EXPECT_FALSE(Downloader.IsRunActive());
    EXPECT_TRUE(Downloader.IsRunning());
    Downloader.ResumeDownload();
    Bundles.Finish(11);
    Steps(2);
    EXPECT_FALSE(Downloader.IsRunning());
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"start", "fail CanceledError", "start", "finish"}));
}

} // namespace
