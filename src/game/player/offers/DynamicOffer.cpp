#include "game/player/offers/DynamicOffer.h"

#include "data/values/SubscriptionValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "engine/services/PlayerPrefs.h"
#include "game/player/offers/SimpleOffer.h"

namespace Morvik
{

CDynamicOffer::CDynamicOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price,
                             std::shared_ptr<ServerData::IValueEntity> fakePrice, CRewards rewards, std::string analyticsId,
                             std::string countdownTitle, std::optional<std::int64_t> expirationTimeInMs, int frontendOrderPriority,
                             std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                             std::shared_ptr<const COfferGroup> group, std::shared_ptr<const ServerData::IOfferVisual> visual,
                             ETrayIcon trayIcon, EOfferPlacement placement, std::vector<ServerData::EOfferTag> tags,
                             std::optional<std::int64_t> fakeTimeDurationInMs)
    : _guid(std::move(guid)),
      _price(std::move(price)),
      _fakePrice(std::move(fakePrice)),
      _rewards(std::move(rewards)),
      _analyticsId(std::move(analyticsId)),
      _countdownTitle(std::move(countdownTitle)),
      _expirationTimeInMs(expirationTimeInMs),
      _frontendOrderPriority(frontendOrderPriority),
      _remainingBuyCount(remainingBuyCount),
      _maxBuyCount(maxBuyCount),
      _showBuyCount(showBuyCount),
      _group(std::move(group)),
      _visual(std::move(visual)),
      _trayIcon(trayIcon),
      _placement(placement),
      _tags(std::move(tags)),
      _fakeTimeDurationInMs(fakeTimeDurationInMs)
{
}

void CDynamicOffer::BookPurchase()
{
    BookOfferPurchase(_remainingBuyCount, _analyticsId);
}

bool CDynamicOffer::IsPremiumSubscriptionPrice() const
{
    const auto* subscription = dynamic_cast<const ServerData::CSubscriptionValueEntity*>(_price.get());
    return subscription && subscription->Subscription() == ServerData::ESubscription::Premium;
}

bool CDynamicOffer::IsValidForShop(const CUserOfferInfo& info) const
{
    return !IsExpired(info.CurrentTimeInMs()) && _remainingBuyCount != 0 && HasPlacement(_placement, EOfferPlacement::Shop) &&
           !IsPremiumSubscriptionPrice();
}

bool CDynamicOffer::IsValidForTray(std::int64_t nowInMs) const
{
    return !IsExpired(nowInMs) && _remainingBuyCount != 0 && HasPlacement(_placement, EOfferPlacement::Popup);
}

bool CDynamicOffer::IsReadyForPopup(const CUserOfferInfo& info, bool skipTimeCheck) const
{
    if (!HasPlacement(_placement, EOfferPlacement::Popup))
    {
        return false;
    }
    const auto* visual = dynamic_cast<const ServerData::CStandardOfferVisual*>(_visual.get());
    if (!visual || !visual->PopUpIntervalInMs())
    {
        return false;
    }
    if (_remainingBuyCount == 0 || IsPremiumSubscriptionPrice() || IsExpired(info.CurrentTimeInMs()))
    {
        return false;
    }
    if (skipTimeCheck)
    {
        return true;
    }
    const std::int64_t lastPopUp = OrvaneEngine::CPlayerPrefs::GetLong(std::string(LastPopUpPrefix) + _guid, 0);
    return info.CurrentTimeInMs() > lastPopUp + *visual->PopUpIntervalInMs();
}

} // namespace Morvik
