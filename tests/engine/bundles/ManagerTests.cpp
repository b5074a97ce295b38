#include "platform/device/Device.h"
#include "engine/bundles/ContentBundle.h"
#include "BundleTestSupport.h"

namespace BundleTests
{

namespace
{

/// Configs that only name bundles, for the parts of the manager that never open one.
CAssetBundleConfig NamedConfig(std::int32_t id, std::string name, std::vector<std::int32_t> dependencies = {},
                               EBundleType delivery = EBundleType::Local)
{
    return CAssetBundleConfig(id, std::move(name), delivery, std::string(64, '0'), std::string(32, '0'), 10, std::move(dependencies), {});
}

} // namespace

TEST_F(CBundleTest, WithoutBundlesEverythingCountsAsPresentAndRequestsFinishAtOnce)
{
    auto& manager = StartManager(CBundleManagerSettings("http://content", false, false), {NamedConfig(1, "ui")});
    for (const auto& result : {manager.LoadBundles({1}, {}), manager.DownloadBundles({1}, {})})
    {
        EXPECT_TRUE(result->IsDone());
        EXPECT_FALSE(result->Failed());
        EXPECT_FLOAT_EQ(result->GetDownloadProgress(), 1.0f);
        EXPECT_FLOAT_EQ(result->GetLoadProgress(), 1.0f);
        EXPECT_EQ(result->GetTotalSizeInKb(), 0);
    }
    EXPECT_TRUE(manager.IsBundleLoaded(1));
    EXPECT_TRUE(manager.AreBundlesLoaded({1, 404}));
    EXPECT_TRUE(manager.IsBundleDownloaded(404));
    EXPECT_FALSE(manager.GetBundleInfo(1).IsLoaded());
}

TEST_F(CBundleTest, DependenciesComeEachOnceAfterTheirBundleAndCyclesAreLoggedNotThrown)
{
    auto& manager = StartManager(CBundleManagerSettings("", true, true),
                                 {NamedConfig(1, "a", {2, 3}), NamedConfig(2, "b", {4}), NamedConfig(3, "c", {4}), NamedConfig(4, "d"),
                                  NamedConfig(5, "e", {6}), NamedConfig(6, "f", {5})});
    EXPECT_EQ(manager.GetBundlesWithDependencies({1}), (std::vector<std::int32_t>{1, 2, 4, 3}));
    EXPECT_TRUE(Errors.Lines().empty());
    EXPECT_EQ(manager.GetBundlesWithDependencies({5}), (std::vector<std::int32_t>{5, 6}));
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_EQ(Errors.Lines()[0], "Found cyclic dependency on bundle e (5), cycle involves IDs: 5, 6");
    EXPECT_THROW(manager.GetBundlesWithDependencies({404}), std::out_of_range);
    EXPECT_THROW(manager.GetBundleInfo(404), std::out_of_range);
    EXPECT_THROW(manager.UnloadBundle(404, true), std::out_of_range);
    EXPECT_THROW(manager.LoadBundles({404}, {}), std::out_of_range);
}

TEST_F(CBundleTest, AStartWithConfigsThatCannotWorkFails)
{
    std::vector<std::vector<CAssetBundleConfig>> broken{
        {NamedConfig(1, "a"), NamedConfig(1, "b")},
        {NamedConfig(1, "a"), NamedConfig(2, "a")},
        {NamedConfig(1, "a", {9})},
        {NamedConfig(1, "../a")},
        {CAssetBundleConfig(1, "a", EBundleType::Local, "not a hash", std::string(32, '0'), 1, {}, {})},
    };
    for (auto& configs : broken)
    {
        EXPECT_THROW(StartManager(CBundleManagerSettings("", true, true), configs), std::invalid_argument);
    }
    EXPECT_THROW(StartManager(CBundleManagerSettings("", true, true, 0), {}), std::invalid_argument);
}

TEST_F(CBundleTest, DownloadQuestionsAskTheVersionCacheOnlyForRemoteBundles)
{
    auto& manager =
        StartManager(CBundleManagerSettings("", true, false), {NamedConfig(1, "local"), NamedConfig(2, "remote", {}, EBundleType::Remote)});
    EXPECT_TRUE(manager.IsBundleDownloaded(1));
    EXPECT_FALSE(manager.IsBundleDownloaded(2));
    EXPECT_FALSE(manager.AreBundlesDownloaded({1, 2}));
    EXPECT_TRUE(manager.AreBundlesDownloaded({}));
    EXPECT_FALSE(manager.IsBundleLoaded(1));
    EXPECT_TRUE(manager.AreBundlesLoaded({}));
    manager.Settings().SetOfflineMode(true);
    EXPECT_TRUE(manager.IsBundleDownloaded(2));
}

/// A package with a bundle of props that depends on a bundle of shared pictures.
class CLoadedBundlesTest : public CBundleTest
{
protected:
    void SetUp() override
    {
        CBundleTest::SetUp();
        Shared = BakeBundle(Package(), 1, "shared", {}, {{"icons/coin.png", "sprite", "png coin"}, {"icons/broken.png", "sprite", "gif"}});
        Props = BakeBundle(Package(), 2, "props", {1},
                           {{"crate.json", "template", CrateTemplate(3)}, {"notes.txt", "file", "hello"}, {"bad.json", "template", "{"}},
                           EBundleType::Remote);
        Other = BakeBundle(Package(), 3, "other", {}, {{"crate.json", "template", CrateTemplate(4)}});
    }

