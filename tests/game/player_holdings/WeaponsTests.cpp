/*
 * Checks the player's weapons from purchase to promotion: which tier a weapon is held under, how
 * stored parts and records are corrected, what a weapon costs, and when it is shown or advertised.
 * The tests act on CUserWeapons and the campaign of one player world, then ask the helpers built
 * on them. Those helpers read ownership, campaign progress and remote configuration at the time of
 * the call, so a test changes one of these and asks again. The last test covers skip-its, which
 * stand in for ads, and the packs that offer them.
 */
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CWeaponsTest : public testing::Test
{
protected:
    CWeaponsTest()
    {
        World.Start();
        // Records the tier of each weapon signal in the order sent. The subscription follows
        // Start, so the weapons of the start itself are not in the list.
        World.Bus.Subscribe<CWeaponAddedOrChangedSignal>([this](const CWeaponAddedOrChangedSignal& signal)
                                                         { Added.push_back(signal.WeaponTier); });
    }

    CUserWeapons& Weapons() { return World.Get<CUserWeapons>(); }
    CCampaign& Campaign() { return World.Get<CUserPlayModes>().GetCampaign(); }

    // Completes the campaign missions of the chapters before the given one, which leaves the
    // player at its beginning. With 1 the loop does not run and the campaign stays as it is.
    void ReachChapter(int number)
    {
        for (int i = 1; i < number; ++i)
        {
            const EChapterId id = ChapterOfNumber(i);
            for (const auto& mission : Campaign().GetChapter(id)->GetCampaignMissions())
            {
                Campaign().CompleteMission(id, mission->Type(), mission->Index());
            }
        }
    }

    CPlayerWorld World;
    std::vector<int> Added;
};

} // namespace

TEST_F(CWeaponsTest, ABoughtWeaponTakesTheCycleInItsDisplayTierAndItsTablesFromItsContentTier)
{
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    Weapons().AddNewBoughtWeapon(EWeaponId::SteyrScout, false, false);
    // The weapon's content tier is 3 and a cycle adds the 30 content tiers, so it is held under 3
    // + 30 = 33. Its part limits still come from the table of tier 3.
    const auto weapon = Weapons().GetWeapon(EWeaponId::SteyrScout, 33);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(Added, std::vector<int>{33});
    auto& part = weapon->GetOrCreatePart(EWeaponPartType::Barrel);
    EXPECT_EQ(part.MaxLevel, World.Tables.Weapons.Tiers().GetWeaponPartsConfig(3).GetCountUpgradesByType(EWeaponPartType::Barrel));
    // Stats read the last content tier's table, upgrades the weapon's own.
    EXPECT_EQ(weapon->GetWeaponStatEffectiveValue(EWeaponStatId::Damage),
              World.Tables.Weapons.Tiers().GetWeaponPartsConfig(30).GetStatValue(EWeaponStatId::Damage, weapon->GetWeaponPartLevels(),
                                                                                 weapon->Rarity(),
                                                                                 World.Tables.Weapons.Tiers().GetWeaponPartsConfig(3)));
    Weapons().AddNewBoughtWeapon(EWeaponId::SteyrScout, false, false);
    EXPECT_EQ(Added.size(), 1u) << "a repeated purchase is ignored";
    // A tier of 0 or below asks for the weapon at whatever tier it is held. A positive one must
    // match the display tier, so 3 finds nothing while the weapon is held as 33.
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::SteyrScout, 0));
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::SteyrScout, -1));
    EXPECT_FALSE(Weapons().IsOwnedWeapon(EWeaponId::SteyrScout, 3));
}

TEST_F(CWeaponsTest, ADynamicWeaponIsGivenForTheNextTiersCappedAtTheLast)
{
    ReachChapter(29);
    ASSERT_EQ(Weapons().GetCurrentContentTier(), 29);
    // Drops the tiers recorded while the campaign was played forward, so that only the gift below
    // is compared.
    Added.clear();
    Weapons().AddDynamicWeapon(EWeaponId::Reindeer_Reaper, 3, true);
    // Three tiers from 29 would be 29, 30 and 31. The last content tier is 30, so only two weapons
    // are given, and the one equipped is the lower of them.
    EXPECT_EQ(Added, (std::vector<int>{29, 30}));
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::Reindeer_Reaper);
    EXPECT_EQ(Weapons().EquippedWeapon()->Tier(), 29);
}

