/*
 * Turns an ad's placement into text and into the name-value entries reported for analytics.
 */
#include "game/messages/economy/AdData.h"

namespace Morvik
{

std::vector<Tessaro::CAdAnalyticsEntry> CAdData::GetAnalyticsData() const
{
    std::vector<Tessaro::CAdAnalyticsEntry> data{{"Placement", ToString()}};
    // The entry is left out rather than sent as "false".
    if (_isRewardedFallback)
    {
        data.emplace_back("IsRewardedFallback", std::string("true"));
    }
    return data;
}

std::string CAdData::ToString() const
{
    return std::string(Platform::EnumName(_placement));
}

} // namespace Morvik
