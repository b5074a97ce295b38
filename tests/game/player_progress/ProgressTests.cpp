/*
 * Checks the stores that hold a player's progress: tutorial completions, play style counters,
 * purchases and daily offer claims, then the saved live events record, bonus lists and a
 * collection of bundle links. The fixture tests take their stores from one started world, call
 * them directly and count the signals that announce a change. Passing a record to Setup loads
 * saved state, and several tests pin down what a null, empty or partly filled record does. The
 * remaining tests build their objects by hand and need no player world.
 */
#include "platform/json/Json.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/player/SavedEntityData.h"
#include "game/player/bonus/BonusCollectionBase.h"
#include "game/player/collections/BundledPrefabCollection.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/offers/SimpleOffer.h"
#include "support/FakeBundles.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CProgressTest : public testing::Test
{
protected:
    CProgressTest() { World.Start(); }

    // Asks over the bus instead of calling the tutorial object, so it also needs a handler to be
    // registered; value() relies on an answer being there.
    bool AskCompleted(ETutorialType type)
    {
        return World.Bus.ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(CGetTutorialCompletedRequest(type))
            .value()
            .IsCompleted;
    }

    CPlayerWorld World;
};

std::shared_ptr<IOffer> FakeOffer(std::string guid, std::vector<EOfferTag> tags)
{
    // Built before guid is given up to the offer, so it never reads a moved-from string. The
    // purchase test expects this prefix in the purchase's analytics id.
    auto analyticsId = "analytics-" + guid;
    return std::make_shared<CSimpleOffer>(std::move(guid), nullptr, nullptr, IOffer::CRewards{}, std::nullopt, std::nullopt, false,
                                          std::move(analyticsId), "", nullptr, std::move(tags));
}

} // namespace

TEST_F(CProgressTest, TutorialsCountTheirCompletionsAndSkippedOnesAreMarkedOnce)
{
    CProgressTutorial& tutorial = World.Get<CUserProgress>().Tutorial();
    EXPECT_FALSE(AskCompleted(ETutorialType::Duel));
    tutorial.SetCompleted(ETutorialType::Duel);
    // The second argument is a minimum number of completions, so one completion satisfies 1 but
    // not 2.
    EXPECT_TRUE(tutorial.IsComplete(ETutorialType::Duel, 1));
    EXPECT_FALSE(tutorial.IsComplete(ETutorialType::Duel, 2));
    tutorial.SetCompleted(ETutorialType::Duel);
    EXPECT_TRUE(tutorial.IsComplete(ETutorialType::Duel, 2));
    EXPECT_TRUE(AskCompleted(ETutorialType::Duel));

    int updates = 0;
    World.Bus.Subscribe<CTutorialsUpdatedSignal>([&updates](const auto&) { ++updates; });
    // The skip flags are combined through int and cast back to the enum. They have to be set
    // before Setup, which is where skipped tutorials are marked as complete.
    World.ServerConfig.SetSkipTutorial(
        static_cast<ESkipTutorial>(static_cast<int>(ESkipTutorial::Menu) | static_cast<int>(ESkipTutorial::Duel)));
    const std::vector<CCompletedTutorial> stored{};
    // The empty stored list replaces the two duel completions made above, so the duel count is 1
    // again, from the skip. Two tutorials are marked, yet one update signal is sent for the whole
    // setup.
    tutorial.Setup(&stored);
    ASSERT_EQ(tutorial.CompletedTutorials().size(), 2u);
    EXPECT_EQ(tutorial.CompletedTutorials()[0].TutorialType, ETutorialType::MainMenuPlayMission);
    EXPECT_EQ(tutorial.CompletedTutorials()[1].TutorialType, ETutorialType::Duel);
    EXPECT_EQ(tutorial.CompletedTutorials()[1].CompletionsCount, 1);
    EXPECT_EQ(updates, 1);

    // Skipping does not add to a tutorial that was already completed: the stored count stays 3 and
    // does not become 4. Even ESkipTutorial::All leaves the cross-promo tutorial open.
    const std::vector<CCompletedTutorial> storedThrice{{ETutorialType::Duel, 3}};
    World.ServerConfig.SetSkipTutorial(ESkipTutorial::All);
    tutorial.Setup(&storedThrice);
    EXPECT_EQ(tutorial.CompletedTutorials()[0].CompletionsCount, 3);
    EXPECT_TRUE(tutorial.IsComplete(ETutorialType::BlacklistEvent));
    EXPECT_FALSE(tutorial.IsComplete(ETutorialType::CrossPromoUnlock));
}

