/*
 * Keeps one countdown start per offer key, filled from the save and extended when an unknown offer
 * is asked for. Each access by offer goes through FormatAnalyticsId, so reads and writes meet at
 * the same key, and new starts are stamped with server time.
 */
#include "game/player/offers/UserExpirationOffers.h"

#include "game/clock/ServerTime.h"
#include "game/player/offers/DynamicOffer.h"

#include <algorithm>

namespace Morvik
{

void CUserExpirationOffers::Setup(const CSaveExpirationOffers* data)
{
    _expires.Clear();
    if (!data)
    {
        return;
    }
    for (const auto& entry : data->Offers)
    {
        // Saved ids become keys unchanged, so they must already lack their leading digits to be
        // found by offer.
        _expires.TryAdd(entry.AnalyticsId, entry.StartTimeInMs);
    }
}

std::string CUserExpirationOffers::FormatAnalyticsId(const std::string& analyticsId)
{
    // Only leading digits are dropped: "12_pack3" gives "_pack3", and an id made of digits alone
    // gives an empty key.
    const auto first = std::find_if(analyticsId.begin(), analyticsId.end(), [](char c) { return c < '0' || c > '9'; });
    return std::string(first, analyticsId.end());
}

std::string CUserExpirationOffers::GetFormattedAnalyticsId(const CDynamicOffer& offer)
{
    return FormatAnalyticsId(offer.AnalyticsId());
}

std::int64_t CUserExpirationOffers::GetStartTimeInMs(const CDynamicOffer& offer)
{
    const std::string key = GetFormattedAnalyticsId(offer);
    if (const auto* start = _expires.Find(key))
    {
        return *start;
    }
    const std::int64_t now = _serverTime->GetTimestampInMs();
    _expires.Insert(key, now);
    return now;
}

void CUserExpirationOffers::Refresh(const CDynamicOffer& offer)
{
    _expires.Insert(GetFormattedAnalyticsId(offer), _serverTime->GetTimestampInMs());
}

bool CUserExpirationOffers::HasExpire(const CDynamicOffer& offer) const
{
    return _expires.Contains(GetFormattedAnalyticsId(offer));
}

std::int64_t CUserExpirationOffers::GetExpire(const CDynamicOffer& offer) const
{
    return _expires.At(GetFormattedAnalyticsId(offer));
}

} // namespace Morvik
