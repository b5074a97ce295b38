/*
 * Fills the seven-day calendar in its constructor. The calls must run from Day1 to Day7, because
 * the base keeps them in that order and reports the last one added as the last day.
 */
#include "data/features/dailyrewards/DailyRewardsConfig.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"

namespace ServerData
{

CDailyRewardsConfig::CDailyRewardsConfig()
{
    using Currency = CConsumableValueEntity;
    AddDayReward(EDailyRewardId::Day1, Currency::Energy(3));
    AddDayReward(EDailyRewardId::Day2, CTagValueEntity::Weapon(Day2Weapon));
    // This amount and that of day 5 are base values, which GetDailyReward multiplies by the
    // inflation.
    AddDayReward(EDailyRewardId::Day3, Currency::SoftCurrency(500));
    AddDayReward(EDailyRewardId::Day4, Currency::HardCurrency(10));
    AddDayReward(EDailyRewardId::Day5, Currency::SoftCurrency(1000));
    AddDayReward(EDailyRewardId::Day6, Currency::Energy(5));
    AddDayReward(EDailyRewardId::Day7, Currency::HardCurrency(30));
}

} // namespace ServerData