TEST_F(CProgressTest, PlayStylesFavourTheLeastGivenStyle)
{
    auto& styles = World.Get<CUserPlayStyles>();
    const std::vector<SPlayStyleCounterRecord> stored{{EPlayStyleId::HeadHunter, 3}, {EPlayStyleId::Ranger, 1}};
    styles.Setup(&stored);
    std::vector<EPlayStyleId> announced;
    World.Bus.Subscribe<CPlayStyleCounterChangedSignal>([&announced](const auto& signal) { announced.push_back(signal.PlayStyleId); });
    // Ranger has been given once and head hunter three times, so ranger is picked and its counter
    // goes to 2. An empty candidate list gives None and announces nothing.
    EXPECT_EQ(styles.SelectAndRecord({EPlayStyleId::HeadHunter, EPlayStyleId::Ranger}), EPlayStyleId::Ranger);
    EXPECT_EQ(styles.LifetimeCounters().At(EPlayStyleId::Ranger), 2);
    EXPECT_EQ(styles.SelectAndRecord({}), EPlayStyleId::None);
    EXPECT_EQ(announced, std::vector<EPlayStyleId>{EPlayStyleId::Ranger});

    std::map<EPlayStyleId, int> picks;
    for (int i = 0; i < 300; ++i)
    {
        // Clearing the counters makes every draw a three-way tie, which must be broken at random.
        // Each style is expected about 100 times in 300 draws, so the bound of 60 leaves wide room
        // for chance.
        styles.Setup(nullptr);
        ++picks[styles.SelectAndRecord({EPlayStyleId::Ghost, EPlayStyleId::Butcher, EPlayStyleId::Survivor})];
    }
    EXPECT_EQ(picks.size(), 3u);
    for (const auto& [style, count] : picks)
    {
        EXPECT_GT(count, 60) << Platform::EnumName(style);
    }
    // After the last draw the single counter stands at 1, which is what counts as the first time.
    // A style never given does not qualify, and neither does one given twice.
    EXPECT_TRUE(styles.IsFirstTimeObtained(styles.LifetimeCounters().AtIndex(0).first));
    EXPECT_FALSE(styles.IsFirstTimeObtained(EPlayStyleId::Predictor));
    styles.SelectAndRecord({styles.LifetimeCounters().AtIndex(0).first});
    EXPECT_FALSE(styles.IsFirstTimeObtained(styles.LifetimeCounters().AtIndex(0).first));
}

TEST_F(CProgressTest, PurchasesAreRegisteredOnceAndFoundByIdOrToken)
{
    auto& purchases = World.Get<CUserPurchases>();
    // The offer has to be known before the purchase is added, because the purchase takes its
    // analytics id and tags from it.
    World.Get<CUserOffers>().AddOffer(FakeOffer("bank", std::vector<EOfferTag>{EOfferTag::BankBundleOffer}));
    int added = 0;
    World.Bus.Subscribe<CPurchaseAddedSignal>([&added](const auto&) { ++added; });
    // Taken from the price table because a product without a price there makes the call throw.
    const std::string product = World.Tables.InAppPrices.AllPrices().front();

    const auto first = purchases.GetOrAddPurchase("bank", "p-1", product, "token-1", EStoreId::Android);
    EXPECT_EQ(purchases.GetOrAddPurchase("bank", "p-1", product, "token-1", EStoreId::Android), first);
    // A new purchase id with a known token still returns the first purchase, so one token cannot
    // be registered twice.
    EXPECT_EQ(purchases.GetOrAddPurchase("bank", "p-2", product, "token-1", EStoreId::Android), first);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(first->AnalyticsId(), "analytics-bank");
    EXPECT_EQ(first->Tags(), std::vector<EOfferTag>{EOfferTag::BankBundleOffer});
    // Ids are matched with their case, so "P-1" does not find "p-1".
    EXPECT_EQ(purchases.GetPurchaseOrDefault("P-1"), nullptr);
    EXPECT_THROW(purchases.GetOrAddPurchase("missing", "p-3", product, "t-3", EStoreId::Android), std::out_of_range);
    EXPECT_THROW(purchases.GetOrAddPurchase("bank", "p-3", "no-such-product", "t-3", EStoreId::Android), std::runtime_error);
    EXPECT_EQ(purchases.Purchases().size(), 1u);

    // Syncing updates purchases already known by id. The record for p-1 replaces the token and the
    // time, while "unknown" is not added, as the count of one further down shows.
    const std::vector<SPurchaseRecord> server{{{}, "", 1234, "", "p-1", "server-token", {}, EStoreId::None},
                                              {{}, "", 99, "", "unknown", "t", {}, EStoreId::None}};
    purchases.Sync(&server);
    EXPECT_EQ(first->PurchaseToken(), "server-token");
    EXPECT_EQ(first->PurchaseTimeInMs(), 1234);

    SPurchasesRecord stored;
    // Just the free offer data is filled in. The purchase list stays unset, which is different
    // from an empty list and leaves the current purchases alone.
    stored.FreeOfferData = {55, true, false};
    purchases.Setup(&stored);
    EXPECT_EQ(purchases.Purchases().size(), 1u) << "absent purchases keep the current ones";
    EXPECT_TRUE(purchases.FreePurchaseData().ClaimedFree());
}

