/*
 * Checks the duel constants and the side job config: mission lists by type, survive difficulties
 * and the ladder of career rewards. CTestSideJob starts empty and is filled by hand, which gives
 * exact numbers for the target arithmetic and for the failures. The shipped side job table is
 * mostly checked by relations between its rows, so its values can be retuned as long as order,
 * signs and sums hold. Along the ladder a reward stores its own XP cost, the target for an index
 * adds those costs up, and the fallback reward stands in for indexes past the list.
 */
#include "data/campaign/modes/DuelConfig.h"
#include "data/campaign/modes/SideJobConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

class CTestSideJob final : public CSideJobConfigBase
{
};

} // namespace

TEST(DuelConfig, ConstantsAndMaps)
{
    EXPECT_EQ(CDuelConfig::FirstDuelMap, (SDuelMap{EMissionId::FakeDuelMission, EMissionVariant::VariantDuel1}));
    // This literal and 0.7f round to the same float, so the exact comparison holds for either
    // spelling.
    EXPECT_EQ(CDuelConfig::LoseRewardCoef, 0.699999988f);
    EXPECT_EQ(CDuelConfig::DuelMissionTime, 60.0f);
    CDuelConfig duel;
    EXPECT_EQ(duel.Id(), EPlayModeId::Duel);
    EXPECT_FALSE(duel.DuelMaps().empty());
}

TEST(SideJobConfig, MissionsByType)
{
    CSideJobConfig sideJob;
    EXPECT_FALSE(sideJob.GetMissions(EMissionType::Survive).empty());
    EXPECT_FALSE(sideJob.GetMissions(EMissionType::Target).empty());
    for (const auto& mission : sideJob.GetMissions(EMissionType::Survive))
    {
        EXPECT_EQ(mission.Icon(), EMissionIcon::None);
        EXPECT_EQ(mission.Poster(), EMissionPoster::None);
    }
    // A type that side jobs don't offer is an error, not an empty list.
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetMissions(EMissionType::Duel); }), "Unsupported side job mission type: Duel");
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetMissions(EMissionType::Normal); }), "Unsupported side job mission type: Normal");
}

TEST(SideJobConfig, CareerTargetsAddUpWithTheFallbackPastTheList)
{
    CTestSideJob sideJob;
    // With no rewards and no fallback even index 0 is past the end, and the target lookup fails
    // with the same text as the reward lookup.
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetCareerReward(0); }),
              "Career reward index 0 is out of range and no fallback reward is set.");
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetXpTargetForReward(0); }),
              "Career reward index 0 is out of range and no fallback reward is set.");
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetSurviveDifficulty(ESideJobDifficulty::Hard); }),
              "Survive difficulty Hard is not configured.");
    EXPECT_EQ(sideJob.JobMissionBaseXp(), 0);

    // The first argument is the cost of this one reward, not a running total: costs of 100, 200
    // and 300 give targets of 100, 300 and 600.
    sideJob.AddCareerBriefcaseReward(100, {CConsumableValueEntity::SoftCurrency(500)});
    sideJob.AddCareerBoostReward(200, ECareerBoostId::ReloadSpeed, 0.05f);
    sideJob.AddCareerBoostReward(300, ECareerBoostId::PerkDuration, 60.0f, EPerkId::Silencer);
    // Index 3 is the first one past the three rewards and keeps failing until a fallback is set.
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.GetCareerReward(3); }),
              "Career reward index 3 is out of range and no fallback reward is set.");
    sideJob.SetCareerFallbackReward(500, {CConsumableValueEntity::HardCurrency(5)});

    // Index -1 gives 0, the total before the first reward, so the cost of a rung can be taken as
    // target(i) - target(i - 1) even at 0. Past the list each index adds the fallback's 500: 600 +
    // 500 = 1100 at index 3, then 1600 at index 4.
    const std::pair<int, int> targets[] = {{-1, 0}, {0, 100}, {1, 300}, {2, 600}, {3, 1100}, {4, 1600}};
    for (auto [index, target] : targets)
    {
        EXPECT_EQ(sideJob.GetXpTargetForReward(index), target) << index;
    }
    // Far past the list the target is held at the largest int instead of overflowing.
    EXPECT_EQ(sideJob.GetXpTargetForReward(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    // Comparing addresses shows that the lookup returns a reference to the stored fallback itself,
    // not a copy.
    EXPECT_EQ(&sideJob.GetCareerReward(7), &*sideJob.CareerFallbackReward());
    EXPECT_EQ(sideJob.GetCareerReward(7).Type(), ECareerRewardType::Briefcase);
    EXPECT_EQ(sideJob.GetCareerReward(2).TargetPerk(), EPerkId::Silencer);
}

TEST(SideJobConfig, BoostRewards)
{
    CTestSideJob sideJob;
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.AddCareerBoostReward(10, ECareerBoostId::PerkDuration, 30.0f); }),
              "PerkDuration boost requires a target perk - use the overload with EPerkId");
    // Passing None explicitly is refused too, with a different message from the overload that
    // takes no perk.
    EXPECT_EQ(TestSupport::ErrorOf([&] { sideJob.AddCareerBoostReward(10, ECareerBoostId::PerkDuration, 30.0f, EPerkId::None); }),
              "PerkDuration boost requires a target perk, got EPerkId.None");
    // Neither rejected call left a half-made reward behind.
    EXPECT_TRUE(sideJob.CareerRewards().empty());
    // The other four boosts are accepted by both overloads, with or without a perk, which makes
    // the 8 rewards counted below.
    for (auto boost :
         {ECareerBoostId::ReloadSpeed, ECareerBoostId::MagazineSize, ECareerBoostId::EnergyRegen, ECareerBoostId::BossMissionStar})
    {
        sideJob.AddCareerBoostReward(10, boost, 1.0f);
        sideJob.AddCareerBoostReward(10, boost, 1.0f, EPerkId::FireAmmo);
    }
    EXPECT_EQ(sideJob.CareerRewards().size(), 8u);

    // The front entry is the first one added, ReloadSpeed through the overload without a perk, so
    // its target perk is None.
    const auto& file = sideJob.CareerRewards().front();
    EXPECT_EQ(file.Type(), ECareerRewardType::TopSecretFile);
    EXPECT_EQ(file.TargetPerk(), EPerkId::None);
    EXPECT_TRUE(file.GetRewardsCopy().empty());

    auto briefcase = CCareerRewardConfig::Briefcase(50, {CConsumableValueEntity::SoftCurrency(10)});
    // The returned list is independent: appending to it leaves the briefcase with its single
    // reward.
    auto copy = briefcase.GetRewardsCopy();
    copy.push_back(CConsumableValueEntity::HardCurrency(1));
    EXPECT_EQ(briefcase.Rewards().size(), 1u);
    EXPECT_EQ(briefcase.BoostId(), ECareerBoostId::None);
    EXPECT_EQ(briefcase.BoostValue(), 0.0f);
}

