/*
 * Adds up the results screen's soft currency from the mission's base rewards, the subscription and
 * the feats. Missing entries count as 0, so a partly filled result still gives a total with every
 * part set.
 */
#include "game/results/PlayerResultsData.h"

#include <algorithm>

namespace Morvik
{

namespace
{
int CountOf(const CRewardEntity& entity)
{
    return entity ? entity->Count() : 0;
}
} // namespace

SSoftCurrencyBaseMissionReward CMissionResultsData::GetTotalRewardAmount(bool includeMissionBonuses) const
{
    int extra = 0;
    if (includeMissionBonuses)
    {
        for (const CProgressReward* progress :
             {&LongShotProgress, &InjuryProgress, &ExplosiveKillProgress, &DriverKillProgress, &MovingTargetsProgress, &HeadshotProgress})
        {
            extra += CountOf(progress->first);
        }
    }
    // The list is read by position: 0 is the base, 1 the free part and 2 the premium part. A
    // shorter list gives 0 for the rest.
    auto entry = [this](std::size_t index) { return index < BaseMissionRewards.size() ? CountOf(BaseMissionRewards[index]) : 0; };
    SSoftCurrencyBaseMissionReward total;
    const int premium = CountOf(SubscriptionReward);
    // A base of 100, a subscription of 20 and feats worth 30 give 150. ExtraBonusPart repeats the
    // 30, so adding it to the base would count it twice.
    total.BaseReward = ServerData::CConsumableValueEntity::SoftCurrency(premium + extra + entry(0));
    total.FreeLuckyWheelPart = ServerData::CConsumableValueEntity::SoftCurrency(entry(1));
    total.PremiumLuckyWheelPart = ServerData::CConsumableValueEntity::SoftCurrency(entry(2));
    total.ExtraBonusPart = ServerData::CConsumableValueEntity::SoftCurrency(extra);
    return total;
}

CRewardEntity CMissionResultsData::BaseMissionReward(ServerData::EValueEntity id) const
{
    // The first match wins, and empty entries are passed over before their id is read.
    const auto found = std::ranges::find_if(BaseMissionRewards, [id](const CRewardEntity& reward) { return reward && reward->Id() == id; });
    return found != BaseMissionRewards.end() ? *found : nullptr;
}

} // namespace Morvik