TEST_F(CProgressTest, DailyOffersAreClaimedOnceEachUntilReset)
{
    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    auto& free = World.Get<CFreePurchaseData>();
    int claims = 0;
    World.Bus.Subscribe<CFreeOfferClaimedSignal>([&claims](const auto&) { ++claims; });
    // The repeated free claim is ignored, so the two signals counted are one free and one video
    // claim.
    free.ClaimFree();
    free.ClaimFree();
    free.ClaimVideo();
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(free.LastClaimTime(), OrvaneEngine::CUnixTime::TimestampInMs());
    // Reset clears both claim flags but keeps the time of the last claim.
    free.Reset();
    EXPECT_FALSE(free.ClaimedFree() || free.ClaimedVideo());
    EXPECT_EQ(free.LastClaimTime(), OrvaneEngine::CUnixTime::TimestampInMs());
    auto& adTray = World.Get<CAdTrayPurchaseData>();
    int videos = 0;
    World.Bus.Subscribe<CAdTrayOfferClaimVideoSignal>([&videos](const auto&) { ++videos; });
    adTray.ClaimVideo();
    adTray.ClaimVideo();
    EXPECT_EQ(videos, 1);
}

TEST(CSavedLiveEventsDataTest, TheRecordKeepsItsKeysAndASnapshotIsValidOnlyWithAnEndAndSteps)
{
    // The instance id is the event's name and this start time joined by an underscore, which gives
    // the "BlacklistEvent_1800000000000" used below.
    const std::int64_t start = 1'800'000'000'000;
    const CSavedLiveEventSnapshotData snapshot(ELiveEvent::BlacklistEvent, 2, 10, start - 5, start, start + 100, start + 200,
                                               std::vector<int>{10, 20});
    CSavedLiveEventsData data(
        {CSavedLiveEventData(CLiveEventExtensions::GetInstanceId(snapshot),
                             {CSavedEntityData::FromEntity(CConsumableValueEntity(EValueEntity::SoftCurrency, 500))}, "abc", {true, false}),
         CSavedLiveEventData("", {}, "", {})},
        "BlacklistEvent_1800000000000", "BlacklistEvent_1800000000000", snapshot);
    EXPECT_EQ(data.EventsData()[0].EventInstanceId(), "BlacklistEvent_1800000000000");
    const Platform::CJson json = data.ToJson();
    // These keys are the saved format, so renaming one would leave existing saves unreadable under
    // the new name.
    for (const char* key : {"_events", "_activeEventInstanceId", "_eventPointInstanceId", "_activeEventSnapshot"})
    {
        EXPECT_TRUE(json.Contains(key)) << key;
    }
    EXPECT_EQ(json.At("_activeEventSnapshot").At("_lastChanceClaimStateEndTimeInMs").AsInt(), start + 200);
    EXPECT_TRUE(json.At("_events")[0].Contains("_progressRewardClaimStates"));

    // Goes through text and back, so the check covers what a stored save would hold and not just
    // the object in memory.
    const CSavedLiveEventsData read = CSavedLiveEventsData::FromJson(Platform::CJson::Parse(json.Dump()));
    ASSERT_EQ(read.EventsData().size(), 2u);
    EXPECT_EQ(read.EventsData()[0].ProgressRewardClaimStates(), (std::vector<bool>{true, false}));
    EXPECT_EQ(read.EventsData()[0].GeneratedProgressRewards()[0].Count, 500);
    EXPECT_EQ(read.EventsData()[0].ProgressRewardsChecksum(), "abc");
    ASSERT_TRUE(read.ActiveEventSnapshot());
    EXPECT_TRUE(read.ActiveEventSnapshot()->IsValid());
    EXPECT_EQ(read.ActiveEventSnapshot()->ProgressRewardRequiredPoints(), (std::vector<int>{10, 20}));

    EXPECT_FALSE(CSavedLiveEventSnapshotData().IsValid());
    // This snapshot has end times but no reward steps, which is enough to make it invalid.
    EXPECT_FALSE(CSavedLiveEventSnapshotData(ELiveEvent::BlacklistEvent, 0, 0, 0, 0, 5, 5, std::vector<int>{}).IsValid());
    // Wrong types, a number for the list and an array for the object, read as absent and do not
    // throw.
    const auto broken = CSavedLiveEventsData::FromJson(Platform::CJson::Parse(R"({"_events": 3, "_activeEventSnapshot": []})"));
    EXPECT_TRUE(broken.EventsData().empty());
    EXPECT_FALSE(broken.ActiveEventSnapshot());
}