TEST_F(CWeaponsTest, StoredPartsFollowTheTablesByProportion)
{
    struct SCase
    {
        int StoredMax, Level, Expected;
    };
    // Levels start at 1, so a part with this many upgrade steps ends at level steps + 1.
    const int tableSteps = World.Tables.Weapons.Tiers().GetWeaponPartsConfig(1).GetCountUpgradesByType(EWeaponPartType::Barrel);
    // With no stored maximum there is no proportion to go by: the level is kept within the table's
    // range, and 1 stays 1. An equal maximum changes nothing. With twice the table's steps, a part
    // that had made them all, at level 2 * steps + 1, is again complete at steps + 1.
    for (const SCase& c :
         {SCase{0, 6, tableSteps + 1}, SCase{0, 1, 1}, SCase{tableSteps, 3, 3}, SCase{2 * tableSteps, 2 * tableSteps + 1, tableSteps + 1}})
    {
        CWeapon weapon(EWeaponId::Kar98, 1, 1, {}, {{EWeaponPartType::Barrel, c.Level, c.StoredMax}}, World.Bus, World.Tables.Weapons);
        weapon.TryFixUpgrades();
        EXPECT_EQ(weapon.Parts().front().Level, c.Expected) << c.StoredMax << " " << c.Level;
        EXPECT_EQ(weapon.Parts().front().MaxLevel, tableSteps);
    }
    CWeapon weapon(EWeaponId::Kar98, 1, 1, {}, {{EWeaponPartType::Barrel, 2, tableSteps}}, World.Bus, World.Tables.Weapons);
    // Requirements count upgrades, not levels: 3 upgrades on top of level 1 are level 4. The
    // weaker requirement after it does not take the part back down.
    weapon.UpgradeToMissionRequirements({{EWeaponPartType::Barrel, 3}});
    EXPECT_EQ(weapon.Parts().front().Level, 4);
    weapon.UpgradeToMissionRequirements({{EWeaponPartType::Barrel, 1}});
    EXPECT_EQ(weapon.Parts().front().Level, 4);
    // Update does not lower a part either, so the barrel stays at level 4 against the 3 passed in.
    // That makes 3 upgrades, and the new scope at level 2 adds 1.
    weapon.Update({{EWeaponPartType::Barrel, 3, 0}, {EWeaponPartType::Scope, 2, 0}});
    EXPECT_EQ(weapon.GetUpgradeCount(), 3 + 1);
}

TEST_F(CWeaponsTest, StoredWeaponsAreReadWithTheirTiersCorrectedAndNoneEquippedGivesTheStarterRifle)
{
    SWeaponsRecord record;
    // The stored tiers 0, 7 and 0 are read as 1, 3 and 1: SteyrScout goes to the tier of its
    // content, whatever was stored.
    record.Weapons =
        std::vector<SWeaponRecord>{{EWeaponId::AWM, 0, {}}, {EWeaponId::SteyrScout, 7, {}}, {EWeaponId::Reindeer_Reaper, 0, {}}};
    record.EquippedWeaponId = EWeaponId::None;
    Weapons().Setup(&record);
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::AWM, 1));
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::SteyrScout, 3));
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::Reindeer_Reaper, 1));
    // The record does not list Kar98, yet it is the rifle in hand when no equipped weapon is
    // stored.
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::Kar98);

    record.EquippedWeaponId = EWeaponId::SteyrScout;
    // An equipped tier of 0 matches none of the corrected tiers, but the weapon is still found by
    // its id.
    record.EquippedWeaponTier = 0;
    Weapons().Setup(&record);
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::SteyrScout);
    Weapons().SetEquipped(EWeaponId::M24, 4);
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::SteyrScout) << "a weapon not owned is not equipped";
}

TEST_F(CWeaponsTest, AReplacementStandsInOnlyWithItsResourceConfig)
{
    // Only these two weapons get a resource config, which decides below whether a replacement can
    // take effect.
    World.Resources.Weapons.Insert(EWeaponId::Kar98, {EWeaponId::Kar98, "Kar98"});
    World.Resources.Weapons.Insert(EWeaponId::AWM, {EWeaponId::AWM, "AWM"});
    World.Remote.Overrides[ERemoteConfigKey::WeaponForHcObtainUpgradedVariant] = "2";
    // The first two rows swap Kar98 and AWM with each other. Replacement must therefore stop after
    // one step, since following it further would lead back to the weapon asked for.
    World.Replacements.Set({{ERemoteConfigKey::WeaponForHcObtainUpgradedVariant, EWeaponId::AWM, EWeaponId::Kar98, 2},
                            {ERemoteConfigKey::WeaponForHcObtainUpgradedVariant, EWeaponId::Kar98, EWeaponId::AWM, 2},
                            {ERemoteConfigKey::WeaponForHcObtainUpgradedVariant, EWeaponId::M24, EWeaponId::SteyrScout, 2},
                            {ERemoteConfigKey::WeaponForHcObtainUpgradedVariant, EWeaponId::M24, EWeaponId::M24, 2}});
    EXPECT_EQ(Weapons().GetWeaponConfigModel(EWeaponId::Kar98)->DisplayName, "AWM");
    EXPECT_EQ(Weapons().GetWeaponConfigModel(EWeaponId::AWM)->DisplayName, "Kar98");
    // M24 has no resource config, so the row that pairs it with SteyrScout leaves SteyrScout
    // displayed as itself.
    EXPECT_EQ(World.Get<CWeaponReplacementProvider>().GetDisplayedWeaponId(EWeaponId::SteyrScout), EWeaponId::SteyrScout);
}

