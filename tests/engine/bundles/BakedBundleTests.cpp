/*
 * Bakes a small content folder into bundles, loads the index the baker wrote and opens the bundles
 * with the real manager. Bake returns a list of failures, empty on success, and the index turns
 * the output folder into the configs that the manager starts from. Loading is asynchronous, so the
 * tests step the scheduler until a result is done and only then look at items. The last two tests
 * need no folder and check the pattern matching and the index parser directly.
 */
#include "engine/bake/BundleBaker.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "support/BakeFolders.h"
#include "BundleTestSupport.h"

namespace BundleTests
{

/// Bakes a small content folder with a bundle list, then opens what the baker made with the bundle manager.
class CBakedBundleTest : public CBundleTest, protected TestSupport::CBakeFolders
{
protected:
    void SetUp() override
    {
        CBundleTest::SetUp();
        UseRoot(Root);
        // The scene bundle holds yard.yaml and the pictures but not the crate, which belongs to
        // bundle 2; hence the dependency. The pattern of bundle 3 matches no file on purpose.
        Write("bundles.yaml", "bundles:\n"
                              "  - {id: 2, name: Core, files: [templates/props/**]}\n"
                              "  - {id: 1001, name: Scene_Test, dependencies: [2], files: [scenes/test/*.yaml, textures/*.png]}\n"
                              "  - {id: 3, name: Empty, files: [nothing/**]}\n");
        Write("templates/props/crate.yaml", "name: Crate\ncomponents:\n  - {type: CBundleTestMarker, fields: {value: 7}}\n"
                                            "children:\n  - {name: Lid, components: [{type: CBundleTestLid}]}\n");
        // The include brings in a crate whose marker says 7 and overrides it with 9, so the two
        // values tell the scene's copy from the template's own.
        Write("scenes/test/yard.yaml", "name: Yard\nchildren:\n  - include: props/crate\n    set: {\"#CBundleTestMarker\": {value: 9}}\n");
        // The fixture's decoder takes only bodies that start with "png", so the content has to
        // begin that way.
        Write("textures/mark.png", "png-bytes");
    }

    CBundleManager& StartBakedManager()
    {
        // Paths must be replaced before StartManager, which injects it into the manager.
        Paths = CAssetBundlePaths(CBakedBundleIndex::BundleFolder(Settings.Out), CacheFolder());
        return StartManager(CBundleManagerSettings("", true, true), CBakedBundleIndex::Load(Settings.Out));
    }
};

TEST_F(CBakedBundleTest, TheManagerOpensWhatTheBakerMade)
{
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    auto configs = CBakedBundleIndex::Load(Settings.Out);
    ASSERT_EQ(configs.size(), 3u);
    // The index keeps the order of bundles.yaml rather than sorting by id: 1001 comes second,
    // ahead of 3. Other tests rely on these positions too.
    EXPECT_EQ(configs[1].BundleName(), "Scene_Test");
    EXPECT_EQ(configs[1].Dependencies(), std::vector<std::int32_t>{2});
    EXPECT_EQ(configs[1].ContainingScenes(), std::vector<std::string>{"yard"});

    auto& manager = StartBakedManager();
    // Only 1001 is asked for; bundle 2 has to come along as its dependency.
    auto result = manager.LoadBundles({1001}, {});
    RunUntil([&] { return result->IsDone(); });
    // Done covers failure as well, so completion is checked separately, with the logger's lines
    // printed to explain a failed load.
    ASSERT_TRUE(result->IsCompleted()) << EnumName(result->Error()) << " " << testing::PrintToString(Logger.Lines);
    EXPECT_TRUE(manager.IsBundleLoaded(2));

    // The scene's include was expanded at bake time, its override applied.
    auto yard = manager.LoadItem<CObject>(CBundleLink(1001, "scenes/test/yard.json"), EBundleCacheType::None);
    ASSERT_TRUE(yard);
    ASSERT_EQ(yard->Children().size(), 1u);
    EXPECT_EQ(yard->Children()[0]->GetComponent<CBundleTestMarker>()->Value(), 9);
    auto crate = manager.LoadItem<ITestMarker>(CBundleLink(2, "templates/props/crate.json"), EBundleCacheType::None);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Value(), 7);
    EXPECT_TRUE(manager.LoadItem<CSpriteAsset>(CBundleLink(1001, "textures/mark.png"), EBundleCacheType::None));

    // A bundle whose patterns match nothing yet is still a bundle the manager can open.
    auto empty = manager.LoadBundles({3}, {});
    RunUntil([&] { return empty->IsDone(); });
    EXPECT_TRUE(empty->IsCompleted());
}

