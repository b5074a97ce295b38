/*
 * Checks the shipped chest room table, its lookups by open order, and the builder that fills such
 * a table. Open orders start at 1 and follow the order in which currency chests were added, with
 * the best-prize chest after the last of them. In the builder, a multiplier, variant or prize goes
 * to the chest started most recently, so the order of the chained calls decides the result, and
 * Build finally puts the chests into a config.
 */
#include "data/features/chestroom/ChestRoomConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/features/chestroom/ChestRoomConfigBuilder.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;
using ServerData::Testing::ThrowsWithMessage;

TEST(ChestRoomConfigTest, ShippedChestsInOpenOrder)
{
    CChestRoomConfig config;
    EXPECT_EQ(config.RequiredKeys(), 3);
    EXPECT_EQ(config.AdKeyRewards(), (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(config.GetCountChestSlots(), 9);

    struct SChest
    {
        int Multiplier;
        int HardMin, HardMax;
        float HardWeight;
        int SoftMin, SoftMax;
        float SoftWeight;
    };
    // The two weights in each row add up to 1, for example 0.35 + 0.65, and the multiplier never
    // falls from one chest to the next.
    const std::vector<SChest> expected{
        {1, 1, 1, 0.35f, 5, 10, 0.65f}, {1, 1, 1, 0.35f, 5, 10, 0.65f}, {1, 1, 1, 0.35f, 5, 10, 0.65f},  {3, 1, 2, 0.3f, 15, 30, 0.7f},
        {3, 1, 2, 0.3f, 15, 30, 0.7f},  {3, 1, 2, 0.3f, 15, 30, 0.7f},  {5, 2, 4, 0.5f, 100, 120, 0.5f}, {7, 3, 5, 0.5f, 130, 150, 0.5f},
    };
    // Open orders count from 1 and the expected rows from 0, hence order - 1 below. Order 9 is the
    // best-prize chest and is checked after the loop.
    for (int order = 1; order <= 8; ++order)
    {
        const auto& chest = config.GetCurrencySlot(order);
        const auto& want = expected[static_cast<std::size_t>(order - 1)];
        // Both variants are indexed right after this, so a wrong count has to end the test here.
        ASSERT_EQ(chest.Variants.size(), 2u) << order;
        const auto& hard = chest.Variants[0];
        const auto& soft = chest.Variants[1];
        EXPECT_EQ(chest.Multiplier, want.Multiplier) << order;
        EXPECT_EQ(hard.Type, EValueEntity::HardCurrency) << order;
        EXPECT_EQ(std::tuple(hard.MinCount, hard.MaxCount, hard.Weight), std::tuple(want.HardMin, want.HardMax, want.HardWeight)) << order;
        EXPECT_EQ(soft.Type, EValueEntity::SoftCurrency) << order;
        EXPECT_EQ(std::tuple(soft.MinCount, soft.MaxCount, soft.Weight), std::tuple(want.SoftMin, want.SoftMax, want.SoftWeight)) << order;
    }

    const auto& best = config.BestPrizeSlot();
    EXPECT_EQ(best.Multiplier, 10);
    EXPECT_EQ(best.CyclingPrize->Id(), EValueEntity::DetonatorX33);
    ASSERT_EQ(best.OneTimePrizes.size(), 2u);
    EXPECT_EQ(best.OneTimePrizes[0]->Id(), EValueEntity::Avatar_KeyDrone);
    EXPECT_EQ(best.OneTimePrizes[1]->Id(), EValueEntity::Avatar_KeyChest);
    // The cast gives null when the fallback is not a consumable, and the assertion then stops the
    // test before it is dereferenced.
    auto fallback = std::dynamic_pointer_cast<CConsumableValueEntity>(best.Fallback);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(fallback->Count(), 10);
}

TEST(ChestRoomConfigTest, OpenOrdersAndAdRewards)
{
    CChestRoomConfig config;
    EXPECT_TRUE(config.IsBestPrizeSlot(9));
    EXPECT_FALSE(config.IsBestPrizeSlot(8));
    EXPECT_EQ(config.GetMultiplier(9), 10);
    EXPECT_EQ(config.GetMultiplier(4), 3);
    // Order 9 exists, but it is the best-prize chest, so asking for it as a currency chest fails
    // just like 0 and 10, which lie outside the room.
    for (int order : {9, 0, 10})
    {
        EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { config.GetCurrencySlot(order); },
                                                         "No currency chest slot configured for open order " + std::to_string(order)));
    }
    EXPECT_TRUE(
        ThrowsWithMessage<std::out_of_range>([&] { config.GetMultiplier(10); }, "No currency chest slot configured for open order 10"));

    // The list is {3, 1, 1, 1}. An index past its end, such as 10, repeats the last entry, while a
    // negative index throws.
    EXPECT_EQ(config.GetAdKeyReward(0), 3);
    EXPECT_EQ(config.GetAdKeyReward(1), 1);
    EXPECT_EQ(config.GetAdKeyReward(10), 1);
    EXPECT_THROW(config.GetAdKeyReward(-1), std::out_of_range);

    // Without entries there is no last one to repeat, so even index 0 is an error.
    CChestRoomConfigBase empty;
    EXPECT_TRUE(ThrowsWithMessage<std::out_of_range>([&] { empty.GetAdKeyReward(0); }, "No ad key rewards configured for the chest room"));
}

