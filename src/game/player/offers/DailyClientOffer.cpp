/*
 * Keeps a daily offer's price in step with the server day. Setup and Tick lead to Refresh, which
 * lets the subclass check the day and choose a price kind, then swaps the price and reports it
 * only if the kind changed.
 */
#include "game/player/offers/DailyClientOffer.h"

#include "data/values/AdvertisementValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/clock/ServerTime.h"
#include "game/player/offers/OfferInfo.h"

namespace Morvik
{

using namespace ServerData;

// MakePrice reads _adPlacement and may read _day, so both must be declared before _price.
CDailyClientOffer::CDailyClientOffer(IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, EAdPlacement adPlacement,
                                     EDailyOfferPrice firstPrice, std::shared_ptr<IValueEntity> reward)
    : _serverTime(serverTime), _eventBus(eventBus), _adPlacement(adPlacement), _price(MakePrice(firstPrice)), _reward(std::move(reward))
{
}

void CDailyClientOffer::Tick()
{
    if (!_serverTime.IsInitialized())
    {
        return;
    }
    // The server time has become known since the unset countdown was made, so a real one can
    // replace it.
    if (HasPrice(EDailyOfferPrice::UnsetTimed) && !HasPrice(EDailyOfferPrice::Timed))
    {
        Refresh();
        return;
    }
    const std::int64_t now = _serverTime.GetTimestampInMs();
    if (now >= _day.NextMidnight())
    {
        // One millisecond is added so that a tick exactly at midnight 1000 asks for the day
        // holding 1001, the new one.
        _day.SetFrom(now + 1);
        Refresh();
    }
}

std::shared_ptr<const IOfferVisual> CDailyClientOffer::Visual() const
{
    return std::make_shared<CStandardOfferVisual>(nullptr, "", nullptr, std::nullopt, EOfferRibbonType::None);
}

std::shared_ptr<const COfferGroup> CDailyClientOffer::Group() const
{
    return std::make_shared<COfferGroup>("CurrencyShop", 0);
}

void CDailyClientOffer::Setup()
{
    Refresh();
    RefreshReward();
}

void CDailyClientOffer::Refresh()
{
    // Must come before ChoosePrice: it may clear the claim that the choice reads, and
    // IsBeforeToday sets the day a timed price needs.
    CheckDay();
    const EDailyOfferPrice kind = ChoosePrice();
    if (HasPrice(kind))
    {
        return;
    }
    _price = MakePrice(kind);
    RefreshReward();
    OnPriceChanged();
}

bool CDailyClientOffer::IsBeforeToday(std::int64_t claimTimeInMs)
{
    if (!_serverTime.IsInitialized())
    {
        return false;
    }
    if (!_day.IsSet())
    {
        _day.SetFrom(_serverTime.GetTimestampInMs());
    }
    return !_day.Contains(claimTimeInMs);
}

std::shared_ptr<IValueEntity> CDailyClientOffer::MakePrice(EDailyOfferPrice kind) const
{
    switch (kind)
    {
    case EDailyOfferPrice::Free:
        return CFreeValueEntity::CreateNew();
    case EDailyOfferPrice::RewardedAd:
        return CAdvertisementValueEntity::CreateNew(_adPlacement, CAdvertisementValueEntity::RewardedAdType);
    case EDailyOfferPrice::Timed:
        return std::make_shared<CTimedValueEntity>(_day.NextMidnight());
    case EDailyOfferPrice::UnsetTimed:
        break;
    }
    return std::make_shared<CTimedValueEntity>();
}

} // namespace Morvik