TEST_F(CWeaponsTest, HardCurrencyWeaponsCostLessAsTheChapterBossesFall)
{
    CWeaponsModifierPriceManager prices(World.Remote, Weapons(), World.Get<CUserPlayModes>(), World.Tables.Weapons);
    // SPR300 is tier 3's rare weapon at 150 hard currency.
    const auto chapter = Campaign().GetChapter(EChapterId::Chapter3);
    const int bosses = chapter->GetCountMaxMissions(EMissionType::Bosses);
    // Without a boss in the chapter the loop below would complete nothing and the discount could
    // not be tested.
    ASSERT_GT(bosses, 0);
    auto count = [](const std::shared_ptr<IValueEntity>& price) { return dynamic_cast<const CConsumableValueEntity&>(*price).Count(); };
    auto info = prices.GetModifiedPrice(EWeaponId::SPR300, false);
    // Before a boss has fallen the price is 150 * 1.5 = 225, and full price and discount price
    // agree.
    EXPECT_EQ(count(info.FullPrice), 225);
    EXPECT_EQ(count(info.DiscountPrice), 225);
    EXPECT_FALSE(info.HasDiscount());
    for (const auto& mission : chapter->GetMissions(EMissionType::Bosses))
    {
        // Marks the missions directly instead of going through CompleteMission, so the campaign's
        // own progress is not what lowers the price.
        mission->SetComplete(true);
    }
    info = prices.GetModifiedPrice(EWeaponId::SPR300, false);
    // With all bosses down half is taken off the raised price: 225 * 0.5 = 112.5, rounded up to
    // 113. The result is below the table's 150.
    EXPECT_EQ(count(info.DiscountPrice), 113);
    EXPECT_FLOAT_EQ(info.DiscountPercent, 0.5f);
    Weapons().AddNewBoughtWeapon(EWeaponId::SPR300, false, false);
    // Owning the weapon ends its discount for HasDiscount, while passing true to GetModifiedPrice
    // still works the discount out.
    EXPECT_FALSE(prices.HasDiscount(EWeaponId::SPR300));
    EXPECT_TRUE(prices.GetModifiedPrice(EWeaponId::SPR300, true).HasDiscount());
    // Variant 0 switches the scaling off: the price is the table's 150, with neither the raise to
    // 225 nor the discount for the fallen bosses.
    World.Remote.Overrides[ERemoteConfigKey::WeaponHcPriceScalingVariant] = "0";
    EXPECT_EQ(count(prices.GetModifiedPrice(EWeaponId::SPR300, true).DiscountPrice), 150);
    EXPECT_EQ(prices.GetModifiedPrice(EWeaponId::SteyrScout, true).FullPrice,
              World.Tables.Weapons.GetWeaponConfig(EWeaponId::SteyrScout).Price())
        << "a weapon not sold for hard currency keeps its price";
}

TEST_F(CWeaponsTest, TheChapterWeaponIsPromotedOnlyWhileTheArmorySellsIt)
{
    // The listing depends on this setting, so it is given a known value before the first question
    // is asked.
    World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    const auto& listing = World.Get<CArmoryWeaponListing>();
    CWeaponPropagationHelper helper;
    helper.Inject(World.Get<CUser>(), World.Remote, World.Tables.Weapons, World.Tables.DailyRewards, listing);
    ASSERT_NE(helper.GetCurrentWeaponForChapter(), nullptr);
    EXPECT_EQ(helper.GetCurrentWeaponForChapter()->Id(), EWeaponId::AWM);
    // The first chapter's gold rifle is the daily calendar's gift of day 2: the armory shows that in place of a price,
    // or with the daily rewards off does not list it, so nothing may point the player at it, however many missions
    // are won.
    const auto& missions = Campaign().GetCurrentChapter()->GetCampaignMissions();
    for (int i = 0; i < 6; ++i)
    {
        // Asked before each win, so the answer is checked after 0 to 5 completed missions.
        EXPECT_FALSE(helper.CanBuyWeaponInChapter()) << i;
        Campaign().CompleteMission(EChapterId::Chapter1, missions[static_cast<std::size_t>(i)]->Type(),
                                   missions[static_cast<std::size_t>(i)]->Index());
    }
    EXPECT_TRUE(listing.Lists(EWeaponId::AWM));
    // The listing reads the setting on each call. The rifle drops out of it at once, and the
    // helper follows without being injected again.
    World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "false";
    EXPECT_FALSE(listing.Lists(EWeaponId::AWM));
    EXPECT_FALSE(helper.CanBuyWeaponInChapter());

    // The next chapter's gold rifle is sold, and promoted until it is the player's.
    World.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    // Plays whatever is left of the first chapter until the campaign has moved on, so the test
    // does not depend on how many missions the chapter has.
    while (Campaign().LastPlayedChapterId() == EChapterId::Chapter1)
    {
        const auto next = Campaign().GetNextCampaignMission();
        Campaign().CompleteMission(EChapterId::Chapter1, next->Type(), next->Index());
    }
    const auto* rifle = helper.GetCurrentWeaponForChapter();
    ASSERT_NE(rifle, nullptr);
    EXPECT_TRUE(helper.CanBuyWeaponInChapter()) << Platform::EnumName(rifle->Id());
    // The purchase ends the promotion on the next call: the helper asks for ownership each time
    // and keeps no answer of its own.
    Weapons().AddNewBoughtWeapon(rifle->Id(), false, false);
    EXPECT_FALSE(helper.CanBuyWeaponInChapter());
}