    CBundleManager& StartOffline()
    {
        auto& manager = StartManager(CBundleManagerSettings("http://127.0.0.1:1", true, true), {Shared, Props, Other});
        auto result = manager.LoadBundles({2}, {});
        RunUntil([&] { return result->IsDone(); });
        EXPECT_FALSE(result->Failed());
        return manager;
    }

    CAssetBundleConfig Shared;
    CAssetBundleConfig Props;
    CAssetBundleConfig Other;
};

TEST_F(CLoadedBundlesTest, OfflineARemoteBundleAndItsDependencyAreReadFromThePackage)
{
    auto& manager = StartManager(CBundleManagerSettings("http://127.0.0.1:1", true, true), {Shared, Props, Other});
    auto result = manager.LoadBundles({2}, {});
    EXPECT_FALSE(result->IsDone());
    EXPECT_EQ(result->DownloadingBundles().BundlesToLoad().size(), 0u);
    ASSERT_EQ(result->LoadingBundles().BundlesToLoad().size(), 2u);
    EXPECT_EQ(result->LoadingBundles().BundlesToLoad()[0]->BundleId(), 2);
    RunUntil([&] { return result->IsDone(); });
    EXPECT_FALSE(result->Failed());
    EXPECT_FLOAT_EQ(result->GetLoadProgress(), 1.0f);
    EXPECT_TRUE(manager.AreBundlesLoaded({1, 2}));
    EXPECT_FALSE(manager.IsBundleLoaded(3));
    EXPECT_TRUE(Logger.Lines.empty());

    // Nothing to do: a finished result at once, and nothing is read again.
    manager.Settings().SetOfflineMode(false);
    auto again = manager.LoadBundles({2}, {});
    EXPECT_TRUE(again->IsDone());
    EXPECT_FLOAT_EQ(again->GetLoadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(again->GetDownloadProgress(), 1.0f);
}

TEST_F(CLoadedBundlesTest, ItemsAreTheTemplateItsComponentsOrItsAssetsAndTemplatesStayAsleep)
{
    auto& manager = StartOffline();
    CBundleLink crate(2, "crate.json");
    auto object = manager.LoadItem<CObject>(crate, EBundleCacheType::None);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Name(), "Crate");
    EXPECT_FALSE(object->ActiveInHierarchy());
    auto marker = manager.LoadItem<CBundleTestMarker>(crate, EBundleCacheType::None);
    ASSERT_TRUE(marker);
    EXPECT_EQ(&marker->Object(), object.Get());
    EXPECT_EQ(marker->Value(), 3);
    EXPECT_FALSE(marker->Awoken);
    EXPECT_EQ(manager.LoadItem<ITestMarker>(crate, EBundleCacheType::None).Get(), static_cast<ITestMarker*>(marker.Get()));
    // A component of a child object is found among the template's sub-assets.
    auto lid = manager.LoadItem<CBundleTestLid>(crate, EBundleCacheType::None);
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->Object().Name(), "Lid");

