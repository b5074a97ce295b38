#pragma once

#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/net/WireFormat.h"

#include <cstdint>

namespace ServerData
{

/// The daily-reward claims: the last day of the seven-day cycle claimed (every day up to it counts as claimed) and the
/// day of that claim, in whole days since the Unix epoch by server time.
class IDailyRewardsData
{
public:
    virtual ~IDailyRewardsData() = default;
    virtual EDailyRewardId ClaimedDayId() const = 0;
    virtual std::int64_t ClaimedDay() const = 0;
};

/// Made empty it has never been claimed: no day, and the claim day -1, which is also what a read without ClaimedDay keeps.
class CDailyRewardsDto final : public IDailyRewardsData
{
public:
    CDailyRewardsDto() = default;
    CDailyRewardsDto(EDailyRewardId lastClaimedDayId, std::int64_t lastClaimedDay)
        : _claimedDayId(lastClaimedDayId), _claimedDay(lastClaimedDay)
    {
    }

    EDailyRewardId ClaimedDayId() const override { return _claimedDayId; }
    std::int64_t ClaimedDay() const override { return _claimedDay; }

private:
    EDailyRewardId _claimedDayId = EDailyRewardId::None;
    std::int64_t _claimedDay = -1;

    WIRE_FIELDS(CDailyRewardsDto, _claimedDayId, _claimedDay)
};

} // namespace ServerData
