#include "game/player/ads/SavedAdsWatcherData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CJson CSavedAdsWatcherData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_targetMidnightToResetProgress", _targetMidnightToResetProgress);
    json.Set("_countWatchedAds", _countWatchedAds);
    return json;
}

CSavedAdsWatcherData CSavedAdsWatcherData::FromJson(const CJson& json)
{
    return CSavedAdsWatcherData(J::Long(json, "_targetMidnightToResetProgress"), J::Int(json, "_countWatchedAds"));
}

} // namespace Morvik