TEST_F(CWeaponsTest, SkipItsStandInForRewardedAdsAndThePacksShowOnTheirAdsOfTheDay)
{
    int watchedAds = 0;
    // The handler already registered for this request is removed first, so that the test's own one
    // receives the progress and can count it.
    World.Bus.ClearTask<CAddContractProgressRequest>();
    World.Bus.AddTaskHandler<CAddContractProgressRequest>(
        [&](const CAddContractProgressRequest& request)
        { watchedAds += request.Id == EContractId::WatchAdsXTimes ? request.Progress : 0; });
    CSkipItsManager skipIts(World.Get<CConnectionStatusProvider>(), World.Remote, World.Bus, World.Get<CUserProvider>());
    skipIts.Initialize();
    auto ask = [this](EAdUnit unit, EAdPlacement placement)
    { return World.Bus.ProcessTask<CTrySkipAdRequest, CTrySkipAdResponse>(CTrySkipAdRequest(unit, placement)).value().IsSkipped; };
    EXPECT_FALSE(ask(EAdUnit::Rewarded, EAdPlacement::LuckyWheel));
    World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::Test, "", CConsumableValueEntity::SkipIts(2)));
    // An interstitial after a duel is let through and costs no skip-it. The same ad unit at the
    // lucky wheel is skipped, and so is a rewarded ad after a duel, so unit and placement decide
    // together.
    EXPECT_FALSE(ask(EAdUnit::Interstitial, EAdPlacement::DuelEnd));
    EXPECT_TRUE(ask(EAdUnit::Interstitial, EAdPlacement::LuckyWheel));
    EXPECT_TRUE(ask(EAdUnit::Rewarded, EAdPlacement::DuelEnd));
    // The two skips used up the 2 skip-its, and each was reported to the contract as a watched ad.
    EXPECT_EQ(World.Count(EValueEntity::SkipIts), 0);
    EXPECT_EQ(watchedAds, 2);

    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    const auto& missions = Campaign().GetCurrentChapter()->GetCampaignMissions();
    for (int i = 0; i < 8; ++i)
    {
        // The pack stays hidden with 0 to 7 missions won, even though the player is connected. The
        // eighth win comes after the last of these checks.
        EXPECT_FALSE(skipIts.CanShowPack()) << i;
        Campaign().CompleteMission(EChapterId::Chapter1, missions[static_cast<std::size_t>(i)]->Type(),
                                   missions[static_cast<std::size_t>(i)]->Index());
    }
    auto& ads = World.Get<CUserAdsWatcher>();
    // With 2 ads watched today the next is the third, which is where this pack belongs; once the
    // count is 3 its turn has passed.
    ads.SetCountAdsWatchedToday(2);
    EXPECT_TRUE(skipIts.CanShowTiredPack());
    ads.SetCountAdsWatchedToday(3);
    EXPECT_FALSE(skipIts.CanShowTiredPack());
    std::vector<int> targets;
    for (int n = 1; n <= 23; ++n)
    {
        if (CSkipItsManager::IsTargetAd(n))
        {
            targets.push_back(n);
        }
    }
    // The first target is ad 5, the next is 8, and from there they come five apart.
    EXPECT_EQ(targets, (std::vector<int>{5, 8, 13, 18, 23}));
    // With 4 watched the next ad is number 5, a target, so the count is not what holds the special
    // pack back here.
    ads.SetCountAdsWatchedToday(4);
    EXPECT_FALSE(skipIts.CanShowSpecialPack()) << "no skip-its pack among the offers";
}
