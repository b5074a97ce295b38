#pragma once

#include "data/values/EValueEntity.h"

#include <memory>
#include <vector>

namespace ServerData
{

class IValueEntity;

enum class EDailyRewardId : int
{
    None = 0,
    Day1 = 1,
    Day2 = 2,
    Day3 = 3,
    Day4 = 4,
    Day5 = 5,
    Day6 = 6,
    Day7 = 7,
};
ENUM_NAMES(EDailyRewardId, None, Day1, Day2, Day3, Day4, Day5, Day6, Day7)

struct CDailyRewardConfig
{
    EDailyRewardId Day = EDailyRewardId::None;
    std::shared_ptr<IValueEntity> Reward;
};

/// The reward calendar: one reward per day of the cycle, in day order.
class CDailyRewardsConfigBase
{
public:
    virtual ~CDailyRewardsConfigBase() = default;

    const std::vector<CDailyRewardConfig>& DailyRewards() const { return _dailyRewards; }
    /// Throws std::out_of_range for an empty calendar.
    EDailyRewardId LastDay() const;
    /// The reward of a day; soft currency comes scaled by the inflation, as a new entity, truncated toward zero.
    /// Every other reward is the configured entity itself. The chapter does not change the result.
    /// Throws std::out_of_range for a day the calendar lacks.
    std::shared_ptr<IValueEntity> GetDailyReward(EDailyRewardId id, int chapter, float softCurrencyMultiplierInflation) const;
    /// Whether some day gives the entity, and the first such day (None when no day does).
    bool HasInRewards(EValueEntity entity, EDailyRewardId& dayReward) const;
    bool HasInRewards(EValueEntity entity) const;

protected:
    void AddDayReward(EDailyRewardId day, std::shared_ptr<IValueEntity> reward);

private:
    std::vector<CDailyRewardConfig> _dailyRewards;
};

} // namespace ServerData