    auto notes = manager.LoadItem<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::None);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Bytes(), "hello");
    auto coin = manager.LoadItem<CSpriteAsset>(CBundleLink(1, "icons/coin.png"), EBundleCacheType::None);
    ASSERT_TRUE(coin);
    EXPECT_NE(coin->Sprite(), nullptr);

    // A copy of the template lives in a real scene and wakes there.
    CObject& copy = CloneObject(*object, nullptr, Scene);
    EXPECT_TRUE(copy.RequireComponent<CBundleTestMarker>().Awoken);
    EXPECT_EQ(copy.RequireComponent<CBundleTestMarker>().Value(), 3);
}

TEST_F(CLoadedBundlesTest, MissingAssetsAndBundlesThatAreNotOpenFailWithTheirMessages)
{
    auto& manager = StartOffline();
    auto expectFailure = [&](auto load, const std::string& message)
    {
        try
        {
            load();
            ADD_FAILURE() << "no failure for " << message;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(error.what(), message);
        }
    };
    expectFailure([&] { manager.LoadItem<CBundleTestMarker>(CBundleLink(2, "notes.txt"), EBundleCacheType::None); },
                  "Can't find asset CBundleTestMarker at notes.txt");
    expectFailure([&] { manager.LoadItem<CObject>(CBundleLink(2, "nowhere.json"), EBundleCacheType::None); },
                  "Can't find asset CObject at nowhere.json");
    expectFailure([&] { manager.LoadItem<CObject>(CBundleLink(3, "crate.json"), EBundleCacheType::None); }, "Bundle other is not loaded");
    EXPECT_THROW(manager.LoadItem<CObject>(CBundleLink(2, "bad.json"), EBundleCacheType::None), CContentError);
    EXPECT_THROW(manager.LoadItem<CSpriteAsset>(CBundleLink(1, "icons/broken.png"), EBundleCacheType::None), CBundleFormatError);
    EXPECT_THROW(manager.LoadItem<CObject>(CBundleLink(404, "x"), EBundleCacheType::None), std::out_of_range);
    try
    {
        manager.LoadItem<CObject>(CBundleLink(2, "crate.json"), static_cast<EBundleCacheType>(7));
        ADD_FAILURE();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "cacheType");
    }

    // Only a missing sprite is merely logged, and only by the synchronous load.
    EXPECT_FALSE(manager.LoadItem<CSpriteAsset>(CBundleLink(1, "icons/none.png"), EBundleCacheType::None));
    EXPECT_EQ(Errors.Lines().back(), "Can't find asset CSpriteAsset at icons/none.png");
    auto task = manager.LoadItemAsync<CSpriteAsset>(CBundleLink(1, "icons/none.png"), EBundleCacheType::None, {});
    RunUntil([&] { return task.IsDone(); });
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(CLoadedBundlesTest, AnAssetAlteredOnDiskIsRefusedWhenRead)
{
    auto& manager = StartOffline();
    WriteFile(Package() / "props" / "notes.txt", "jello");
    EXPECT_THROW(manager.LoadItem<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::None), CBundleFormatError);
}

