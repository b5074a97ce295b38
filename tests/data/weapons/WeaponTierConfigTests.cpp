/*
 * Checks the weapon tier table and the builder that fills such tables. A stat runs from its first
 * to its last value as the levels of the parts carrying it rise, and is then scaled by a factor
 * for the rarity. Level 1 is the starting point, so a part with two upgrades ends at level 3. Most
 * tests read the ready-made table through the fixture, while the last one builds small tables of
 * its own. Float results are compared exactly, so the order of the calculations matters.
 */
#include "data/weapons/WeaponTierConfig.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

class CWeaponTierConfigTest : public testing::Test
{
protected:
    // Passes a level for one part only, which is enough for these cases because each stat is read
    // through the part that carries it.
    float StatAt(int tier, EWeaponStatId stat, EWeaponPartType part, int level, EWeaponRarity rarity) const
    {
        CWeaponPartLevels levels;
        levels.Insert(part, level);
        return Tiers.GetWeaponPartsConfig(tier).GetStatValue(stat, levels, rarity);
    }

    CWeaponTierConfig Tiers;
};

// Expected is compared exactly, so rows give it as a float expression where a rounded decimal
// could miss the last bits.
struct SStatCase
{
    int Tier;
    EWeaponStatId Stat;
    EWeaponPartType Part;
    int Level;
    EWeaponRarity Rarity;
    float Expected;
};

TEST_F(CWeaponTierConfigTest, PartStatsFollowTheWorkedFigures)
{
    using enum EWeaponStatId;
    using EWeaponRarity::Common, EWeaponRarity::Rare, EWeaponRarity::Epic, EWeaponRarity::Legendary, EWeaponRarity::HeadshotEvent,
        EWeaponRarity::CrossPromo;
    // Barrel damage in tier 1 runs from 120 to 360 over two steps, so level 2 is 240, and Rare
    // makes it 240 x 1.1 = 264. In tier 30 the last level is 6, after five steps. Reload gets
    // smaller as the level rises. The HeadshotEvent factor for it is 1.1 in tier 11 but 0.9 in
    // tier 12, so a factor belongs to a tier as well as to a rarity.
    const std::vector<SStatCase> cases = {
        {1, Damage, EWeaponPartType::Barrel, 1, Common, 120.0f},
        {1, Damage, EWeaponPartType::Barrel, 3, Common, 360.0f},
        {1, Damage, EWeaponPartType::Barrel, 2, Rare, 264.0f},
        {30, Damage, EWeaponPartType::Barrel, 1, Common, 7080.0f},
        {30, Damage, EWeaponPartType::Barrel, 6, Common, 7320.0f},
        {1, Magazine, EWeaponPartType::Magazine, 1, Rare, 1.1f * 5.0f},
        // 1.1f x 10 rounds up to 11 in single precision; widened first it would give 12.
        {1, Magazine, EWeaponPartType::Magazine, 3, Rare, 11.0f},
        {1, Stability, EWeaponPartType::Body, 3, Legendary, 100.0f},
        {2, Reload, EWeaponPartType::Stock, 1, Legendary, 0.7f * 4.0f},
        {2, Reload, EWeaponPartType::Stock, 3, Legendary, 1.75f},
        {11, Reload, EWeaponPartType::Stock, 1, HeadshotEvent, 1.1f * 4.0f},
        {12, Reload, EWeaponPartType::Stock, 1, HeadshotEvent, 0.9f * 4.0f},
        {5, Range, EWeaponPartType::Scope, 2, CrossPromo, 300.0f + (450.0f - 300.0f) / 2.0f},
        {6, Velocity, EWeaponPartType::Ammo, 6, Epic, 1.25f * 2700.0f},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(StatAt(test.Tier, test.Stat, test.Part, test.Level, test.Rarity), test.Expected)
            << "tier " << test.Tier << ", " << Platform::EnumName(test.Stat) << " at level " << test.Level << ", "
            << Platform::EnumName(test.Rarity);
    }
}

