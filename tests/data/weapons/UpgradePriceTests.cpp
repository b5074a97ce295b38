/*
 * Checks weapon upgrade prices from the increment up to the final rounded soft currency count. A
 * price is the start cost times the modifier times one plus an increment, which grows by one step
 * for each part that comes earlier in the pricing order and by six for each finished level.
 * Because the increment is summed in single precision, several tests compare floats exactly and
 * repeat the same additions.
 */
#include "data/values/economy/ExponentialInflationABTest.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// Rows are filled by position and three of the fields are floats, so swapped values would still
// compile.
struct SPriceCase
{
    EWeaponRarity Rarity;
    EWeaponPartType Part;
    float StartCost;
    int NextLevel;
    float PriceModifier;
    float Increment;
    int Expected;
};

TEST(WeaponUpgradePrices, FollowTheWorkedFigures)
{
    CWeaponUpgradesPriceManager prices;
    using enum EWeaponPartType;
    // Magazine is last of six parts, so at level 2 it has 6 + 5 = 11 steps: 120 x (1 + 11 x 0.06)
    // = 199.2, giving 199. Levels below 1 add no steps, so level -3 with modifier 1.5 is just 120
    // x 1.5 = 180. Rarity changes nothing in these rows.
    const std::vector<SPriceCase> cases = {
        {EWeaponRarity::Common, Barrel, 120.0f, 1, 1.0f, 0.06f, 120},
        {EWeaponRarity::Common, Body, 120.0f, 1, 1.0f, 0.06f, 127},
        {EWeaponRarity::Common, Magazine, 120.0f, 2, 1.0f, 0.06f, 199},
        {EWeaponRarity::Legendary, Magazine, 120.0f, 2, 1.0f, 0.06f, 199},
        {EWeaponRarity::Common, Stock, 120.0f, 0, 1.0f, 0.06f, 120},
        {EWeaponRarity::Common, Stock, 120.0f, -3, 1.5f, 0.06f, 180},
        // Halves round up: 2.5 x 1 = 2.5 gives 3.
        {EWeaponRarity::Common, Barrel, 2.5f, 1, 1.0f, 0.06f, 3},
        {EWeaponRarity::Rare, Body, 120.0f, 1, 2.0f, 0.06f, 254},
    };
    for (const auto& test : cases)
    {
        const auto price =
            prices.GetUpgradePrice(test.Rarity, test.Part, test.StartCost, test.NextLevel, test.PriceModifier, test.Increment);
        EXPECT_EQ(price->Id(), EValueEntity::SoftCurrency);
        EXPECT_EQ(price->Count(), test.Expected) << Platform::EnumName(test.Part) << " level " << test.NextLevel;
    }
}

TEST(WeaponUpgradePrices, IncrementIsAddedStepByStepInPricingOrder)
{
    CWeaponUpgradesPriceManager prices;
    EXPECT_EQ(prices.GetLevelPartIncrement(EWeaponPartType::Barrel, 1, 0.06f), 0.0f);
    EXPECT_EQ(prices.GetLevelPartIncrement(EWeaponPartType::Magazine, 0, 0.06f), 0.0f);
    // Adds in a loop because the comparison is exact, and 11 x 0.06 in one multiplication may
    // round differently.
    float sum = 0.0f;
    for (int i = 0; i < 11; ++i)
    {
        sum += 0.06f;
    }
    EXPECT_EQ(prices.GetLevelPartIncrement(EWeaponPartType::Magazine, 2, 0.06f), sum);
    // Nineteen single steps (level 4, body) differ from the product in the last bits.
    EXPECT_EQ(prices.GetLevelPartIncrement(EWeaponPartType::Body, 4, 0.06f), 1.13999987f);
    EXPECT_NE(1.13999987f, 19.0f * 0.06f);
    // A part outside the pricing order gets every step of every level.
    float all = 0.0f;
    // Three levels of six parts make 18 steps.
    for (int i = 0; i < 18; ++i)
    {
        all += 0.045f;
    }
    EXPECT_EQ(prices.GetLevelPartIncrement(EWeaponPartType::None, 3, 0.045f), all);
}

TEST(WeaponUpgradePrices, ShippedOrderAndMultipliers)
{
    CWeaponUpgradesPriceManager prices;
    using enum EWeaponPartType;
    // This order sets the prices, so moving a part changes what it costs. It differs from the part
    // order of the tier table.
    EXPECT_EQ(prices.OrderParts(), (std::vector{Barrel, Body, Ammo, Stock, Scope, Magazine}));
    const auto multipliers = prices.RarityMultipliers();
    EXPECT_EQ(multipliers.Size(), 4u);
    // Common has no entry, yet it is priced above without an error and with no extra factor.
    EXPECT_FALSE(multipliers.Contains(EWeaponRarity::Common));
    EXPECT_EQ(multipliers.At(EWeaponRarity::HeadshotEvent), 1.0f);
}

TEST(WeaponUpgradePrices, ArmouryStartCostFromTheEconomyVariant)
{
    // Display tier 2 of variant 1: start cost (4.1 - 1) x 120 + 120, increment 0.06.
    const auto& variant = CExponentialInflationABTest::GetVariant(1);
    const float inflation = variant.GetWeaponPriceInflation(2);
    // In exact arithmetic this is inflation x base cost, 4.1 x 120 = 492, but in floats the two
    // forms can differ in the last bits.
    const float startCost =
        (inflation - 1.0f) * static_cast<float>(variant.BaseUpgradeCost()) + static_cast<float>(variant.BaseUpgradeCost());
    CWeaponUpgradesPriceManager prices;
    // Body at level 1 carries exactly one step, which brings the variant's increment into the
    // price; Barrel would have none.
    const auto price =
        prices.GetUpgradePrice(EWeaponRarity::Epic, EWeaponPartType::Body, startCost, 1, 1.0f, variant.GetLevelIncrementMultiplier(2));
    EXPECT_EQ(price->Count(), 522); // 492 x 1.06 is 521.52, and .5 rounds up
}

} // namespace
