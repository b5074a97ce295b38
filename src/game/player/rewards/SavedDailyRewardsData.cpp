#include "game/player/rewards/SavedDailyRewardsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

Platform::CJson CSavedDailyRewardsData::ToJson() const
{
    Platform::CJson json = Platform::CJson::MakeObject();
    json.Set("_ClaimedDayId", static_cast<int>(_claimedDayId));
    json.Set("_ClaimedDay", _claimedDay);
    return json;
}

CSavedDailyRewardsData CSavedDailyRewardsData::FromJson(const Platform::CJson& json)
{
    return CSavedDailyRewardsData(SaveJson::Enum<ServerData::EDailyRewardId>(json, "_ClaimedDayId"), SaveJson::Long(json, "_ClaimedDay"));
}

} // namespace Morvik
