// Which rifles the armory lists, in which order, and what each stat card reads for them.

#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/armory/weapons/ArmoryWeaponsList.h"
#include "game/ui/armory/weapons/WeaponStatProviders.h"
#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// Checks the armory's rifle list and the stat card numbers on a started player world, with no
// screen. List takes the source that the player's services fill, overrides its last unlocked tier
// and daily reward switch, and hands it to ListArmoryWeapons; TiersOf reduces the result to one
// rifle's tiers. The stat tests ask a provider for a rifle's progress in the same world. Lists and
// progress data are snapshots, so a test that buys, upgrades or moves an event on has to ask again
// afterwards.
class CWeaponListingTest : public testing::Test
{
protected:
    CWeaponListingTest() { World.Start(); }

    CUserWeapons& Weapons() { return World.Get<CUserWeapons>(); }
    CNewGamePlusProvider& NewGamePlus() { return World.Get<CNewGamePlusProvider>(); }

    // Both fields are overwritten after Source() has filled them, so the outcome does not hang on
    // the campaign or the remote settings for these two. The source is built anew on each call and
    // picks up what the test changed in between.
    std::vector<CWeaponArmoryData> List(int lastTier, bool dailyRewards = false)
    {
        SArmoryWeaponsListSource source = World.Get<CArmoryWeaponListing>().Source();
        source.LastUnlockedDisplayTier = lastTier;
        source.DailyRewardsEnabled = dailyRewards;
        return ListArmoryWeapons(source);
    }

    // Keeps the list's order and any duplicates, so comparing with {3} also proves that the rifle
    // is listed once. An empty result means the rifle is not listed.
    static std::vector<int> TiersOf(const std::vector<CWeaponArmoryData>& list, EWeaponId id)
    {
        std::vector<int> tiers;
        for (const auto& entry : list)
        {
            if (entry.Id == id)
            {
                tiers.push_back(entry.Tier);
            }
        }
        return tiers;
    }

    CPlayerWorld World;
};

TEST_F(CWeaponListingTest, AFirstRunListsEveryTierRifleOnceByTierThenRarityAndNoEventOrOfferRifle)
{
    // The last unlocked tier is 1, yet tier four is found below: the last tier does not cut off
    // the rifles with a fixed tier.
    const auto list = List(1);
    // Thirty tiers of a common and a premium epic, fifteen rares, less the daily reward's rifle.
    EXPECT_EQ(list.size(), 30u + 30u + 15u - 1u);
    // Neighbours may share a tier, hence less or equal. Starting at 1 keeps i - 1 from wrapping
    // round in the unsigned index.
    for (std::size_t i = 1; i < list.size(); ++i)
    {
        EXPECT_LE(list[i - 1].Tier, list[i].Tier) << i;
    }
    // Tiers one to three fill indices 0 to 7, so tier four's three rifles sit at 8, 9 and 10; the
    // end iterator at 11 is not included. This slice carries the check of the rarity order.
    const std::vector<CWeaponArmoryData> tierFour(list.begin() + 8, list.begin() + 11);
    EXPECT_EQ(tierFour, (std::vector<CWeaponArmoryData>{{EWeaponId::SteyrSSG08, EWeaponRarity::Common, 4},
                                                        {EWeaponId::M24, EWeaponRarity::Rare, 4},
                                                        {EWeaponId::BlackDeath, EWeaponRarity::Epic, 4}}));
    // AWM is the daily reward's rifle, absent because List leaves the rewards off unless told
    // otherwise.
    for (const EWeaponId absent : {EWeaponId::NeoMorvikRed, EWeaponId::Reindeer_Reaper, EWeaponId::DetonatorX33, EWeaponId::DragunovGolden,
                                   EWeaponId::M83A1Bones, EWeaponId::AWM})
    {
        EXPECT_TRUE(TiersOf(list, absent).empty()) << Platform::EnumName(absent);
    }
}

TEST_F(CWeaponListingTest, TheDailyRewardRifleIsListedWhileTheRewardsRunOrOnceOwned)
{
    // Each condition is tried without the other: first the rewards run and the rifle is not owned,
    // then it is owned with the rewards off.
    EXPECT_EQ(TiersOf(List(1, true), EWeaponId::AWM), std::vector<int>{1});
    Weapons().AddNewBoughtWeapon(EWeaponId::AWM, false, true);
    EXPECT_EQ(TiersOf(List(1, false), EWeaponId::AWM), std::vector<int>{1});
}

