#include "platform/crypto/Sha256.h"
#include "platform/device/Files.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/loading/BundleVersionCache.h"
#include "BundleTestSupport.h"

namespace BundleTests
{

REGISTER_COMPONENT(CBundleTestMarker);
REGISTER_COMPONENT(CBundleTestLid);

namespace
{

std::string ValidManifest()
{
    return R"({"id": 7, "name": "town", "version": "00112233445566778899aabbccddeeff", "dependencies": [1, 2], "scenes": ["Town"],
               "assets": [{"path": "menus/shop.json", "kind": "template", "size": 3,
                           "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}]})";
}

} // namespace

TEST(CSha256Test, MatchesTheStandardDigestsWholeAndInPieces)
{
    EXPECT_EQ(CSha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    CSha256 hasher;
    hasher.Update("a");
    hasher.Update("bc");
    EXPECT_EQ(hasher.FinishHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_THROW(hasher.FinishHex(), std::logic_error);
    EXPECT_TRUE(CSha256::IsHexDigest(CSha256::Hex("x")));
    EXPECT_FALSE(CSha256::IsHexDigest(std::string(64, 'A')));
}

TEST(CBundleManifestTest, ReadsWhatItWritesAndNamesWhatIsWrong)
{
    auto manifest = CBundleManifest::Parse(ValidManifest());
    EXPECT_EQ(manifest.Id, 7);
    EXPECT_EQ(manifest.Dependencies, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(manifest.Scenes, std::vector<std::string>{"Town"});
    ASSERT_EQ(manifest.Assets.size(), 1u);
    EXPECT_EQ(manifest.Assets[0].Size, 3u);
    auto again = CBundleManifest::Parse(manifest.Write());
    EXPECT_EQ(again.Assets, manifest.Assets);
    EXPECT_EQ(again.Version, manifest.Version);

    struct SCase
    {
        std::string From;
        std::string To;
        std::string Message;
    };
    std::vector<SCase> cases{
        {"menus/shop.json", "../shop.json", "not a relative path"},
        {"menus/shop.json", "/etc/shop.json", "not a relative path"},
        {"menus/shop.json", "menus\\\\shop.json", "not a relative path"},
        {R"("kind": "template")", R"("kind": "script")", "unknown kind"},
        {R"("size": 3)", R"("size": -3)", "\"size\""},
        {"ba7816bf", "BA7816BF", "sha256"},
        {"00112233445566778899aabbccddeeff", "0011", "\"version\""},
        {R"("name": "town")", R"("name": "../town")", "not a bundle name"},
        {R"("id": 7)", R"("id": "7")", "\"id\""},
        {R"([1, 2])", R"([1, "2"])", "dependency"},
        {"}]}", "}, {\"path\": \"menus/shop.json\", \"kind\": \"file\", \"size\": 3, \"sha256\": \"" + std::string(64, 'a') + "\"}]}",
         "listed twice"},
        {R"({"id")", R"([{"id")", "parse"},
    };
    for (const auto& c : cases)
    {
        std::string text = ValidManifest();
        auto at = text.find(c.From);
        ASSERT_NE(at, std::string::npos) << c.From;
        text.replace(at, c.From.size(), c.To);
        try
        {
            CBundleManifest::Parse(text);
            ADD_FAILURE() << "accepted " << c.To;
        }
        catch (const CBundleFormatError& error)
        {
            if (c.Message != "parse")
            {
                EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
            }
        }
    }
}

TEST(CBundleManifestTest, AcceptsOnlyPlainRelativePathsAndNames)
{
    for (std::string_view path : {"a", "a/b.json", "deep/er/x.png", "a..b"})
    {
        EXPECT_TRUE(CBundleManifest::IsSafeAssetPath(path)) << path;
    }
    for (std::string_view path : {"", "/a", "a//b", "a/", "./a", "a/../b", "..", "a\\b"})
    {
        EXPECT_FALSE(CBundleManifest::IsSafeAssetPath(path)) << path;
    }
    EXPECT_TRUE(CBundleManifest::IsValidBundleName("characters_01.v2"));
    for (std::string_view name : {"", ".hidden", "a/b", "a b", "..", "ä"})
    {
        EXPECT_FALSE(CBundleManifest::IsValidBundleName(name)) << name;
    }
}

class CBundleArchiveTest : public CBundleTest
{
protected:
    void SetUp() override
    {
        CBundleTest::SetUp();
        Config = BakeBundle(Package(), 5, "props", {}, {{"crate.json", "template", CrateTemplate(1)}, {"notes.txt", "file", "hello"}});
        Archive = CBundleArchive::Pack(Package() / "props");
    }
    CAssetBundleConfig Config;
    std::string Archive;
};

TEST_F(CBundleArchiveTest, OpensWhatWasPackedAndRefusesEveryDamagedCopy)
{
    auto opened = CBundleArchive::Open(std::make_shared<const std::string>(Archive), Config.Checksum());
    EXPECT_EQ(opened.Manifest().Name, "props");
    EXPECT_EQ(opened.AssetBytes(*opened.Manifest().Find("notes.txt")), "hello");

    std::string truncated = Archive.substr(0, Archive.size() - 1);
    std::string longer = Archive + "x";
    std::string alteredAsset = Archive;
    alteredAsset.back() ^= 1;
    std::string alteredManifest = Archive;
    alteredManifest[20] ^= 1;
    std::string cutInHeader = Archive.substr(0, 10);
    std::string cutInManifest = Archive.substr(0, 40);
    for (const auto* damaged : {&truncated, &longer, &alteredAsset, &alteredManifest, &cutInHeader, &cutInManifest})
    {
        EXPECT_THROW(CBundleArchive::Open(std::make_shared<const std::string>(*damaged), Config.Checksum()), CBundleFormatError);
    }
    EXPECT_THROW(CBundleArchive::Open(std::make_shared<const std::string>(Archive), CSha256::Hex("another build")), CBundleFormatError);
}

TEST_F(CBundleArchiveTest, ThePackerRefusesAFolderThatNoLongerMatchesItsManifest)
{
    WriteFile(Package() / "props" / "notes.txt", "hellO");
    EXPECT_THROW(CBundleArchive::Pack(Package() / "props"), CBundleFormatError);
}

TEST_F(CBundleArchiveTest, TheConfigOfABakedFolderCarriesItsManifestsHashAndContent)
{
    const std::string manifest = Platform::ReadFile(Package() / "props" / CBundleManifest::FileName).value();
    EXPECT_EQ(Config.Checksum(), CSha256::Hex(manifest));
    EXPECT_EQ(Config.Hash128().ToString(), CBundleManifest::Parse(manifest).Version);
    EXPECT_EQ(Config.SizeInKb(), 1);
    EXPECT_NO_THROW(Config.Validate());
    EXPECT_FALSE(Config.IsSceneBundle());
    EXPECT_EQ(Config.DeliveryType(), EBundleType::Local);
}

TEST(SHash128Test, ParsesThirtyTwoHexadecimalDigitsOnly)
{
    auto hash = SHash128::Parse("0123456789ABCDEF0123456789abcdef");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->High, 0x0123456789abcdefu);
    EXPECT_EQ(hash->ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(SHash128::Parse("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(SHash128::Parse("0123456789abcdef0123456789abcdeg"));
}

TEST(CLoadingBundlesTest, ProgressIsWeighedBySize)
{
    auto small = std::make_shared<CLoadingBundle>(1, 100);
    auto large = std::make_shared<CLoadingBundle>(2, 300);
    small->SetProgress(1);
    CLoadingBundles bundles({small, large});
    EXPECT_EQ(bundles.TotalSizeInKb(), 400);
    EXPECT_FLOAT_EQ(bundles.GetProgress(), 0.25f);
    EXPECT_FLOAT_EQ(small->GetLoadedKiloBytes(), 100.0f);
    EXPECT_FLOAT_EQ(CLoadingBundles().GetProgress(), 1.0f);

    // Bundles that weigh nothing count alike rather than dividing by zero.
    auto empty = std::make_shared<CLoadingBundle>(3, 0);
    auto other = std::make_shared<CLoadingBundle>(4, 0);
    empty->SetProgress(1);
    EXPECT_FLOAT_EQ(CLoadingBundles({empty, other}).GetProgress(), 0.5f);
}

TEST(CBundleLoadResultTest, KeepsTheFirstErrorAndIsDoneOnErrorOrCompletion)
{
    CBundleLoadResult result(CLoadingBundles({std::make_shared<CLoadingBundle>(1, 10)}), CLoadingBundles());
    EXPECT_FALSE(result.IsDone());
    EXPECT_EQ(result.GetTotalSizeInKb(), 10);
    result.SetError(EBundleError::ConnectionError);
    result.SetError(EBundleError::CanceledError);
    EXPECT_EQ(result.Error(), EBundleError::ConnectionError);
    EXPECT_TRUE(result.Failed());
    EXPECT_TRUE(result.IsDone());
    EXPECT_EQ(static_cast<int>(EBundleError::UnknownError), 100);
}

TEST(CBundleLinkTest, IsAssignedByItsPathAloneAndChangesOnlyItsId)
{
    CBundleLink link;
    EXPECT_EQ(link.BundleId(), 0);
    EXPECT_FALSE(link.IsObjectAssigned());
    CJson authored = CJson::Parse(R"({"bundleId": 4, "assetPath": "menus/shop.json", "assetGuid": "f00"})");
    ReadRecord(link, authored);
    EXPECT_TRUE(link.IsObjectAssigned());
    link.SetBundleId(9);
    EXPECT_EQ(link.BundleId(), 9);
    EXPECT_EQ(link.AssetPath(), "menus/shop.json");
    EXPECT_EQ(link.AssetGuid(), "f00");
    EXPECT_TRUE(CBundleLink(0, "x").IsObjectAssigned());
}

TEST(CAssetBundlePathsTest, NamesThePlatformsFoldersAndRefusesOthers)
{
    EXPECT_EQ(CAssetBundlePaths::GetPlatformName(EPlatform::Android), "Android");
    EXPECT_EQ(CAssetBundlePaths::GetPlatformName(EPlatform::Apple), "iOS");
    EXPECT_EQ(CAssetBundlePaths::PlatformName(), "Android");
    try
    {
        CAssetBundlePaths::GetPlatformName(EPlatform::Standalone);
        ADD_FAILURE();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "platform");
    }
    CAssetBundlePaths paths("/package", "/data/bundles");
    CAssetBundleConfig config(1, "ui", EBundleType::Local, "", "", 0, {}, {});
    EXPECT_EQ(paths.StreamingAssetsPath(config), std::filesystem::path("/package/ui"));
}

TEST_F(CBundleArchiveTest, TheVersionCacheKeepsOneFilePerVersionAndRefusesUnsafeNames)
{
    CBundleVersionCache cache(CacheFolder());
    auto current = Config.Hash128();
    auto old = *SHash128::Parse(std::string(32, 'a'));
    cache.Store("props", old, "old");
    cache.Store("props", current, Archive);
    EXPECT_TRUE(cache.IsVersionCached("props", old));
    cache.ClearOtherCachedVersions("props", current);
    EXPECT_FALSE(cache.IsVersionCached("props", old));
    EXPECT_TRUE(cache.IsVersionCached("props", current));
    EXPECT_EQ(std::filesystem::status(cache.PathOf("props", current)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    cache.ClearAllCachedVersions("props");
    EXPECT_FALSE(cache.IsVersionCached("props", current));
    EXPECT_THROW(cache.PathOf("../props", current), std::invalid_argument);
}

} // namespace BundleTests
