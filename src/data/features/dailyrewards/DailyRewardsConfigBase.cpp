/*
 * Keeps the day rewards in the order AddDayReward received them and searches them from the front.
 * The first match therefore wins in each look-up, and LastDay is simply the last entry added, not
 * the highest day number.
 */
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "platform/math/Math.h"
#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

EDailyRewardId CDailyRewardsConfigBase::LastDay() const
{
    if (_dailyRewards.empty())
    {
        throw std::out_of_range("The daily-rewards calendar has no days");
    }
    return _dailyRewards.back().Day;
}

std::shared_ptr<IValueEntity> CDailyRewardsConfigBase::GetDailyReward(EDailyRewardId id, int /*chapter*/,
                                                                      float softCurrencyMultiplierInflation) const
{
    for (const auto& day : _dailyRewards)
    {
        if (day.Day != id)
        {
            continue;
        }
        if (day.Reward->Id() != EValueEntity::SoftCurrency)
        {
            return day.Reward;
        }
        const auto& softCurrency = Platform::Cast<const CConsumableValueEntity>(*day.Reward);
        float scaled = static_cast<float>(softCurrency.Count()) * softCurrencyMultiplierInflation;
        // With an inflation of 1.5, a count of 5 gives 7.5 and pays 7. There is no minimum, so 500
        // at 0.001 pays 0.
        return CConsumableValueEntity::SoftCurrency(Platform::CheckedCast<int>(scaled));
    }
    throw std::out_of_range(Platform::Format("The daily-rewards calendar has no day {0}", Platform::EnumName(id)));
}

bool CDailyRewardsConfigBase::HasInRewards(EValueEntity entity, EDailyRewardId& dayReward) const
{
    for (const auto& day : _dailyRewards)
    {
        if (day.Reward->Id() == entity)
        {
            dayReward = day.Day;
            return true;
        }
    }
    dayReward = EDailyRewardId::None;
    return false;
}

bool CDailyRewardsConfigBase::HasInRewards(EValueEntity entity) const
{
    EDailyRewardId day;
    // The local needs no initial value, since the other overload writes it whether or not it finds
    // the entity.
    return HasInRewards(entity, day);
}

void CDailyRewardsConfigBase::AddDayReward(EDailyRewardId day, std::shared_ptr<IValueEntity> reward)
{
    // Neither order nor duplicates are checked here. If a day is added twice, GetDailyReward
    // returns its first entry.
    _dailyRewards.push_back({day, std::move(reward)});
}

} // namespace ServerData
