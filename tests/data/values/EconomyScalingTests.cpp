/*
 * Pins the numbers of the three economy-scaling variants: their shared base values, the weapon
 * price curve in which they differ, and the straight-line extrapolation beyond a table's keys.
 * Floats are compared exactly, so even a rearranged calculation can fail these tests.
 */
#include "data/values/economy/ExponentialInflationABTest.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

TEST(EconomyScaling, VariantsShareTheirBaseValues)
{
    const auto& variants = CExponentialInflationABTest::EconomyScalingVariants();
    EXPECT_EQ(variants.Keys(), (std::vector{0, 1, 2}));
    for (const auto& [key, variant] : variants)
    {
        EXPECT_EQ(variant.StartSoftCurrency(), 0);
        EXPECT_EQ(variant.BaseMissionRewardValue(), 113);
        EXPECT_EQ(variant.BaseUpgradeCost(), 120);
        EXPECT_EQ(variant.ChapterTiersMultipliersMap().At(1), 0.026f);
        for (int chapter = 2; chapter <= 30; ++chapter)
        {
            EXPECT_EQ(variant.ChapterTiersMultipliersMap().At(chapter), 0.02f);
        }
        EXPECT_FALSE(variant.ChapterTiersMultipliersMap().Contains(31));
        // The values lie on 1 + 3 * (chapter - 1): 30 gives 88, 31 gives 91 and 0 gives -2.
        EXPECT_EQ(variant.GetSoftCurrencyInflation(30), 88.0f);
        EXPECT_EQ(variant.GetSoftCurrencyInflation(31), 91.0f);
        EXPECT_EQ(variant.GetSoftCurrencyInflation(0), -2.0f);
        EXPECT_EQ(variant.GetLevelIncrementMultiplier(5), 0.06f);
        EXPECT_EQ(variant.GetLevelIncrementMultiplier(6), 0.045f);
        EXPECT_EQ(variant.GetLevelIncrementMultiplier(31), 0.045f);
    }
    // The addresses are equal, so these variants share one map instead of holding copies.
    EXPECT_EQ(&variants.At(0).SoftCurrencyMultiplierInflationByChapter(), &variants.At(2).SoftCurrencyMultiplierInflationByChapter());
}

TEST(EconomyScaling, WeaponPriceInflationDiffersByVariant)
{
    EXPECT_EQ(CExponentialInflationABTest::GetVariant(0).GetWeaponPriceInflation(2), 4.0f);
    EXPECT_EQ(CExponentialInflationABTest::GetVariant(1).GetWeaponPriceInflation(2), 4.0999999f);
    EXPECT_EQ(CExponentialInflationABTest::GetVariant(2).GetWeaponPriceInflation(2), 4.1999998f);
    // Chapter 30 is 29 steps past chapter 1, where the formula gives 1; each step adds 3.1 here
    // and 3.2 for variant 2.
    EXPECT_EQ(CExponentialInflationABTest::GetVariant(1).GetWeaponPriceInflation(30), 29.0f * 3.1f + 1.0f);
    EXPECT_EQ(CExponentialInflationABTest::GetVariant(2).GetWeaponPriceInflation(30), 29.0f * 3.2f + 1.0f);
}

TEST(EconomyScaling, UnknownVariantThrows)
{
    try
    {
        CExponentialInflationABTest::GetVariant(3);
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "AB Variant 3 not found in ExponentialInflationVariants");
    }
}

TEST(EconomyScaling, ExtrapolationNeedsTheLastTwoKeys)
{
    CChapterMultipliers map = {{1, 2.0f}, {2, 5.0f}};
    // Each key adds 5 - 2 = 3, so key 4 gives 5 + 2 * 3 = 11 and key -1 gives 2 - 2 * 3 = -4.
    EXPECT_EQ(SExponentialInflationVariant::ExtrapolateLinear(map, 4), 11.0f);
    EXPECT_EQ(SExponentialInflationVariant::ExtrapolateLinear(map, -1), -4.0f);
    CChapterMultipliers single = {{1, 2.0f}};
    EXPECT_THROW(SExponentialInflationVariant::ExtrapolateLinear(single, 3), std::out_of_range);
    // The slope needs the neighbour just below the last key: 2 is missing here, as 0 is in single.
    CChapterMultipliers gap = {{1, 2.0f}, {3, 5.0f}};
    EXPECT_THROW(SExponentialInflationVariant::ExtrapolateLinear(gap, 4), std::out_of_range);
}

} // namespace
