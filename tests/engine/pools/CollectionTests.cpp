/*
 * Checks keyed collections of pools, and a single bundled pool, the way a level uses them:
 * component trees written as JSON are instantiated, processed by the framework and then asked for
 * copies. The fixture bakes one bundle, number 40, with a crate template of Value 1 and a barrel
 * template of Value 2, so the Value of a copy tells which template it came from. The bundle has to
 * be open before a tree is placed, because processing a bundled pool already takes its template.
 * Pool counts, free counts and the shared journal show the rest.
 */
#include "engine/pools/BundledPool.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "engine/pools/ReferencedPoolsCollection.h"
#include "PoolTestSupport.h"

namespace PoolTests
{

enum class ETestPoolId : std::int32_t
{
    Crate = 1,
    Barrel = 2,
    // Has no entry in the authored assetsDb, so asking for it fails until a test registers a link
    // for it.
    Missing = 3,
};
// The authored assetsDb entries give their ids by these names, as in "id": "Crate", not by number.
ENUM_NAMES(ETestPoolId, Crate, Barrel, Missing)

class CTestBundledPools final : public CBundledPoolsCollection<ETestPoolId, CPoolItem>
{
public:
    using CBundledPoolsCollection::RegisterAsset;
    // Counts the pools made so far, not the ids registered, which lets a test see when a pool
    // comes into being.
    std::size_t PoolCount() const { return Pools().size(); }
    // Looks without making anything: an id whose pool does not exist yet throws std::out_of_range
    // from at().
    const CSimpleEnginePool& PoolOf(ETestPoolId id) const { return *Pools().at(id); }
};
REGISTER_COMPONENT(CTestBundledPools);

class CTestReferencedPools final : public CReferencedPoolsCollection<ETestPoolId, CPoolItem>
{
};
REGISTER_COMPONENT(CTestReferencedPools);

class CTestBundledPool final : public CBundledPool<CPoolItem>
{
};
REGISTER_COMPONENT(CTestBundledPool);

namespace
{

// The name serves as the object's name and as the Tag of its part, so the journal lines of a
// template named "Crate" start with "Crate:". It is pasted into the JSON unescaped and must not
// hold quotes or backslashes.
std::string PooledTemplate(const std::string& name, int value)
{
    return R"({"name": ")" + name + R"(", "components": [{"type": "CPooledObject"}, {"type": "CPoolItem", "fields": {"Value": )" +
           std::to_string(value) + R"(}}, {"type": "CPoolPart", "fields": {"Tag": ")" + name + R"("}}]})";
}

} // namespace

/// Collections in the level, built from authored trees and given their lifecycle by the framework, over a bundle of
/// pooled templates.
class CCollectionTest : public CPoolTest
{
protected:
    CCollectionTest()
    {
        // StartBundles also creates the Instantiator that Place dereferences, so this must run
        // before any tree is placed.
        StartBundles({BakeBundle(
            Root / "package", 40, "pooled", {},
            {{"crate.json", "template", PooledTemplate("crate", 1)}, {"barrel.json", "template", PooledTemplate("barrel", 2)}})});
    }

    /// Builds an authored tree in the level and lets the framework process it, as the instantiator does for a copy.
    CObject& Place(const std::string& json)
    {
        CObject& object = CTemplateLoader().Instantiate(CJson::Parse(json), *Level);
        Instantiator->PostprocessNewInstance(object, nullptr);
        return object;
    }

    // Crate is listed twice on purpose, first with crate.json and then with barrel.json. A Crate
    // copy with Value 1 shows that the first entry won; Value 2 would mean the later one had
    // replaced it.
    CTestBundledPools& PlaceBundledPools(const std::string& name)
    {
        return Place(R"({"name": ")" + name + R"(", "components": [{"type": "CTestBundledPools", "fields": {"assetsDb": [
                            {"id": "Crate", "bundleLink": {"bundleId": 40, "assetPath": "crate.json"}},
                            {"id": "Barrel", "bundleLink": {"bundleId": 40, "assetPath": "barrel.json"}},
                            {"id": "Crate", "bundleLink": {"bundleId": 40, "assetPath": "barrel.json"}}]}}]})")
            .RequireComponent<CTestBundledPools>();
    }
};