TEST_F(CWeaponTierConfigTest, LegendaryStockOfTierTwoInSinglePrecision)
{
    const auto& tier = Tiers.GetWeaponPartsConfig(2);
    // The float nearest to 0.7 lies slightly below it, so four times that prints as 2.79999995 and
    // not 2.8.
    EXPECT_EQ(tier.GetMinStatValue(EWeaponStatId::Reload, EWeaponRarity::Legendary), 2.79999995f);
    // Minimum and maximum mean the values at the first and last level, not the smaller and larger
    // number: for Reload the maximum is the lower one.
    EXPECT_EQ(tier.GetMaxStatValue(EWeaponStatId::Reload, EWeaponRarity::Legendary), 1.75f);
}

TEST_F(CWeaponTierConfigTest, EmptyLevelsGiveTheMinimumOfEveryStat)
{
    const auto& tier = Tiers.GetWeaponPartsConfig(7);
    for (auto stat : {EWeaponStatId::Damage, EWeaponStatId::Magazine, EWeaponStatId::Stability, EWeaponStatId::Range,
                      EWeaponStatId::Velocity, EWeaponStatId::Reload})
    {
        // A part missing from the levels counts as not upgraded, so an empty map is valid input
        // and does not throw.
        EXPECT_EQ(tier.GetStatValue(stat, {}, EWeaponRarity::Epic), tier.GetMinStatValue(stat, EWeaponRarity::Epic))
            << Platform::EnumName(stat);
    }
}

TEST_F(CWeaponTierConfigTest, TiersAreClampedToTheTable)
{
    EXPECT_EQ(Tiers.Count(), 30);
    // Compares addresses, so a tier outside 1 to 30 has to return the very entry at the nearest
    // end and not an equal copy.
    EXPECT_EQ(&Tiers.GetWeaponPartsConfig(0), &Tiers.GetWeaponPartsConfig(1));
    EXPECT_EQ(&Tiers.GetWeaponPartsConfig(-5), &Tiers.GetWeaponPartsConfig(1));
    EXPECT_EQ(&Tiers.GetWeaponPartsConfig(31), &Tiers.GetWeaponPartsConfig(30));
    EXPECT_EQ(&Tiers.GetWeaponPartsConfig(45), &Tiers.GetWeaponPartsConfig(30));
    // Because of the clamping, a true result here does not mean that the tier number itself is in
    // the table.
    EXPECT_TRUE(Tiers.HasPartForTier(99));
}

TEST_F(CWeaponTierConfigTest, UpgradeCountsAndPartsPerTier)
{
    for (int tier = 1; tier <= 30; ++tier)
    {
        const auto& parts = Tiers.GetWeaponPartsConfig(tier);
        // With six parts this comes to two upgrades per part up to tier 5 and five from tier 6 on.
        EXPECT_EQ(parts.GetCountUpgrades(), tier <= 5 ? 12 : 30) << "tier " << tier;
        EXPECT_EQ(parts.Count(), 6);
    }
    // The table's own order, which differs from the order used for upgrade prices.
    const std::vector<EWeaponPartType> order = {EWeaponPartType::Barrel, EWeaponPartType::Magazine, EWeaponPartType::Body,
                                                EWeaponPartType::Scope,  EWeaponPartType::Ammo,     EWeaponPartType::Stock};
    EXPECT_EQ(Tiers.GetWeaponPartsConfig(3).GetAllPartTypes(), order);
    EXPECT_EQ(Tiers.GetAllPartTypes(), order);
    EXPECT_EQ(Tiers.GetWeaponPartsCount(), 6);
    EXPECT_EQ(Tiers.GetWeaponPartsConfig(9).GetCountUpgradesByType(EWeaponPartType::Scope), 5);
    // A part that is not in the tier throws; it does not count as zero upgrades.
    EXPECT_THROW(Tiers.GetWeaponPartsConfig(9).GetCountUpgradesByType(EWeaponPartType::None), std::out_of_range);
}

