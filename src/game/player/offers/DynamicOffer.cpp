/*
 * Decides whether a server offer may appear in the shop, in the tray or as a pop-up at a given
 * time. The three checks all refuse an offer that has expired or has no buys left, and each tests
 * the placement bit it needs. The pop-up check also wants a standard visual with an interval,
 * which it compares with the last pop-up time in the player preferences; that time is only read
 * here.
 */
#include "game/player/offers/DynamicOffer.h"

#include "engine/services/PlayerPrefs.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"

namespace Morvik
{

CDynamicOffer::CDynamicOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price,
                             std::shared_ptr<ServerData::IValueEntity> fakePrice, CRewards rewards, std::string analyticsId,
                             std::string countdownTitle, std::optional<std::int64_t> expirationTimeInMs, int frontendOrderPriority,
                             std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                             std::shared_ptr<const COfferGroup> group, std::shared_ptr<const ServerData::IOfferVisual> visual,
                             ETrayIcon trayIcon, EOfferPlacement placement, std::vector<ServerData::EOfferTag> tags,
                             std::optional<std::int64_t> fakeTimeDurationInMs)
    : CServerOffer({std::move(guid), std::move(price), std::move(fakePrice), std::move(rewards), remainingBuyCount, maxBuyCount,
                    showBuyCount, std::move(analyticsId), std::move(countdownTitle), std::move(visual), std::move(tags)}),
      _expirationTimeInMs(expirationTimeInMs),
      _frontendOrderPriority(frontendOrderPriority),
      _group(std::move(group)),
      _trayIcon(trayIcon),
      _placement(placement),
      _fakeTimeDurationInMs(fakeTimeDurationInMs)
{
}

bool CDynamicOffer::IsPremiumSubscriptionPrice() const
{
    const auto subscription = std::dynamic_pointer_cast<const ServerData::CSubscriptionValueEntity>(Price());
    return subscription && subscription->Subscription() == ServerData::ESubscription::Premium;
}

bool CDynamicOffer::IsValidForShop(const CUserOfferInfo& info) const
{
    // An offer without a buy limit passes, because an empty optional is not equal to 0; only a
    // count of exactly zero blocks it.
    return !IsExpired(info.CurrentTimeInMs()) && RemainingBuyCount() != 0 && HasPlacement(_placement, EOfferPlacement::Shop) &&
           !IsPremiumSubscriptionPrice();
}

bool CDynamicOffer::IsValidForTray(std::int64_t nowInMs) const
{
    // The price plays no part here, so a premium subscription offer, which the shop and pop-up
    // checks refuse, can still sit in the tray.
    return !IsExpired(nowInMs) && RemainingBuyCount() != 0 && HasPlacement(_placement, EOfferPlacement::Popup);
}

bool CDynamicOffer::IsReadyForPopup(const CUserOfferInfo& info, bool skipTimeCheck) const
{
    if (!HasPlacement(_placement, EOfferPlacement::Popup))
    {
        return false;
    }
    const auto visual = std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(Visual());
    // The interval lives in the standard visual, so an offer with another visual, or with no
    // interval, never pops up, even when the time check is skipped.
    if (!visual || !visual->PopUpIntervalInMs())
    {
        return false;
    }
    if (RemainingBuyCount() == 0 || IsPremiumSubscriptionPrice() || IsExpired(info.CurrentTimeInMs()))
    {
        return false;
    }
    if (skipTimeCheck)
    {
        return true;
    }
    return HasPopUpCooledDown(Guid(), info.CurrentTimeInMs(), *visual->PopUpIntervalInMs());
}

// With a last pop-up at 1000 and an interval of 500, 1500 is still too early and 1501 passes,
// since the comparison is strict.
bool CDynamicOffer::HasPopUpCooledDown(const std::string& key, std::int64_t nowInMs, std::int64_t intervalInMs)
{
    std::int64_t lastPopUp = OrvaneEngine::CPlayerPrefs::GetLong(std::string(LastPopUpPrefix) + key, 0);
    // A close in the future (a damaged file, a clock set back) would hold the offer back for as long.
    if (lastPopUp < 0 || lastPopUp > nowInMs)
    {
        lastPopUp = 0;
    }
    // Subtracted, not added: a huge interval must not wrap round.
    return nowInMs - lastPopUp > intervalInMs;
}

} // namespace Morvik