TEST_F(CCollectionTest, ABundledCollectionMakesOnePoolPerIdFromItsFirstEntryOnFirstUse)
{
    auto& pools = PlaceBundledPools("Pools");
    EXPECT_EQ(pools.PoolCount(), 0u);
    CPoolItem& first = pools.Get(ETestPoolId::Crate);
    CPoolItem& second = pools.Get(ETestPoolId::Crate);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Value, 1);
    // Two copies were taken but only one pool exists, and the Barrel entry has not caused one
    // either.
    EXPECT_EQ(pools.PoolCount(), 1u);
    EXPECT_EQ(first.Object().Parent(), &pools.Object());
    EXPECT_EQ(pools.Get<CPoolPart>(ETestPoolId::Barrel).Tag, "barrel");
    EXPECT_THROW(pools.Get(ETestPoolId::Missing), std::out_of_range);

    std::vector<std::string> paths;
    for (const auto* link : pools.GetBundleLinks())
    {
        paths.push_back(link->AssetPath());
    }
    // The links are listed per entry, not per id, so the second Crate entry still appears although
    // no pool is made from it.
    EXPECT_EQ(paths, (std::vector<std::string>{"crate.json", "barrel.json", "barrel.json"}));
    // The three authored links become four, and the id that threw above now hands out copies of
    // the crate template.
    pools.RegisterAsset(ETestPoolId::Missing, CBundleLink(40, "crate.json"));
    EXPECT_EQ(pools.GetBundleLinks().size(), 4u);
    EXPECT_EQ(pools.Get(ETestPoolId::Missing).Value, 1);
}

TEST_F(CCollectionTest, TryCreatePoolKeepsAnExistingPoolAndLoadsNothing)
{
    auto& pools = PlaceBundledPools("Pools");
    // Made before the first Get, this pool takes precedence over the authored entry: Crate now
    // yields barrel copies, hence the Value 2 below.
    pools.TryCreatePool(ETestPoolId::Crate, CBundleLink(40, "barrel.json"));
    EXPECT_EQ(pools.PoolCount(), 1u);
    // A link to nothing would fail if it were loaded.
    pools.TryCreatePool(ETestPoolId::Crate, CBundleLink(40, "nowhere.json"));
    EXPECT_EQ(pools.Get(ETestPoolId::Crate).Value, 2);
    // Missing has no pool to keep, so here the link really is loaded and the failure reaches the
    // caller.
    EXPECT_THROW(pools.TryCreatePool(ETestPoolId::Missing, CBundleLink(40, "nowhere.json")), std::runtime_error);
}

TEST_F(CCollectionTest, AnItemGoesBackToThePoolThatMadeItWhicheverCollectionReturnsIt)
{
    auto& mine = PlaceBundledPools("Mine");
    auto& theirs = PlaceBundledPools("Theirs");
    CPoolItem& item = mine.Get(ETestPoolId::Crate);
    // No id is given, so the item finds its own pool: the free copy turns up in mine, and theirs
    // does not even make a pool.
    theirs.Return(item);
    EXPECT_EQ(mine.PoolOf(ETestPoolId::Crate).FreeCount(), 1u);
    EXPECT_EQ(theirs.PoolCount(), 0u);
    EXPECT_FALSE(item.Object().ActiveSelf());

    // Returned under an id with no pool yet, the pool is made and takes the item.
    CPoolItem& other = mine.Get(ETestPoolId::Barrel);
    // With an id, the pool is chosen by that id in the collection called, not by where the item
    // was made, so a copy from mine is handed out by theirs afterwards.
    theirs.Return(ETestPoolId::Barrel, other.Object());
    EXPECT_EQ(theirs.PoolOf(ETestPoolId::Barrel).FreeCount(), 1u);
    EXPECT_EQ(&theirs.Get(ETestPoolId::Barrel), &other);
}