TEST_F(CWeaponTierConfigTest, StatLookUps)
{
    const auto& tier = Tiers.GetWeaponPartsConfig(1);
    // A stat the part does not carry comes back as a pair of zeros, so a caller cannot notice the
    // absence by catching an exception.
    EXPECT_EQ(tier.GetPart(EWeaponPartType::Scope).GetStatOrDefault(EWeaponStatId::Damage), CWeaponStatConfig(0.0f, 0.0f));
    EXPECT_EQ(tier.GetPart(EWeaponPartType::Scope).GetStatOrDefault(EWeaponStatId::Range), CWeaponStatConfig(200.0f, 300.0f));
    EXPECT_TRUE(Tiers.HasStatId(EWeaponStatId::Velocity, EWeaponPartType::Ammo));
    EXPECT_FALSE(Tiers.HasStatId(EWeaponStatId::Velocity, EWeaponPartType::Stock));
    EXPECT_EQ(tier.GetAllWeaponStats(EWeaponPartType::Body), std::vector<EWeaponStatId>{EWeaponStatId::Stability});
    EXPECT_EQ(tier.GetCountStateParts(EWeaponStatId::Damage), 1);
    // The first value is the starting one, so 3.0 to 1.5 is a stat that falls with upgrades.
    EXPECT_EQ(tier.GetStat(EWeaponStatId::Reload), CWeaponStatConfig(3.0f, 1.5f));
}

TEST(WeaponTierBuilder, SharesAStatBetweenPartsAndRejectsDuplicates)
{
    Platform::COrderedMap<int, CWeaponPartsConfig> tiers;
    // The builder writes straight into the caller's map, so the map must outlive it, and the tier
    // can be read without a closing build call.
    CWeaponTierBuilder builder(tiers);
    // The order of the chain matters: AddStat applies to the part added last, and AddWeaponPart to
    // the current tier.
    builder.AddWeaponTier(1)
        .AddWeaponPart(EWeaponPartType::Barrel, 2, 1.1f, 1.1f, 1.1f, 1.25f, 1.25f)
        .AddStat(EWeaponStatId::Damage, 100.0f, 200.0f)
        .AddWeaponPart(EWeaponPartType::Ammo, 4, 1.1f, 1.1f, 1.1f, 1.25f, 1.25f)
        .AddStat(EWeaponStatId::Damage, 10.0f, 50.0f);
    const auto& tier = tiers.At(1);

    // Two parts carry damage, so each step of a part covers a quarter of its range over two steps.
    CWeaponPartLevels levels;
    levels.Insert(EWeaponPartType::Barrel, 3);
    levels.Insert(EWeaponPartType::Ammo, 5);
    // Barrel at level 3 has taken two steps of 100 / (2 x 2) = 25, giving 100 + 50 = 150. Ammo at
    // level 5 has taken four steps of 40 / (4 x 2) = 5, giving 10 + 20 = 30.
    EXPECT_EQ(tier.GetStatValue(EWeaponStatId::Damage, levels, EWeaponRarity::Common), 150.0f + 30.0f);

    // The steps can come from another table: with one step for the barrel its level 2 is its whole range.
    Platform::COrderedMap<int, CWeaponPartsConfig> other;
    // The temporary builder is gone after this statement, but the tier stays in the other map.
    CWeaponTierBuilder(other).AddWeaponTier(1).AddWeaponPart(EWeaponPartType::Barrel, 1, 1, 1, 1, 1, 1);
    levels.Insert(EWeaponPartType::Barrel, 2);
    // Barrel now takes one step of 100 / (1 x 2) = 50, again 150. Ammo is not in the other table
    // and still adds its 30.
    EXPECT_EQ(tier.GetStatValue(EWeaponStatId::Damage, levels, EWeaponRarity::Common, other.At(1)), 150.0f + 30.0f);

    // The builder still stands at Ammo, which already has Damage.
    EXPECT_THROW(builder.AddStat(EWeaponStatId::Damage, 1.0f, 2.0f), std::invalid_argument);
    EXPECT_THROW(builder.AddWeaponTier(1), std::invalid_argument);
    // The table already holds a tier and a part, but a new builder has no current part until
    // AddWeaponPart is called on it, so this is a logic error and not a duplicate.
    EXPECT_THROW(CWeaponTierBuilder(other).AddStat(EWeaponStatId::Damage, 1.0f, 2.0f), std::logic_error);
}

} // namespace
