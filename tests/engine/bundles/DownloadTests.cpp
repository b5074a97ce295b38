#include "support/CutOffHttpServer.h"
#include "BundleTestSupport.h"

namespace BundleTests
{

/// A remote bundle of props on the content server that depends on a local bundle of pictures, and more remote bundles.
class CDownloadTest : public CBundleTest
{
protected:
    void SetUp() override
    {
        CBundleTest::SetUp();
        Configs.push_back(BakeBundle(Package(), 1, "shared", {}, {{"icons/coin.png", "sprite", "png coin"}}));
        Configs.push_back(BakeBundle(Package(), 2, "props", {1}, {{"crate.json", "template", CrateTemplate(3)}}, EBundleType::Remote));
        for (std::int32_t id = 3; id <= 7; ++id)
        {
            Configs.push_back(BakeBundle(Package(), id, "remote" + std::to_string(id), {},
                                         {{"notes.txt", "file", std::string(2000, static_cast<char>('a' + id))}}, EBundleType::Remote));
        }
        for (const auto& config : Configs)
        {
            Publish(config.BundleName());
        }
    }

    std::string ArchiveOf(const std::string& name) const { return CBundleArchive::Pack(Package() / name); }
    static std::string PathOf(const std::string& name) { return "/1.2.3/Android/" + name; }
    void Publish(const std::string& name) { Server.Publish(PathOf(name), ArchiveOf(name)); }
    CBundleManager& StartOnline(int maxConcurrentDownloads = 5)
    {
        return StartManager(CBundleManagerSettings(Server.BaseUrl(), true, false, maxConcurrentDownloads), Configs);
    }
    std::shared_ptr<CBundleLoadResult> LoadAndWait(CBundleManager& manager, std::vector<std::int32_t> ids)
    {
        auto result = manager.LoadBundles(std::move(ids), {});
        RunUntil([&] { return result->IsDone(); });
        return result;
    }
    bool AnythingCached(const std::string& name) const
    {
        std::error_code error;
        return std::filesystem::exists(CacheFolder() / name, error) && !std::filesystem::is_empty(CacheFolder() / name, error);
    }