TEST_F(CCollectionTest, AfterDisposeACollectionMakesFreshCopiesInTheSamePools)
{
    auto& pools = PlaceBundledPools("Pools");
    // A CRef tests false once its object is destroyed, so it can be checked after Dispose where a
    // plain reference would dangle.
    CRef<CPoolItem> before(pools.Get(ETestPoolId::Crate));
    pools.Dispose();
    EXPECT_FALSE(before);
    EXPECT_EQ(pools.PoolCount(), 1u);
    CRef<CPoolItem> after(pools.Get(ETestPoolId::Crate));
    EXPECT_TRUE(after);
    EXPECT_EQ(pools.PoolCount(), 1u);
}

TEST_F(CCollectionTest, AReferencedCollectionSwitchesItsTemplatesOffAndHandsOutCopiesSwitchedOn)
{
    // The template is a child of the collection's own object, reached by the reference
    // "Crate#CPoolItem", and the copies are to go under the sibling named in overrideParent.
    auto& object = Place(R"({"name": "Pools", "components": [{"type": "CTestReferencedPools", "fields": {
                                "overrideParent": "Spawned", "assetsDb": [{"id": "Crate", "pooledObject": "Crate#CPoolItem"}]}}],
                             "children": [)" +
                         PooledTemplate("Crate", 7) + R"(, {"name": "Spawned"}]})");
    auto& pools = object.RequireComponent<CTestReferencedPools>();
    CObject& placed = *object.FindChild("Crate");
    EXPECT_FALSE(placed.ActiveSelf());
    CPoolItem& copy = pools.Get(ETestPoolId::Crate);
    EXPECT_EQ(copy.Value, 7);
    EXPECT_TRUE(copy.Object().ActiveInHierarchy());
    EXPECT_EQ(copy.Object().Parent(), object.FindChild("Spawned"));
    // The template is parked, but its copy's part still hears from the pool.
    EXPECT_EQ(Journal.Starting("Crate"), std::vector<std::string>{"Crate:get"});
    EXPECT_THROW(pools.Get(ETestPoolId::Barrel), std::out_of_range);
}

TEST_F(CCollectionTest, ABundledPoolTakesItsTemplateWhenInitializedAndListsItsCopiesInUse)
{
    auto& object = Place(R"({"name": "Crates", "components": [{"type": "CTestBundledPool", "fields": {
                                "prefabLink": {"bundleId": 40, "assetPath": "crate.json"}}}]})");
    auto& pool = object.RequireComponent<CTestBundledPool>();
    EXPECT_EQ(pool.GetBundleLinks().at(0)->AssetPath(), "crate.json");
    CPoolItem& a = pool.Get();
    CPoolItem& b = pool.Get();
    b.Value = 5;
    EXPECT_EQ(a.Object().Parent(), &object);
    // Copies in use are listed in the order they were taken.
    EXPECT_EQ(pool.GetUsed(), (std::vector<CPoolItem*>{&a, &b}));
    EXPECT_EQ(pool.GetUsed([](const CPoolItem& item) { return item.Value == 5; }), std::vector<CPoolItem*>{&b});
    pool.Return(a.Object());
    EXPECT_EQ(pool.GetUsed(), std::vector<CPoolItem*>{&b});
    pool.Dispose();
    EXPECT_TRUE(pool.GetUsed().empty());
}

TEST_F(CCollectionTest, ABundledPoolWhoseBundleIsClosedFailsToInitialize)
{
    // Unlike a collection, which loads on first use, this pool needs its bundle during processing,
    // so the error comes out of Place and not out of a later Get.
    Bundles->UnloadBundle(40, true);
    EXPECT_THROW(Place(R"({"name": "Crates", "components": [{"type": "CTestBundledPool", "fields": {
                             "prefabLink": {"bundleId": 40, "assetPath": "crate.json"}}}]})"),
                 std::runtime_error);
}

} // namespace PoolTests
