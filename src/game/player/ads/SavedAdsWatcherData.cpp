/*
 * Writes and reads the ads watcher's part of the save through one member table, so both directions
 * use the same keys.
 */
#include "game/player/ads/SavedAdsWatcherData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// Defined ahead of its callers because the auto return type must be deduced before use.
auto CSavedAdsWatcherData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_targetMidnightToResetProgress", &CSavedAdsWatcherData::_targetMidnightToResetProgress},
                      SaveJson::SMember{"_countWatchedAds", &CSavedAdsWatcherData::_countWatchedAds}};
}

Platform::CJson CSavedAdsWatcherData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedAdsWatcherData CSavedAdsWatcherData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedAdsWatcherData>(json, SavedMembers());
}

} // namespace Morvik
