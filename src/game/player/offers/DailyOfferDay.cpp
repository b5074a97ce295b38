/*
 * Works out the UTC day that holds a server time, and tells which kind of price an offer shows by
 * the dynamic type of its price object; a null price matches no kind.
 */
#include "game/player/offers/DailyOfferDay.h"

#include "engine/time/UnixTime.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TimedValueEntity.h"

namespace Morvik
{

void CDailyOfferDay::SetFrom(std::int64_t serverTimeInMs)
{
    _nextMidnight = OrvaneEngine::CUnixTime::GetNextMidnightInMs(serverTimeInMs, 0);
    _previousMidnight = _nextMidnight - DayInMs;
}

bool IsDailyOfferPrice(const ServerData::IValueEntity* price, EDailyOfferPrice kind)
{
    switch (kind)
    {
    case EDailyOfferPrice::Free:
        return dynamic_cast<const ServerData::CFreeValueEntity*>(price) != nullptr;
    case EDailyOfferPrice::RewardedAd:
        return dynamic_cast<const ServerData::CAdvertisementValueEntity*>(price) != nullptr;
    case EDailyOfferPrice::Timed:
    {
        const auto* timed = dynamic_cast<const ServerData::CTimedValueEntity*>(price);
        return timed && timed->IsSet();
    }
    case EDailyOfferPrice::UnsetTimed:
        // A timed price matches here whether its time is set or not, so a set one answers true to
        // both timed kinds.
        return dynamic_cast<const ServerData::CTimedValueEntity*>(price) != nullptr;
    }
    return false;
}

} // namespace Morvik