TEST(ChestRoomConfigBuilderTest, TheMultiplierFollowsTheChestBeingFilled)
{
    CChestRoomConfigBase config;
    // The first two chests keep the default multiplier 1 and the best-prize chest gets 4. The
    // third AddSlot then makes a currency chest current again, so 2 goes to it and not to the best
    // prize. That chest opens third, and the best-prize chest still comes last, as order 4,
    // although it was started earlier.
    CChestRoomConfigBuilder()
        .AddSlot()
        .AddSlot()
        .AddBestPrizeSlot()
        .WithMultiplier(4)
        .AddSlot()
        .WithMultiplier(2)
        .AddVariant(EValueEntity::Energy, 1, 2, 1.0f)
        .Build(config);
    EXPECT_EQ(config.GetCountChestSlots(), 4);
    EXPECT_EQ(config.GetMultiplier(1), 1);
    EXPECT_EQ(config.GetMultiplier(2), 1);
    EXPECT_EQ(config.GetMultiplier(3), 2);
    EXPECT_EQ(config.GetMultiplier(4), 4);
    EXPECT_EQ(config.GetCurrencySlot(3).Variants.at(0).Type, EValueEntity::Energy);
}

TEST(ChestRoomConfigBuilderTest, ChestsMustBeStartedBeforeTheyAreFilled)
{
    EXPECT_THROW(CChestRoomConfigBuilder().AddVariant(EValueEntity::SoftCurrency, 1, 1, 1), std::logic_error);
    EXPECT_THROW(CChestRoomConfigBuilder().WithMultiplier(2), std::logic_error);
    // Here a chest has been started, but of the wrong kind: a currency chest takes no cycling
    // prize. The other cases fail with no chest started at all.
    EXPECT_THROW(CChestRoomConfigBuilder().AddSlot().AddCyclingPrize(CTagValueEntity::NoAds()), std::logic_error);
    EXPECT_THROW(CChestRoomConfigBuilder().AddOneTimePrize(CTagValueEntity::NoAds()), std::logic_error);
    EXPECT_THROW(CChestRoomConfigBuilder().WithFallback(CTagValueEntity::NoAds()), std::logic_error);

    // A second best-prize chest replaces the first.
    CChestRoomConfigBase config;
    // Nothing carries over from the replaced chest: its multiplier 3 is back at the default 1 and
    // its one-time prize is gone.
    CChestRoomConfigBuilder()
        .AddBestPrizeSlot()
        .WithMultiplier(3)
        .AddOneTimePrize(CTagValueEntity::NoAds())
        .AddBestPrizeSlot()
        .Build(config);
    EXPECT_EQ(config.BestPrizeSlot().Multiplier, 1);
    EXPECT_TRUE(config.BestPrizeSlot().OneTimePrizes.empty());
}
