/*
 * Checks how perk ids are split into ordinary and shop perks, the two shipped duration tables, and
 * the builders that fill such tables. Both builders collect perks in chained calls, refuse a
 * repeated id and hand the result over in Build.
 */
#include "data/features/perks/PerksConfig.h"

#include "data/features/perks/ShopPerksConfig.h"

#include <gtest/gtest.h>

using namespace ServerData;

TEST(PerkIdTest, ShopPerksAreTheIdsFromTheRangeStartUp)
{
    EXPECT_FALSE(IsShopPerk(EPerkId::None));
    EXPECT_FALSE(IsShopPerk(EPerkId::FireAmmo));
    // The test goes by the number alone: 999 lies below the range and 1234 inside it.
    EXPECT_FALSE(IsShopPerk(static_cast<EPerkId>(999)));
    EXPECT_TRUE(IsShopPerk(EPerkId::ShopPerkCash));
    EXPECT_TRUE(IsShopPerk(EPerkId::ShopPerkGold));
    EXPECT_TRUE(IsShopPerk(static_cast<EPerkId>(1234)));
}

TEST(PerksConfigTest, HoldsEveryPerkInTableOrderAndOnlyTheTwoResetPerksLackAWheelExtension)
{
    CPerksConfig config;
    const auto& map = config.GetConfig().PerkMap();
    std::vector<EPerkId> expectedOrder{EPerkId::Silencer,     EPerkId::ThermalVision, EPerkId::ParalyzingAmmo, EPerkId::ExplosiveAmmo,
                                       EPerkId::ForceAmmo,    EPerkId::ReloadSpeed,   EPerkId::MagazineSize,   EPerkId::BleedingAmmo,
                                       EPerkId::PiercingAmmo, EPerkId::FireAmmo};
    EXPECT_EQ(map.Keys(), expectedOrder);
    for (const auto& [perk, duration] : map)
    {
        // These two perks have an extension of 0 minutes on the lucky wheel, where the others get
        // 7.
        bool withoutExtension = perk == EPerkId::ReloadSpeed || perk == EPerkId::MagazineSize;
        EXPECT_EQ(duration.DurationInMinutes, 7.0f) << Platform::EnumName(perk);
        EXPECT_EQ(duration.LuckyWheelExtendDurationInMinutes, withoutExtension ? 0.0f : 7.0f) << Platform::EnumName(perk);
    }
    // Shop perks live in a table of their own, and At throws for a missing key rather than
    // returning a default.
    EXPECT_THROW(map.At(EPerkId::ShopPerkCash), std::out_of_range);
}

TEST(PerksConfigTest, ShopPerkDefinitionsKeepTheExtensionFirstWhateverTheBuilderOrder)
{
    CShopPerksConfig shipped;
    const auto& map = shipped.GetConfig().ShopPerkMap();
    ASSERT_EQ(map.Size(), 2u);
    const auto& gold = map.At(EPerkId::ShopPerkGold);
    EXPECT_EQ(gold.LuckyWheelExtendDurationInMinutes, 10.0f);
    EXPECT_EQ(gold.DurationInMinutes, 10.0f);
    EXPECT_EQ(gold.BonusValue, 1.0f);
    EXPECT_EQ(map.At(EPerkId::ShopPerkCash).BonusValue, 10.0f);

    CShopPerksBaseConfig config;
    // Duration 3 and extension 2 differ on purpose: the shipped gold perk has 10 for both, so
    // swapped arguments would go unnoticed there.
    CShopPerkConfigBuilder().NewConfig().AddShopPerk(EPerkId::ShopPerkCash, 3, 2, 5).Build(config);
    const auto& cash = config.GetConfig().ShopPerkMap().At(EPerkId::ShopPerkCash);
    EXPECT_EQ(cash.DurationInMinutes, 3.0f);
    EXPECT_EQ(cash.LuckyWheelExtendDurationInMinutes, 2.0f);
}

TEST(PerksConfigTest, APerkAddedTwiceIsRefusedAndNewConfigStartsOver)
{
    CPerkConfigBuilder builder;
    builder.NewConfig().AddPerk(EPerkId::Silencer, 1, 1);
    EXPECT_THROW(builder.AddPerk(EPerkId::Silencer, 2, 2), std::invalid_argument);
    EXPECT_THROW(CShopPerkConfigBuilder().AddShopPerk(EPerkId::ShopPerkGold, 1, 1, 1).AddShopPerk(EPerkId::ShopPerkGold, 1, 1, 1),
                 std::invalid_argument);

    CPerksBaseConfig config;
    // The builder still holds Silencer from above. NewConfig drops it, so the built table has
    // FireAmmo alone; without that call both perks would appear.
    builder.NewConfig().AddPerk(EPerkId::FireAmmo, 4, 1).Build(config);
    EXPECT_EQ(config.GetConfig().PerkMap().Keys(), std::vector<EPerkId>{EPerkId::FireAmmo});
}
