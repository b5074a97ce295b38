#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Morvik
{

class CDynamicOffer;
class IServerTime;

/// One offer's countdown start as the save keeps it.
struct CSaveExpirationOffer
{
    std::string AnalyticsId;
    std::int64_t StartTimeInMs = 0;

    bool operator==(const CSaveExpirationOffer&) const = default;

    /// The members the save keeps, each under its key; listed beside the saved player's other parts.
    static auto SavedMembers();
};

/// The countdown starts of the offers, as the save keeps them.
struct CSaveExpirationOffers
{
    std::vector<CSaveExpirationOffer> Offers;

    bool operator==(const CSaveExpirationOffers&) const = default;

    /// The members the save keeps, each under its key; listed beside the saved player's other parts.
    static auto SavedMembers();
};

/// When each offer's looping countdown started, by server time, so that a countdown survives restarts and starts
/// over when it runs out. Offers whose analytics ids differ only in a leading number share one countdown.
class CUserExpirationOffers
{
public:
    void Inject(IServerTime& serverTime) { _serverTime = &serverTime; }

    /// Clears the map and takes the saved entries; of entries with one key the first counts.
    void Setup(const CSaveExpirationOffers* data = nullptr);
    const Platform::COrderedMap<std::string, std::int64_t>& ExpiresMap() const { return _expires; }

    /// The offer's countdown start; an offer seen for the first time starts now.
    std::int64_t GetStartTimeInMs(const CDynamicOffer& offer);
    /// Starts the offer's countdown over from now.
    void Refresh(const CDynamicOffer& offer);
    bool HasExpire(const CDynamicOffer& offer) const;
    /// Throws for an offer without a start.
    std::int64_t GetExpire(const CDynamicOffer& offer) const;
    /// The offer's key: its analytics id without the leading digits.
    static std::string GetFormattedAnalyticsId(const CDynamicOffer& offer);
    static std::string FormatAnalyticsId(const std::string& analyticsId);

private:
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::COrderedMap<std::string, std::int64_t> _expires;
};

} // namespace Morvik
