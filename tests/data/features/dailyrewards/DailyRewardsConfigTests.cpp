/*
 * Pins the shipped seven-day calendar from three sides: the table itself, the lookup that turns a
 * day and an inflation factor into a reward, and the reverse lookup from an entity to a day. A
 * last test reads the calendar against the weapons table, because the two have to agree. Each test
 * builds its own config, so none depends on another having run. Counts are read through one helper
 * that suits consumable rewards but not the weapon tag.
 */
#include "data/features/dailyrewards/DailyRewardsConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

int CountOf(const std::shared_ptr<IValueEntity>& entity)
{
    return Platform::Cast<const CConsumableValueEntity>(*entity).Count();
}

} // namespace

TEST(DailyRewardsConfigTest, ShippedCalendar)
{
    CDailyRewardsConfig config;
    // Fatal on purpose: the loop below indexes the table by the seven expected rows.
    ASSERT_EQ(config.DailyRewards().size(), 7u);
    EXPECT_EQ(config.LastDay(), EDailyRewardId::Day7);
    EXPECT_EQ(CDailyRewardsConfig::UnlockAfterMission, 15);

    struct SDay
    {
        EValueEntity Id;
        int Count; // -1 for a tag
    };
    const std::vector<SDay> expected{{EValueEntity::Energy, 3},          {CDailyRewardsConfig::Day2Weapon, -1},
                                     {EValueEntity::SoftCurrency, 500},  {EValueEntity::HardCurrency, 10},
                                     {EValueEntity::SoftCurrency, 1000}, {EValueEntity::Energy, 5},
                                     {EValueEntity::HardCurrency, 30}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& day = config.DailyRewards()[i];
        EXPECT_EQ(static_cast<int>(day.Day), static_cast<int>(i) + 1);
        EXPECT_EQ(day.Reward->Id(), expected[i].Id) << i;
        if (expected[i].Count >= 0)
        {
            EXPECT_EQ(CountOf(day.Reward), expected[i].Count) << i;
        }
        else
        {
            EXPECT_TRUE(std::dynamic_pointer_cast<CTagValueEntity>(day.Reward)) << i;
        }
    }
}

TEST(DailyRewardsConfigTest, SoftCurrencyIsScaledInFloatAndTruncated)
{
    CDailyRewardsConfig config;
    struct SCase
    {
        EDailyRewardId Day;
        float Inflation;
        EValueEntity Id;
        int Count;
    };
    // 500 x 0.999 is 499.5 and must give 499, so rounding to nearest would fail here. Hard
    // currency and energy keep their counts whatever the factor.
    const std::vector<SCase> cases{
        {EDailyRewardId::Day5, 1.5f, EValueEntity::SoftCurrency, 1500}, {EDailyRewardId::Day3, 0.999f, EValueEntity::SoftCurrency, 499},
        {EDailyRewardId::Day3, 1.1f, EValueEntity::SoftCurrency, 550},  {EDailyRewardId::Day4, 3.0f, EValueEntity::HardCurrency, 10},
        {EDailyRewardId::Day1, 2.0f, EValueEntity::Energy, 3},
    };
    for (const auto& testCase : cases)
    {
        // Two distant chapters must give the same reward, so the chapter has no influence on these
        // cases.
        for (int chapter : {1, 17})
        {
            auto reward = config.GetDailyReward(testCase.Day, chapter, testCase.Inflation);
            EXPECT_EQ(reward->Id(), testCase.Id);
            EXPECT_EQ(CountOf(reward), testCase.Count) << Platform::EnumName(testCase.Day) << " x " << testCase.Inflation;
        }
    }
    // Other rewards are the configured entity itself; soft currency is a new one and leaves the table alone.
    EXPECT_EQ(config.GetDailyReward(EDailyRewardId::Day4, 1, 3.0f), config.DailyRewards()[3].Reward);
    // Even a factor of 1, which leaves the count unchanged, yields a separate entity.
    EXPECT_NE(config.GetDailyReward(EDailyRewardId::Day5, 1, 1.0f), config.DailyRewards()[4].Reward);
    // The loop above scaled this day by 1.5; writing into the shared entity would show 1500 here.
    EXPECT_EQ(CountOf(config.DailyRewards()[4].Reward), 1000);
    EXPECT_THROW(config.GetDailyReward(EDailyRewardId::None, 1, 1.0f), std::out_of_range);
}

TEST(DailyRewardsConfigTest, MembershipAnswersTheFirstDayThatGivesTheEntity)
{
    CDailyRewardsConfig config;
    EDailyRewardId day = EDailyRewardId::Day1;
    EXPECT_TRUE(config.HasInRewards(EValueEntity::HardCurrency, day));
    // Hard currency is given on days 4 and 7, and the earlier day wins.
    EXPECT_EQ(day, EDailyRewardId::Day4);
    EXPECT_TRUE(config.HasInRewards(CDailyRewardsConfig::Day2Weapon, day));
    EXPECT_EQ(day, EDailyRewardId::Day2);
    EXPECT_FALSE(config.HasInRewards(EValueEntity::Kar98, day));
    // A miss overwrites the output with None, so Day2 from the previous call does not linger.
    EXPECT_EQ(day, EDailyRewardId::None);
    EXPECT_FALSE(config.HasInRewards(EValueEntity::None));
    EXPECT_FALSE(config.HasInRewards(EValueEntity::Star));
}

TEST(DailyRewardsConfigTest, TheWeaponOfDayTwoIsAConfiguredWeaponTheArmoryNeedNotSell)
{
    // The calendar's card and claim look the weapon up, and the armory stops selling whatever the calendar
    // gives; so day 2 must name a weapon of the table that is neither a tier's free nor its premium weapon.
    CDailyRewardsConfig config;
    CWeaponsConfig weapons;
    const auto& reward = config.DailyRewards()[1].Reward;
    ASSERT_TRUE(std::dynamic_pointer_cast<CTagValueEntity>(reward));
    const auto* weapon = weapons.TryGetWeaponConfig(reward->Id());
    ASSERT_NE(weapon, nullptr);
    // The tier is optional, and the free and premium rules concern weapons that have one.
    ASSERT_TRUE(weapon->Tier().has_value());
    EXPECT_FALSE(weapon->IsPremium());
    EXPECT_NE(weapon->Price()->Id(), EValueEntity::Free);

    // No other day gives a weapon the armory sells for free or as a tier's premium.
    for (const auto& candidate : weapons.Weapons())
    {
        // Weapons without a tier are skipped. The price is read last, after the tier and premium
        // checks.
        if (candidate.Tier() && (candidate.IsPremium() || candidate.Price()->Id() == EValueEntity::Free))
        {
            EXPECT_FALSE(config.HasInRewards(candidate.ValueEntity())) << Platform::EnumName(candidate.Id());
        }
    }
}