TEST_F(CWeaponListingTest, EachNewGamePlusCycleListsTheFixedTierRiflesAgainAtItsTiers)
{
    // Two increments put the player in the third cycle, which gives three entries. Were a cycle 30
    // chapters long, the rifle of tier 3 would be listed at 3, 33 and 63.
    NewGamePlus().IncrementCycle();
    NewGamePlus().IncrementCycle();
    const int chapters = NewGamePlus().ChaptersPerCycle();
    EXPECT_EQ(TiersOf(List(1), EWeaponId::SteyrScout), (std::vector<int>{3, 3 + chapters, 3 + 2 * chapters}));
}

TEST_F(CWeaponListingTest, ARifleThatFollowsTheCampaignIsListedAtItsOwnedTiersUpToTheLastAndAtTheLast)
{
    // An offer-only rifle, owned at tiers 3 and 7, with the fifth world the last one unlocked.
    SWeaponsRecord record;
    // The starting rifle is part of the record because the lines below name it, at tier 1, as the
    // equipped one.
    record.Weapons =
        std::vector<SWeaponRecord>{{EWeaponId::Kar98, 1, {}}, {EWeaponId::DragunovGolden, 3, {}}, {EWeaponId::DragunovGolden, 7, {}}};
    record.EquippedWeaponId = EWeaponId::Kar98;
    record.EquippedWeaponTier = 1;
    record.IsLocalSave = false;
    Weapons().Setup(&record);
    // With 5 as the last tier, the owned tier 3 is kept, the owned tier 7 lies beyond it and is
    // dropped, and 5 itself is added although the player has no rifle of that tier.
    EXPECT_EQ(TiersOf(List(5), EWeaponId::DragunovGolden), (std::vector<int>{3, 5}));
    // Owned at the last tier, it is listed there once.
    EXPECT_EQ(TiersOf(List(3), EWeaponId::DragunovGolden), (std::vector<int>{3}));
}

TEST_F(CWeaponListingTest, TheHeadshotEventsPrizeRifleIsListedAtTheLastTierOnlyWhileTheEventRunsWithIt)
{
    auto& event = World.Get<CHeadshotManiaEventHandler>();
    // Taken before the wins, so that the prize found later is known to come from the event they
    // bring about.
    ASSERT_EQ(event.TryGetRewardWeaponConfig(), nullptr) << "no event runs before ten missions";
    MorvikTest::WinCampaignMissions(World.Get<CUserPlayModes>().GetCampaign(), 10);
    // The event is looked for after the handler has ticked on the tenth win, not straight after
    // the wins.
    event.Tick(1);
    ASSERT_TRUE(event.HeadshotMania().IsEventActive());
    const auto* prize = event.TryGetRewardWeaponConfig();
    // Fatal, as the prize is dereferenced from here on.
    ASSERT_NE(prize, nullptr) << "the shipped pool holds a rifle";
    const auto list = List(2);
    // The prize has no tier of its own here: it appears at the last tier passed in, which is 2.
    EXPECT_EQ(TiersOf(list, prize->Id()), std::vector<int>{2});
    // The event's other rifles stay out, as the pool does not hold them.
    for (const auto* other : event.GetAllPossibleRewardWeaponsConfig())
    {
        if (other->Id() != prize->Id())
        {
            EXPECT_TRUE(TiersOf(list, other->Id()).empty()) << Platform::EnumName(other->Id());
        }
    }
    // The state is set by hand instead of waiting for the event to run out, and List is called
    // again because the earlier list was built while it ran.
    event.HeadshotMania().SetEventState(EHeadshotManiaEventState::InQueue);
    EXPECT_TRUE(TiersOf(List(2), prize->Id()).empty()) << "between events the rifle is not on show";
}

// Stats