TEST(CBonusCollectionTest, AListTakesOnlyBonusesOfItsKindAndAnswersTheFirstOfAnId)
{
    CBonusCollectionBase<ICountBonusValue> counts;
    // Three refusals: a bonus of the wrong kind, one with the id None, and a null pointer. None of
    // them leaves an entry behind.
    EXPECT_FALSE(counts.TryAddBonus(CPercentBonusValue::CreateNew(EBonusValueId::ReloadSpeed, 0.1f)));
    EXPECT_FALSE(counts.TryAddBonus(CCountBonusValue::CreateNew(EBonusValueId::None, 3)));
    EXPECT_FALSE(counts.TryAddBonus(nullptr));
    EXPECT_FALSE(counts.IsAnyBonusOwned());
    const auto first = CCountBonusValue::CreateNew(EBonusValueId::MagazineSize, 1);
    EXPECT_TRUE(counts.TryAddBonus(first));
    // A second bonus with the same id is accepted, but the lookup still returns the first,
    // compared here by pointer.
    EXPECT_TRUE(counts.TryAddBonus(CCountBonusValue::CreateNew(EBonusValueId::MagazineSize, 2)));
    EXPECT_EQ(counts.GetBonus(EBonusValueId::MagazineSize), first);
    EXPECT_EQ(counts.GetBonus(EBonusValueId::Gold), nullptr);
    counts.ClearBonuses();
    EXPECT_FALSE(counts.IsAnyBonusOwned());
}

TEST(CBundledPrefabCollectionTest, TheFirstEntryOfAnIdWinsAndAMissingIdLoadsNothing)
{
    // Both links stay in the list, while a lookup by id stops at the first one.
    CBundledPrefabCollection<EValueEntity, Platform::CComponent> collection(
        {{EValueEntity::Star, OrvaneEngine::CBundleLink(1, "a")}, {EValueEntity::Star, OrvaneEngine::CBundleLink(2, "b")}});
    ASSERT_NE(collection.TryGetBundleLink(EValueEntity::Star), nullptr);
    EXPECT_EQ(collection.TryGetBundleLink(EValueEntity::Star)->AssetPath(), "a");
    EXPECT_EQ(collection.GetBundleLinks().size(), 2u);
    TestSupport::CFakeBundles bundles;
    // An id without a link returns before the bundles are touched. A known id does reach them, and
    // the failed load comes out as an exception after one attempt.
    EXPECT_FALSE(collection.TryGetPrefab(EValueEntity::Energy, bundles));
    EXPECT_EQ(bundles.Loads, 0);
    EXPECT_THROW((void)collection.TryGetPrefab(EValueEntity::Star, bundles), std::runtime_error);
    EXPECT_EQ(bundles.Loads, 1);
}