TEST(SideJobConfig, ShippedTableIsComplete)
{
    CSideJobConfig sideJob;
    EXPECT_EQ(sideJob.MinClientsPerRefresh, 3);
    EXPECT_EQ(sideJob.MaxClientsPerRefresh, 5);
    EXPECT_GT(sideJob.JobMissionBaseXp(), 0);

    // Every difficulty is there once, harder ones hit harder and pay more, and the chances make up 100.
    int chances = 0;
    // Starting from 0 makes std::max pick 1.0 as the floor for Base; later rounds use the previous
    // difficulty's value. Equal neighbours pass, since the comparison is not strict.
    float lastDamage = 0.0f;
    float lastXp = 0.0f;
    for (auto difficulty : {ESideJobDifficulty::Base, ESideJobDifficulty::Medium, ESideJobDifficulty::Hard})
    {
        const auto& entry = sideJob.GetSurviveDifficulty(difficulty);
        EXPECT_GT(entry.ChancePercent, 0);
        EXPECT_GE(entry.EnemyDamageMultiplier, std::max(lastDamage, 1.0f));
        EXPECT_GE(entry.CareerXpMultiplier, std::max(lastXp, 1.0f));
        EXPECT_EQ(sideJob.GetEnemyDamageMultiplier(difficulty), entry.EnemyDamageMultiplier);
        EXPECT_EQ(sideJob.GetCareerXpMultiplier(difficulty), entry.CareerXpMultiplier);
        chances += entry.ChancePercent;
        lastDamage = entry.EnemyDamageMultiplier;
        lastXp = entry.CareerXpMultiplier;
    }
    // Three different difficulties were found above, so a size of 3 leaves no room for a duplicate
    // or an extra entry.
    EXPECT_EQ(sideJob.SurviveDifficulties().size(), 3u);
    EXPECT_EQ(chances, 100);

    // Each rung costs something and gives something; past the ladder a briefcase repeats.
    ASSERT_TRUE(sideJob.CareerFallbackReward().has_value());
    EXPECT_EQ(sideJob.CareerFallbackReward()->Type(), ECareerRewardType::Briefcase);
    // Going three steps past the list puts the fallback through the same checks as the listed
    // rewards.
    for (int index = 0; index < static_cast<int>(sideJob.CareerRewards().size()) + 3; ++index)
    {
        SCOPED_TRACE(index);
        const auto& reward = sideJob.GetCareerReward(index);
        EXPECT_GT(reward.XpCost(), 0);
        // Strict growth also holds at index 0, where the previous target is the 0 given for index
        // -1.
        EXPECT_LT(sideJob.GetXpTargetForReward(index - 1), sideJob.GetXpTargetForReward(index));
        if (reward.Type() == ECareerRewardType::Briefcase)
        {
            EXPECT_FALSE(reward.Rewards().empty());
        }
        else
        {
            EXPECT_EQ(reward.Type(), ECareerRewardType::TopSecretFile);
            EXPECT_GT(reward.BoostValue(), 0.0f);
            // Comparing the two conditions with each other tests both directions: a PerkDuration
            // boost must name a perk, and another boost must not.
            EXPECT_EQ(reward.TargetPerk() != EPerkId::None, reward.BoostId() == ECareerBoostId::PerkDuration);
        }
    }
}
