/*
 * Computes what missions and special hits pay. The normal mission formula is the base: grinding
 * and boss rewards call it and scale its already rounded count, so a change there moves all three.
 * Extra rewards for hits are separate: they look up a value per type and a number per chapter in
 * two tables, built once on first use, and multiply both with the count and a coefficient.
 */
#include "data/campaign/CampaignRewardsResultConfig.h"

#include "engine/math/Math.h"

namespace ServerData
{

using OrvaneEngine::CMath;

const Platform::COrderedMap<EMissionExtraRewardType, int>& CCampaignRewardsResultConfig::ExtraRewardValues()
{
    using enum EMissionExtraRewardType;
    static const Platform::COrderedMap<EMissionExtraRewardType, int> values{
        {LongShot, 1}, {Injury, 1}, {ExplosiveKill, 1}, {DriverKill, 1}, {MovingTargetHit, 1}, {HeadshotHit, 1},
    };
    return values;
}

const Platform::COrderedMap<EChapterId, int>& CCampaignRewardsResultConfig::ExtraRewardChaptersMultiplier()
{
    static const auto multipliers = []
    {
        Platform::COrderedMap<EChapterId, int> chapters;
        for (int number = 1; number <= 30; ++number)
        {
            // Each chapter maps to its own number, Chapter1 to 1 up to Chapter30 to 30; None gets
            // no entry.
            chapters.Add(ChapterOfNumber(number), number);
        }
        return chapters;
    }();
    return multipliers;
}

// With S = 100, f = 1.5, m = 0.25 and i = 2, the inflation share is 50 and the base 150; growth is
// 150 x 0.25 x 2 = 75, so the result is 225. Index 0 pays the base alone.
std::shared_ptr<CConsumableValueEntity> CCampaignRewardsResultConfig::GetNormalMissionRewardValueByIndex(int missionIndex, int startReward,
                                                                                                         float chapterMultiplier,
                                                                                                         float inflation)
{
    float inflationShare = (inflation - 1.0f) * static_cast<float>(startReward);
    int base = startReward + CMath::RoundToInt(inflationShare);
    float growth = static_cast<float>(base) * chapterMultiplier;
    // Rounding waits until after this product: in the example above, 37.5 rounded before the
    // doubling would no longer give 75.
    growth = growth * static_cast<float>(missionIndex);
    return CConsumableValueEntity::SoftCurrency(base + CMath::RoundToInt(growth));
}

std::shared_ptr<CConsumableValueEntity> CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(int missionIndex,
                                                                                                           int startReward,
                                                                                                           float chapterMultiplier,
                                                                                                           float inflation)
{
    auto normal = GetNormalMissionRewardValueByIndex(missionIndex, startReward, chapterMultiplier, inflation);
    float count = static_cast<float>(normal->Count()) * GrindingMissionMultiplier;
    return CConsumableValueEntity::SoftCurrency(CMath::RoundToInt(count));
}

std::vector<std::shared_ptr<IValueEntity>>
CCampaignRewardsResultConfig::GetBossesMissionRewardsValueByIndex(EChapterId, int missionIndex, bool leagueUnlocked, int startReward,
                                                                  float chapterMultiplier, float inflation, bool finalBossMission,
                                                                  bool finalBossSoftCurrencyOn)
{
    int softCurrency = 0;
    if (!finalBossMission || finalBossSoftCurrencyOn)
    {
        auto normal = GetNormalMissionRewardValueByIndex(missionIndex, startReward, chapterMultiplier, inflation);
        softCurrency = CMath::RoundToInt(static_cast<float>(normal->Count() * BossesMissionMultiplier));
    }
    // Soft currency is first and hard currency second in every case, since a soft amount of 0
    // still gets its entry; stars can only come third.
    std::vector<std::shared_ptr<IValueEntity>> rewards{
        CConsumableValueEntity::SoftCurrency(softCurrency),
        CConsumableValueEntity::HardCurrency(finalBossMission ? BaseFinalBossesMissionRewardValue : BaseBossesMissionRewardValue),
    };
    if (leagueUnlocked)
    {
        rewards.push_back(CConsumableValueEntity::Stars(BossesMissionStarsCount));
    }
    return rewards;
}

int CCampaignRewardsResultConfig::GetExtraRewardValue(EMissionExtraRewardType type, int count, EChapterId chapterId, float coefficient)
{
    const int* chapter = ExtraRewardChaptersMultiplier().Find(chapterId);
    // A chapter without an entry, such as None, counts as 0, which ends in the minimum reward of
    // 1.
    return GetExtraRewardValueForChapterNumber(type, count, chapter != nullptr ? *chapter : 0, coefficient);
}

int CCampaignRewardsResultConfig::GetExtraRewardValueForChapterNumber(EMissionExtraRewardType type, int count, int chapterNumber,
                                                                      float coefficient)
{
    const int* value = ExtraRewardValues().Find(type);
    // Three headshots in chapter 4 at coefficient 0.5 give 3 x 1 x 4 = 12, then 6. A type missing
    // from the table makes the product 0.
    int product = count * (value != nullptr ? *value : 0) * chapterNumber;
    int reward = CMath::RoundToInt(static_cast<float>(product) * coefficient);
    // The minimum holds for a count of 0 too, so a call for no hits still yields 1.
    return reward > 1 ? reward : 1;
}

} // namespace ServerData