    std::vector<CAssetBundleConfig> Configs;
};

TEST_F(CDownloadTest, ARemoteBundleIsDownloadedFromItsVersionsFolderCachedAndLaterServedFromTheCache)
{
    auto& manager = StartOnline();
    EXPECT_FALSE(manager.IsBundleDownloaded(2));
    auto result = manager.LoadBundles({2}, {});
    ASSERT_EQ(result->DownloadingBundles().BundlesToLoad().size(), 1u);
    ASSERT_EQ(result->LoadingBundles().BundlesToLoad().size(), 2u);
    EXPECT_EQ(result->LoadingBundles().BundlesToLoad()[0], result->DownloadingBundles().BundlesToLoad()[0]);
    EXPECT_EQ(result->GetTotalSizeInKb(), Configs[1].SizeInKb());
    RunUntil([&] { return result->IsDone(); });
    EXPECT_FALSE(result->Failed()) << EnumName(result->Error());
    EXPECT_FLOAT_EQ(result->GetDownloadProgress(), 1.0f);
    EXPECT_TRUE(manager.AreBundlesLoaded({1, 2}));
    EXPECT_EQ(Server.Requests(), std::vector<std::string>{"/1.2.3/Android/props"});
    EXPECT_TRUE(manager.IsBundleDownloaded(2));
    EXPECT_EQ(manager.LoadItem<CBundleTestMarker>(CBundleLink(2, "crate.json"), EBundleCacheType::None)->Value(), 3);

    // A later start finds the checked download in the data folder and asks the server nothing.
    auto& later = StartOnline();
    EXPECT_TRUE(later.IsBundleDownloaded(2));
    auto again = LoadAndWait(later, {2});
    EXPECT_FALSE(again->Failed());
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(later.LoadItem<CBundleTestMarker>(CBundleLink(2, "crate.json"), EBundleCacheType::None)->Value(), 3);
}

TEST_F(CDownloadTest, ADamagedOrMissingDownloadFailsTheRequestAndIsNeverCached)
{
    std::string good = ArchiveOf("props");
    std::string altered = good;
    altered[altered.size() - 5] ^= 0x20;
    struct SCase
    {
        std::optional<std::string> Body;
        EBundleError Error;
    };
    std::vector<SCase> cases{
        {altered, EBundleError::ProcessingError},
        {good.substr(0, good.size() - 10), EBundleError::ProcessingError},
        {ArchiveOf("remote3"), EBundleError::ProcessingError},
        {std::string("<html>gateway</html>"), EBundleError::ProcessingError},
        {std::nullopt, EBundleError::ConnectionError},
    };
    auto& manager = StartOnline();
    for (const auto& c : cases)
    {
        if (c.Body)
        {
            Server.Publish(PathOf("props"), *c.Body);
        }
        else
        {
            Server.Unpublish(PathOf("props"));
        }
        auto result = LoadAndWait(manager, {2});
        EXPECT_EQ(result->Error(), c.Error);
        EXPECT_TRUE(result->Failed());
        EXPECT_FALSE(manager.IsBundleLoaded(2));
        EXPECT_FALSE(manager.IsBundleDownloaded(2));
        EXPECT_FALSE(AnythingCached("props"));
    }
    EXPECT_EQ(Logger.Lines.size(), cases.size());
}

TEST_F(CDownloadTest, AConnectionLostMidDownloadFailsTheRequestAndLeavesNothingCached)
{
    const std::string start = ArchiveOf("props").substr(0, 100);
    TestSupport::CCutOffHttpServer interrupting(start, start.size() * 4);
    auto& manager = StartManager(CBundleManagerSettings(interrupting.BaseUrl(), true, false), Configs);
    auto result = LoadAndWait(manager, {2});
    EXPECT_EQ(result->Error(), EBundleError::ConnectionError);
    EXPECT_FALSE(manager.IsBundleDownloaded(2));
    EXPECT_FALSE(AnythingCached("props"));
}

TEST_F(CDownloadTest, NoMoreDownloadsRunAtOnceThanTheSettingsAllow)
{
    Server.DelayMs = 150;
    auto& manager = StartOnline(2);
    auto result = LoadAndWait(manager, {3, 4, 5, 6, 7});
    EXPECT_FALSE(result->Failed());
    EXPECT_TRUE(manager.AreBundlesLoaded({3, 4, 5, 6, 7}));
    EXPECT_EQ(Server.MaxInFlight.load(), 2);
    EXPECT_EQ(Server.Requests().size(), 5u);
}

TEST_F(CDownloadTest, ANewRequestCancelsTheRunningOneUnlessItHasNothingToDo)
{
    Server.DelayMs = 300;
    auto& manager = StartOnline();
    auto first = manager.LoadBundles({3}, {});
    auto second = manager.LoadBundles({4}, {});
    EXPECT_EQ(first->Error(), EBundleError::CanceledError);
    EXPECT_FALSE(second->IsDone());

    auto nothingToDo = manager.LoadBundles({}, {});
    EXPECT_TRUE(nothingToDo->IsDone());
    RunUntil([&] { return second->IsDone(); });
    EXPECT_FALSE(second->Failed());
    EXPECT_TRUE(manager.IsBundleLoaded(4));
    EXPECT_FALSE(manager.IsBundleLoaded(3));
    // A cancellation is not a failure worth a log line.
    EXPECT_TRUE(Logger.Lines.empty());
}

TEST_F(CDownloadTest, ADownloadOnlyRequestFillsTheCacheAndOpensNothing)
{
    auto& manager = StartOnline();
    auto result = manager.DownloadBundles({2}, {});
    EXPECT_EQ(result->LoadingBundles().BundlesToLoad(), result->DownloadingBundles().BundlesToLoad());
    RunUntil([&] { return result->IsDone(); });
    EXPECT_FALSE(result->Failed());
    EXPECT_TRUE(manager.IsBundleDownloaded(2));
    EXPECT_FALSE(manager.IsBundleLoaded(2));
    EXPECT_FALSE(manager.IsBundleLoaded(1));
    EXPECT_TRUE(manager.DownloadBundles({2}, {})->IsDone());

    manager.Settings().SetOfflineMode(true);
    auto offline = manager.DownloadBundles({3}, {});
    EXPECT_TRUE(offline->IsDone());
    EXPECT_TRUE(offline->DownloadingBundles().BundlesToLoad().empty());
    EXPECT_EQ(Server.Requests().size(), 1u);
}

TEST_F(CDownloadTest, OldVersionsGoAtStartAndACachedFileThatWentBadIsDroppedAndFetchedAgain)
{
    std::filesystem::path old = CacheFolder() / "props" / (std::string(32, 'e') + ".bundle");
    WriteFile(old, "an older build");
    std::filesystem::path current = CacheFolder() / "props" / (Configs[1].Hash128().ToString() + ".bundle");
    WriteFile(current, ArchiveOf("props").substr(0, 60));
    auto& manager = StartOnline();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(manager.IsBundleDownloaded(2));

    auto broken = LoadAndWait(manager, {2});
    EXPECT_EQ(broken->Error(), EBundleError::ProcessingError);
    EXPECT_FALSE(std::filesystem::exists(current));
    EXPECT_TRUE(Server.Requests().empty());

    auto fetched = LoadAndWait(manager, {2});
    EXPECT_FALSE(fetched->Failed());
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(current));
}

} // namespace BundleTests
