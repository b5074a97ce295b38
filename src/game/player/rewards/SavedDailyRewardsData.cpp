/*
 * Writes and reads the daily-reward claim through one shared table of keys and members.
 */
#include "game/player/rewards/SavedDailyRewardsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// The return type is deduced, so this body must stay above its uses. Renaming a key would miss
// values already saved.
auto CSavedDailyRewardsData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_ClaimedDayId", &CSavedDailyRewardsData::_claimedDayId},
                      SaveJson::SMember{"_ClaimedDay", &CSavedDailyRewardsData::_claimedDay}};
}

Platform::CJson CSavedDailyRewardsData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedDailyRewardsData CSavedDailyRewardsData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedDailyRewardsData>(json, SavedMembers());
}

} // namespace Morvik