TEST_F(CLoadedBundlesTest, TheItemCacheServesByPathEvenAfterTheBundleClosed)
{
    auto& manager = StartOffline();
    CBundleLink crate(2, "crate.json");
    auto first = manager.LoadItem<CBundleTestMarker>(crate, EBundleCacheType::TemporaryCache);
    auto persistent = manager.LoadItem<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::Persistent);
    manager.UnloadBundle(2, false);
    EXPECT_FALSE(manager.IsBundleLoaded(2));
    EXPECT_EQ(manager.LoadItem<CBundleTestMarker>(crate, EBundleCacheType::TemporaryCache), first);
    // The cache's key is the path alone, whatever bundle the link names.
    EXPECT_EQ(manager.LoadItem<CBundleTestMarker>(CBundleLink(3, "crate.json"), EBundleCacheType::TemporaryCache), first);
    EXPECT_THROW(manager.LoadItem<CBundleTestMarker>(crate, EBundleCacheType::None), std::runtime_error);

    manager.ClearCache(EBundleCacheType::TemporaryCache);
    EXPECT_THROW(manager.LoadItem<CBundleTestMarker>(crate, EBundleCacheType::TemporaryCache), std::runtime_error);
    EXPECT_EQ(manager.LoadItem<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::Persistent), persistent);
    manager.ClearCache(EBundleCacheType::None);
    EXPECT_THROW(manager.ClearCache(static_cast<EBundleCacheType>(3)), std::invalid_argument);
}

TEST_F(CLoadedBundlesTest, AsynchronousLoadsCompleteOnLaterFramesAndReportFailuresToTheirCallback)
{
    auto& manager = StartOffline();
    auto task = manager.LoadItemAsync<CBundleTestMarker>(CBundleLink(2, "crate.json"), EBundleCacheType::TemporaryCache, {});
    RunUntil([&] { return task.IsDone(); });
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(task.Result()->Value(), 3);
    EXPECT_EQ(manager.LoadItem<CBundleTestMarker>(CBundleLink(2, "crate.json"), EBundleCacheType::None), task.Result());

    std::vector<CRef<CBundleFile>> delivered;
    int calls = 0;
    manager.LoadItemAsync<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::None, {},
                                       [&](CRef<CBundleFile> file)
                                       {
                                           ++calls;
                                           delivered.push_back(file);
                                       });
    manager.LoadItemAsync<CBundleFile>(CBundleLink(2, "missing.txt"), EBundleCacheType::None, {},
                                       [&](CRef<CBundleFile> file)
                                       {
                                           ++calls;
                                           delivered.push_back(file);
                                       });
    CCancellationSource cancel;
    cancel.Cancel();
    manager.LoadItemAsync<CBundleFile>(CBundleLink(1, "icons/coin.png"), EBundleCacheType::None, cancel.Token(),
                                       [&](CRef<CBundleFile>) { ++calls; });
    RunUntil([&] { return calls >= 2; });
    Frames(5);
    EXPECT_EQ(calls, 2);
    // The missing file fails at once, before the other's bytes are read.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_FALSE(delivered[0]);
    EXPECT_EQ(delivered[1]->Bytes(), "hello");
    ASSERT_EQ(Logger.Lines.size(), 1u);
    EXPECT_EQ(Logger.Lines[0], "Error: Can't find asset CBundleFile at missing.txt");
}

TEST_F(CLoadedBundlesTest, UnloadingDestroysOrKeepsLoadedObjectsAndClosesDependenciesNobodyNeeds)
{
    auto& manager = StartOffline();
    auto crate = manager.LoadItem<CObject>(CBundleLink(2, "crate.json"), EBundleCacheType::None);
    manager.UnloadBundle(2, true);
    EXPECT_FALSE(crate);
    // The shared bundle was opened only for the props, and nothing open depends on it any more.
    EXPECT_FALSE(manager.IsBundleLoaded(1));
    manager.UnloadBundle(2, true);

    // Asked for by itself, a dependency stays open when its dependant closes.
    auto result = manager.LoadBundles({1, 2}, {});
    RunUntil([&] { return result->IsDone(); });
    manager.UnloadBundle(2, false);
    EXPECT_TRUE(manager.IsBundleLoaded(1));
}