class CWeaponStatsTest : public CWeaponListingTest
{
protected:
    // A fresh provider serves each call and must be injected before it is asked. Leaving the part
    // at None asks for the plain card, with no part selected.
    CWeaponStatProgressData Progress(EWeaponStatId stat, EWeaponId id, int tier, EWeaponPartType part = EWeaponPartType::None)
    {
        auto provider = MakeWeaponStatProgressProvider(stat);
        provider->Inject(World.Tables.Weapons, World.Get<CUser>());
        return provider->GetProgress(id, tier, part);
    }
    const CWeaponPartsConfig& Parts(int tier) { return World.Tables.Weapons.Tiers().GetWeaponPartsConfig(tier); }
    /// The first part type that carries the stat, and the first that does not.
    std::pair<EWeaponPartType, EWeaponPartType> CarrierAndOther(EWeaponStatId stat)
    {
        const auto& tiers = World.Tables.Weapons.Tiers();
        const auto& types = tiers.GetAllPartTypes();
        const auto carries = [&](EWeaponPartType type) { return tiers.HasStatId(stat, type); };
        const auto carrier = std::find_if(types.begin(), types.end(), carries);
        const auto other = std::find_if_not(types.begin(), types.end(), carries);
        // None stands for "not found" on either side, so a test checks its part against None
        // before using it.
        return {carrier == types.end() ? EWeaponPartType::None : *carrier, other == types.end() ? EWeaponPartType::None : *other};
    }
};

TEST_F(CWeaponStatsTest, AnUnownedRifleShowsItsBaseValuesAgainstItsFullUpgradeAndNoGainWithoutAPart)
{
    // For all six stats the bar must be neither empty nor full: both values are shares of one bar,
    // with 0 < current < max <= 1.
    for (const auto stat : {EWeaponStatId::Damage, EWeaponStatId::Stability, EWeaponStatId::Range, EWeaponStatId::Magazine,
                            EWeaponStatId::Reload, EWeaponStatId::Velocity})
    {
        const auto progress = Progress(stat, EWeaponId::SteyrScout, 3);
        EXPECT_FALSE(progress.CanShowBonus) << Platform::EnumName(stat);
        EXPECT_FALSE(progress.IsPartsMode) << Platform::EnumName(stat);
        EXPECT_GT(progress.CurrentProgress, 0) << Platform::EnumName(stat);
        EXPECT_LT(progress.CurrentProgress, progress.MaxProgress) << Platform::EnumName(stat);
        EXPECT_LE(progress.MaxProgress, 1) << Platform::EnumName(stat);
        EXPECT_FALSE(progress.VisualValue.empty()) << Platform::EnumName(stat);
    }
    // Stats in whole units read "120/360"; the range carries its metres on both sides, "800m/1200m".
    const std::pair<EWeaponStatId, std::string> wholeUnits[] = {
        {EWeaponStatId::Damage, ""}, {EWeaponStatId::Range, "m"}, {EWeaponStatId::Velocity, ""}};
    for (const auto& [stat, unit] : wholeUnits)
    {
        const auto progress = Progress(stat, EWeaponId::SteyrScout, 3);
        // The whole text has to match, with the unit on both sides: for the range "800m/1200m"
        // passes and "800/1200m" does not. A decimal point is accepted in the upgraded value but
        // not in the current one.
        EXPECT_TRUE(std::regex_match(progress.VisualValue, std::regex("[0-9]+" + unit + "/[0-9.]+" + unit))) << progress.VisualValue;
    }
}

TEST_F(CWeaponStatsTest, ASelectedPartShowsItsGainOnlyOnTheStatsItCarriesAndNoneOnceAtItsLastLevel)
{
    const auto [carrier, other] = CarrierAndOther(EWeaponStatId::Damage);
    ASSERT_NE(carrier, EWeaponPartType::None);
    ASSERT_NE(other, EWeaponPartType::None);
    const auto gain = Progress(EWeaponStatId::Damage, EWeaponId::Kar98, 1, carrier);
    EXPECT_TRUE(gain.IsPartsMode);
    EXPECT_TRUE(gain.CanShowBonus);
    EXPECT_GT(gain.NextUpgradeProgress, gain.CurrentProgress);
    // A gain written as the bare amount, "120" beside the stat's "120/360", with no sign, as every stat's gain is.
    EXPECT_TRUE(std::regex_match(gain.NextUpgradeDifferencePercent, std::regex("[0-9]+"))) << gain.NextUpgradeDifferencePercent;
    // Same stat and rifle, but a part that does not carry damage, so there is no gain to show.
    EXPECT_FALSE(Progress(EWeaponStatId::Damage, EWeaponId::Kar98, 1, other).CanShowBonus);

    // The starting rifle is owned: take its carrying part to its last level.
    auto weapon = Weapons().GetWeapon(EWeaponId::Kar98, 1);
    ASSERT_TRUE(weapon);
    // The bound is the number of upgrades this part type has at tier 1, so the loop stops exactly
    // at its last level.
    for (int i = 0; i < Parts(1).GetCountUpgradesByType(carrier); ++i)
    {
        weapon->UpgradePart(carrier);
    }
    // Asked again, since the earlier result holds the values from before the upgrades. Current and
    // max meet although no other part was touched.
    const auto maxed = Progress(EWeaponStatId::Damage, EWeaponId::Kar98, 1, carrier);
    EXPECT_FALSE(maxed.CanShowBonus);
    EXPECT_FLOAT_EQ(maxed.CurrentProgress, maxed.MaxProgress);
}