TEST_F(CBakedBundleTest, OnlyTheBundlesWhoseSourcesChangedAreMadeAgain)
{
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    auto before = CBakedBundleIndex::Load(Settings.Out);
    std::size_t baked = 0;
    // A second bake over the same sources counts zero bundles made, and the checksum stays as it
    // was.
    ASSERT_EQ(Bake(&baked), std::vector<std::string>{});
    EXPECT_EQ(baked, 0u) << "nothing changed";
    EXPECT_EQ(CBakedBundleIndex::Load(Settings.Out)[0].Checksum(), before[0].Checksum());

    // An included template changed: both bundles that hold it, directly or through an include, change.
    Write("templates/props/crate.yaml", "name: Crate\ncomponents:\n  - {type: CBundleTestMarker, fields: {value: 8}}\n");
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    auto afterInclude = CBakedBundleIndex::Load(Settings.Out);
    EXPECT_NE(afterInclude[0].Checksum(), before[0].Checksum());
    EXPECT_NE(afterInclude[1].Checksum(), before[1].Checksum());

    // A new file that a pattern matches joins its bundle, and only that bundle is made again.
    Write("textures/flag.png", "png-flag");
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    auto afterNewFile = CBakedBundleIndex::Load(Settings.Out);
    EXPECT_EQ(afterNewFile[0].Checksum(), afterInclude[0].Checksum());
    EXPECT_NE(afterNewFile[1].Checksum(), afterInclude[1].Checksum());
    auto& manager = StartBakedManager();
    auto result = manager.LoadBundles({1001}, {});
    RunUntil([&] { return result->IsDone(); });
    ASSERT_TRUE(result->IsCompleted()) << EnumName(result->Error()) << " " << testing::PrintToString(Logger.Lines);
    EXPECT_TRUE(manager.LoadItem<CSpriteAsset>(CBundleLink(1001, "textures/flag.png"), EBundleCacheType::None));
}

TEST_F(CBakedBundleTest, AFaultyListFailsTheBakeWithItsLine)
{
    // No bundle has the id 40, so the failure must name both the list file and that id.
    Write("bundles.yaml", "bundles:\n  - {id: 2, name: Core}\n  - {id: 3, name: Other, dependencies: [40]}\n");
    auto failures = Bake();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("content/bundles.yaml"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("40"), std::string::npos) << failures[0];

    Write("bundles.yaml", "bundles:\n  - {id: 2, name: Core}\n  - {id: 2, name: Again}\n");
    failures = Bake();
    ASSERT_EQ(failures.size(), 1u);
    // The repeated id is reported at its second use, the third line of the text, counting
    // "bundles:" as the first.
    EXPECT_NE(failures[0].find("content/bundles.yaml:3"), std::string::npos) << failures[0];
}

TEST(CBundleBakerPatterns, MatchWithinAndAcrossFolders)
{
    struct SCase
    {
        const char* Pattern;
        const char* Path;
        bool Match;
    };
    for (const auto& c : std::initializer_list<SCase>{
             {"templates/*.yaml", "templates/crate.yaml", true},
             {"templates/*.yaml", "templates/props/crate.yaml", false},
             {"templates/**", "templates/props/crate.yaml", true},
             {"templates/**/*.yaml", "templates/crate.yaml", true},
             {"templates/**/*.yaml", "templates/a/b/crate.yaml", true},
             {"templates/**/*.yaml", "templates/a/b/crate.png", false},
             {"scenes/yard.yaml", "scenes/yard.yaml", true},
             {"scenes/yard.yaml", "scenes/yard.yaml.bak", false},
         })
    {
        EXPECT_EQ(CBundleBaker::Matches(c.Pattern, c.Path), c.Match) << c.Pattern << " " << c.Path;
    }
}

TEST(CBakedBundleIndexTest, ADamagedIndexIsRefused)
{
    // A name that climbs out of its folder is refused even though the JSON itself is well formed.
    EXPECT_THROW(CBakedBundleIndex::Parse("{\"bundles\": [{\"bundleId\": 2, \"bundleName\": \"../up\"}]}"), CBundleFormatError);
    EXPECT_THROW(CBakedBundleIndex::Parse("{\"bundles\": 3}"), CBundleFormatError);
    EXPECT_THROW(CBakedBundleIndex::Parse("not json"), CBundleFormatError);
    // An empty list is valid and gives no configs; only a wrong shape or unreadable text throws.
    EXPECT_TRUE(CBakedBundleIndex::Parse("{\"bundles\": []}").empty());
}

} // namespace BundleTests
