/*
 * Turns the purchase signals of the event bus into analytics events. Both handlers go through
 * Send, which refills one shared parameter set with the currency, the price and the offer's id,
 * then passes it on. Price and offer id are each found differently for a subscription than for
 * other products. Nothing is reported until Initialize has subscribed the handlers.
 */
#include "game/analytics/reporters/InAppAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/text/WidenAsWritten.h"
#include "engine/events/EventBus.h"
#include "engine/prices/PricesParser.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/LocalizedPrice.h"

#include <exception>

namespace Morvik
{

void CInAppAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CInAppAnalytics::OnPurchaseInitiated);
    _eventBus.Subscribe(this, &CInAppAnalytics::OnPurchaseCompleted);
}

void CInAppAnalytics::OnPurchaseInitiated(const Tessaro::CPurchaseInitiatedSignal& signal)
{
    Send("InAppPurchaseInitiated", signal.ProductId, signal.MetaData);
}

void CInAppAnalytics::OnPurchaseCompleted(const Tessaro::CPurchaseCompletedSignal& signal)
{
    // A restored purchase was paid for earlier, so reporting it would count the same revenue
    // again.
    if (!signal.RestoredPurchase)
    {
        Send("InAppPurchaseCompleted", signal.ProductId, signal.MetaData);
    }
}

void CInAppAnalytics::Send(std::string_view eventName, const std::string& productId,
                           const std::optional<Tessaro::CPurchaseMetadata>& metaData)
{
    // Only the product and its offer are named: the purchase's token and receipt never reach the analytics.
    _cachedParams.Clear();
    _cachedParams.Insert("CurrencyCode", _purchasing.GetProductMetadata(productId).IsoCurrencyCode);
    // A plain widening of the float 4.99 to double gives about 4.98999977, and those stray digits
    // would end up in the reported price.
    _cachedParams.Insert("ProductPrice", Platform::WidenAsWritten(ProductPrice(productId)));
    _cachedParams.Insert("AnalyticsId", AnalyticsId(productId, metaData));
    _analytics.SendData(eventName, _cachedParams);
}

float CInAppAnalytics::ProductPrice(const std::string& productId) const
{
    // A failed lookup is only logged: control then falls through to the localized price below, so
    // the event still goes out.
    try
    {
        if (_subscriptions.IsSubscription(_inAppPrices.GetPriceId(productId)))
        {
            return _pricesParser.TryGetPriceOrLogError(productId, OrvaneEngine::ECurrencyType::USD);
        }
    }
    catch (const std::exception& error)
    {
        Platform::LogWarning("In-app analytics: {}", error.what());
    }
    return ParseLocalizedPrice(_purchasing.GetProductMetadata(productId).LocalizedPriceString);
}

std::string CInAppAnalytics::AnalyticsId(const std::string& productId, const std::optional<Tessaro::CPurchaseMetadata>& metaData) const
{
    std::shared_ptr<IOffer> offer;
    if (metaData)
    {
        _offers.TryGetOffer(metaData->OfferId, offer);
    }
    else
    {
        // Without metadata only a subscription can be traced back to its offer, through its price.
        // Any other product leaves the offer null and so reports an empty id.
        try
        {
            const auto price = _inAppPrices.GetPriceId(productId);
            if (_subscriptions.IsSubscription(price))
            {
                offer = _offers.GetOfferBySubscriptionPrice(_subscriptions.GetSubscription(price).first);
            }
        }
        catch (const std::exception& error)
        {
            Platform::LogWarning("In-app analytics: {}", error.what());
        }
    }
    // An offer gone from the player's offers leaves the id empty rather than holding the event back.
    return offer ? offer->AnalyticsId() : std::string();
}

} // namespace Morvik