TEST_F(CWeaponStatsTest, ReloadMeasuresTheTimeBelowEightSecondsAndWritesTheSecondsSaved)
{
    const auto [carrier, other] = CarrierAndOther(EWeaponStatId::Reload);
    ASSERT_NE(carrier, EWeaponPartType::None);
    // A shorter reload has to give a longer bar. If an upgrade took 2.70s down to 2.58s, the
    // progress would rise and the card would write "0.12s".
    const auto progress = Progress(EWeaponStatId::Reload, EWeaponId::Kar98, 1, carrier);
    EXPECT_TRUE(progress.CanShowBonus);
    EXPECT_GT(progress.NextUpgradeProgress, progress.CurrentProgress);
    // "0.12s": the seconds saved with two decimals and no sign.
    EXPECT_TRUE(std::regex_match(progress.NextUpgradeDifferencePercent, std::regex("[0-9]+\\.[0-9]{2}s")))
        << progress.NextUpgradeDifferencePercent;
    // An "s" right before the slash shows that the current value carries its unit too, not just
    // the upgraded one.
    EXPECT_NE(progress.VisualValue.find("s/"), std::string::npos);
}

TEST_F(CWeaponStatsTest, ARiflesReloadReadsTheSameOnItsCardAsOnWhatAMissionAsksForWithTwoDecimals)
{
    // A rare rifle reloads faster than its tier's parts do at their plain rarity.
    const auto rares = Weapons().GetWeaponsIdByTierAndRarity(1, EWeaponRarity::Rare);
    ASSERT_FALSE(rares.empty());
    // The rifle has to be owned before GetWeapon can give the instance whose own reload is
    // compared with the card.
    Weapons().AddNewBoughtWeapon(rares[0], false, false);
    const auto rifle = Weapons().GetWeapon(rares[0], 1);
    ASSERT_TRUE(rifle);
    const auto card = Progress(EWeaponStatId::Reload, rares[0], 1);
    const float reload = rifle->GetWeaponStatEffectiveValue(EWeaponStatId::Reload);
    // "2.70s/1.35s": the rifle's reload then its reload fully upgraded, as the mission dialog writes seconds.
    EXPECT_TRUE(std::regex_match(card.VisualValue, std::regex("[0-9]+\\.[0-9]{2}s/[0-9]+\\.[0-9]{2}s"))) << card.VisualValue;
    const auto [carrier, other] = CarrierAndOther(EWeaponStatId::Reload);
    // One part is required, so one stat line is expected back, and its current value must be the
    // rifle's own.
    const auto asked = CWeaponStatRequirementCard::CompareStats(Parts(1), {{carrier, 2}}, rifle.get());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FLOAT_EQ(asked[0].Current, reload) << "the rifle's own reload, as a mission plays it";
    const std::string shown = CWeaponStatRequirementCard::FormatStatValue(EWeaponStatId::Reload, asked[0].Current);
    // The text up to the slash is the current value, "2.70s" out of "2.70s/1.35s". Comparing it
    // with the dialog's own formatting catches a difference in decimals or unit as well as in the
    // number.
    EXPECT_EQ(card.VisualValue.substr(0, card.VisualValue.find('/')), shown);
}

TEST_F(CWeaponStatsTest, SharesAreCappedAtAFullBar)
{
    // The first, second and fourth arguments are the current, next and max shares: 1.4, 2.0 and
    // 3.0 all come out as 1.
    const CWeaponStatProgressData data(1.4f, 2.0f, "+1", 3.0f, "x", true, false);
    EXPECT_EQ(data.CurrentProgress, 1);
    EXPECT_EQ(data.NextUpgradeProgress, 1);
    EXPECT_EQ(data.MaxProgress, 1);
    // The cap works upwards only: a negative share is kept as it is, not raised to 0.
    const CWeaponStatProgressData below(-0.5f, 0.2f, "", 0.5f, "", false, false);
    EXPECT_EQ(below.CurrentProgress, -0.5f);
}

} // namespace
