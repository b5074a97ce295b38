#pragma once

#include "data/records/features/DailyRewardsDto.h"

#include <cstdint>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The daily rewards' part of the saved player: the last claimed day of the calendar and the server day of that claim.
class CSavedDailyRewardsData final : public ServerData::IDailyRewardsData
{
public:
    static constexpr const char* MemberName = "_dailyRewardsData";

    CSavedDailyRewardsData() = default;
    CSavedDailyRewardsData(ServerData::EDailyRewardId claimedDayId, std::int64_t claimedDay)
        : _claimedDayId(claimedDayId), _claimedDay(claimedDay)
    {
    }

    ServerData::EDailyRewardId ClaimedDayId() const override { return _claimedDayId; }
    std::int64_t ClaimedDay() const override { return _claimedDay; }

    Platform::CJson ToJson() const;
    static CSavedDailyRewardsData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EDailyRewardId _claimedDayId = ServerData::EDailyRewardId::None;
    std::int64_t _claimedDay = 0;
};

} // namespace Morvik
