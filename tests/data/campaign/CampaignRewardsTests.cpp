/*
 * Pins the reward arithmetic with worked numbers: the soft currency formula of normal and grinding
 * missions, the reward list of boss missions and the extra rewards for feats within a mission.
 * Rounding happens at several steps, so the expected values fix the order of the steps as well as
 * the formula. Reward lists are flattened to plain id and count pairs before they are compared.
 */
#include "data/campaign/CampaignRewardsResultConfig.h"

#include <gtest/gtest.h>

using namespace ServerData;
using Rewards = CCampaignRewardsResultConfig;

namespace
{

struct SReward
{
    EValueEntity Id;
    int Count;
    bool operator==(const SReward&) const = default;
};

// Comparing the lists directly would compare pointers, not contents. The order is kept, so the
// tests also fix the order of rewards; -1 marks an entity that is not consumable and has no count.
// Entries must not be null, since Id() is called on each.
std::vector<SReward> Flatten(const std::vector<std::shared_ptr<IValueEntity>>& rewards)
{
    std::vector<SReward> flat;
    for (const auto& reward : rewards)
    {
        auto consumable = std::dynamic_pointer_cast<CConsumableValueEntity>(reward);
        flat.push_back({reward->Id(), consumable ? consumable->Count() : -1});
    }
    return flat;
}

} // namespace

TEST(CampaignRewards, NormalMissionFormula)
{
    struct SCase
    {
        int Index;
        int Start;
        float Multiplier;
        float Inflation;
        int Expected;
    };
    // Inflation is applied and rounded before the index bonus is. With inflation 1.5 and index 5,
    // one rounding at the end would give 169.5 x 1.1 = 186.45, so 186 instead of 187. The 56.5
    // also shows that this half rounds up.
    const SCase cases[] = {
        {0, 113, 0.02f, 1.0f, 113},
        {5, 113, 0.02f, 1.0f, 124},
        {30, 113, 0.02f, 1.0f, 181},
        // A = RoundToInt(56.5) = 57, B = 170, R = 170 + 17.
        {5, 113, 0.02f, 1.5f, 187},
        // 113 + RoundToInt(35.256).
        {12, 113, 0.026f, 1.0f, 148},
        // A = RoundToInt(152.55) = 153, B = 266, R = 266 + RoundToInt(63.84).
        {12, 113, 0.02f, 2.35f, 330},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Expected);
        auto normal = Rewards::GetNormalMissionRewardValueByIndex(test.Index, test.Start, test.Multiplier, test.Inflation);
        EXPECT_EQ(normal->Id(), EValueEntity::SoftCurrency);
        EXPECT_EQ(normal->Count(), test.Expected);
        auto grinding = Rewards::GetGrindingMissionRewardValueByIndex(test.Index, test.Start, test.Multiplier, test.Inflation);
        EXPECT_EQ(grinding->Id(), EValueEntity::SoftCurrency);
        EXPECT_EQ(grinding->Count(), test.Expected);
    }
}

TEST(CampaignRewards, BossMissionRewards)
{
    // The fixed arguments give 113 + RoundToInt(11.3) = 124 by the normal formula. For a final
    // boss without the last flag, soft currency stays in the list with count 0 instead of being
    // left out, so its position does not shift.
    auto rewards = [](bool league, bool finalBoss, bool finalSoftCurrencyOn)
    {
        return Flatten(Rewards::GetBossesMissionRewardsValueByIndex(EChapterId::Chapter3, 5, league, 113, 0.02f, 1.0f, finalBoss,
                                                                    finalSoftCurrencyOn));
    };
    using enum EValueEntity;
    EXPECT_EQ(rewards(false, true, false), (std::vector<SReward>{{SoftCurrency, 0}, {HardCurrency, 5}}));
    EXPECT_EQ(rewards(true, true, false), (std::vector<SReward>{{SoftCurrency, 0}, {HardCurrency, 5}, {Star, 10}}));
    EXPECT_EQ(rewards(true, true, true), (std::vector<SReward>{{SoftCurrency, 124}, {HardCurrency, 5}, {Star, 10}}));
    EXPECT_EQ(rewards(false, false, false), (std::vector<SReward>{{SoftCurrency, 124}, {HardCurrency, 2}}));
    EXPECT_EQ(rewards(true, false, false), (std::vector<SReward>{{SoftCurrency, 124}, {HardCurrency, 2}, {Star, 10}}));
    // The chapter takes no part.
    EXPECT_EQ(Flatten(Rewards::GetBossesMissionRewardsValueByIndex(EChapterId::Chapter30, 5, false, 113, 0.02f, 1.0f, false, false)),
              rewards(false, false, false));
}

TEST(CampaignRewards, ExtraRewards)
{
    struct SCase
    {
        EMissionExtraRewardType Type;
        int Count;
        EChapterId Chapter;
        float Coefficient;
        int Expected;
    };
    using enum EMissionExtraRewardType;
    // The result is count x chapter number x coefficient: 2 x 30 x 0.25 = 15. The minimum of 1
    // shows in the DriverKill row, where the product is only 0.1.
    const SCase cases[] = {
        {LongShot, 3, EChapterId::Chapter7, 1.0f, 21},
        {HeadshotHit, 2, EChapterId::Chapter30, 0.25f, 15},
        {Injury, 1, EChapterId::Chapter1, 0.5f, 1},
        {DriverKill, 1, EChapterId::Chapter1, 0.1f, 1},
        // Types and chapters outside the tables count 0, and the result is still raised to 1.
        {None, 5, EChapterId::Chapter5, 1.0f, 1},
        {ExplosiveKill, 5, EChapterId::None, 1.0f, 1},
        {MovingTargetHit, 4, EChapterId::Chapter10, 1.0f, 40},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Rewards::GetExtraRewardValue(test.Type, test.Count, test.Chapter, test.Coefficient), test.Expected)
            << Platform::EnumName(test.Type);
    }
    // EChapterId::None has no entry, which is why it counts 0 above.
    EXPECT_EQ(Rewards::ExtraRewardChaptersMultiplier().Size(), 30u);
    EXPECT_EQ(Rewards::ExtraRewardChaptersMultiplier().At(EChapterId::Chapter17), 17);
}