TEST_F(CLoadedBundlesTest, ObjectsOfAClosedBundleLiveUntilNothingRefersToThemAndUnusedAssetsAreUnloaded)
{
    auto& manager = StartOffline();
    auto cached = manager.LoadItem<CBundleTestMarker>(CBundleLink(2, "crate.json"), EBundleCacheType::TemporaryCache);
    auto notes = manager.LoadItem<CBundleFile>(CBundleLink(2, "notes.txt"), EBundleCacheType::None);
    auto coin = manager.LoadItem<CSpriteAsset>(CBundleLink(1, "icons/coin.png"), EBundleCacheType::None);
    CSpritePtr shownSprite = coin->Sprite();
    manager.UnloadBundle(2, false);
    EXPECT_TRUE(cached);
    EXPECT_TRUE(notes);
    EXPECT_TRUE(coin);

    CDevice::UnloadUnusedAssets();
    EXPECT_TRUE(cached);
    EXPECT_FALSE(notes);
    EXPECT_TRUE(coin);

    manager.ClearCache(EBundleCacheType::TemporaryCache);
    shownSprite.reset();
    EXPECT_EQ(manager.UnloadUnusedAssets(), 2u);
    EXPECT_FALSE(cached);
    EXPECT_FALSE(coin);
}

TEST_F(CLoadedBundlesTest, UnloadingABundleThatIsNotOpenDoesNothing)
{
    auto& manager = StartOffline();
    manager.UnloadBundle(3, true);
    EXPECT_TRUE(manager.AreBundlesLoaded({1, 2}));
}

TEST_F(CLoadedBundlesTest, APackageBundleThatIsNotTheBuildsFailsTheRequest)
{
    WriteFile(Package() / "other" / CBundleManifest::FileName, "{}");
    auto& manager = StartManager(CBundleManagerSettings("", true, true), {Shared, Props, Other});
    auto result = manager.LoadBundles({3}, {});
    RunUntil([&] { return result->IsDone(); });
    EXPECT_EQ(result->Error(), EBundleError::UnknownError);
    EXPECT_FALSE(manager.IsBundleLoaded(3));
    // One line, naming the bundle and its place; the request's failure adds none.
    EXPECT_TRUE(Logger.Lines.empty());
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines().at(0).find("Bundle other at"), std::string::npos);
}

TEST_F(CLoadedBundlesTest, AMissingPackageBundleFailsTheRequestWithOneLine)
{
    std::filesystem::remove_all(Package() / "other");
    auto& manager = StartManager(CBundleManagerSettings("", true, true), {Shared, Props, Other});
    auto result = manager.LoadBundles({3}, {});
    RunUntil([&] { return result->IsDone(); });
    EXPECT_TRUE(result->Failed());
    EXPECT_TRUE(Logger.Lines.empty());
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines().at(0).find("Bundle other at"), std::string::npos);
    EXPECT_NE(Errors.Lines().at(0).find("cannot be opened"), std::string::npos);
}

TEST_F(CLoadedBundlesTest, APackageBundleThatLostAFileFailsTheRequestWithOneLineNamingIt)
{
    std::filesystem::remove(Package() / "other" / "crate.json");
    auto& manager = StartManager(CBundleManagerSettings("", true, true), {Shared, Props, Other});
    auto result = manager.LoadBundles({3, 2}, {});
    RunUntil([&] { return result->IsDone(); });
    EXPECT_TRUE(result->Failed());
    EXPECT_FALSE(manager.IsBundleLoaded(3));
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines().at(0).find("lacks crate.json"), std::string::npos) << Errors.Lines().at(0);
    // The request stopped there: the bundles after it were never tried and are not named with it.
    EXPECT_FALSE(manager.IsBundleLoaded(2));
    EXPECT_EQ(NamesOfBundlesNotOpen(manager, {3, 2, 1}), std::vector<std::string>{"other"});
}

TEST_F(CLoadedBundlesTest, ABundleMayBeShippedAsAnArchiveInThePackage)
{
    std::string archive = CBundleArchive::Pack(Package() / "other");
    std::filesystem::remove_all(Package() / "other");
    WriteFile(Package() / "other", archive);
    auto& manager = StartManager(CBundleManagerSettings("", true, true), {Shared, Props, Other});
    auto result = manager.LoadBundles({3}, {});
    RunUntil([&] { return result->IsDone(); });
    EXPECT_FALSE(result->Failed());
    EXPECT_EQ(manager.LoadItem<CBundleTestMarker>(CBundleLink(3, "crate.json"), EBundleCacheType::None)->Value(), 4);
}

} // namespace BundleTests
