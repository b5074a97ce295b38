/*
 * Holds a flat list of subscription, variant and price entries that derived classes fill through
 * AddPrice. Every query scans the list from the front, so it can be searched by subscription and
 * variant or by price, and the order of registration decides between repeats.
 */
#include "data/values/store/BaseSubscriptions.h"

#include "platform/core/text/Format.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData
{

std::vector<EInAppPrice> CBaseSubscriptions::AllPrices() const
{
    std::vector<EInAppPrice> prices;
    prices.reserve(_prices.size());
    for (const auto& entry : _prices)
    {
        prices.push_back(entry.InAppPrice);
    }
    return prices;
}

EInAppPrice CBaseSubscriptions::GetSubscriptionPrice(ESubscription subscription, ESubscripionVariant variant) const
{
    for (const auto& entry : _prices)
    {
        if (entry.SubscriptionId == subscription && entry.Variant == variant)
        {
            return entry.InAppPrice;
        }
    }
    throw std::runtime_error(Platform::Format("Subscription not found for subscription: {0}, variant: {1}",
                                              Platform::EnumName(subscription), Platform::EnumName(variant)));
}

std::pair<ESubscription, ESubscripionVariant> CBaseSubscriptions::GetSubscription(EInAppPrice price) const
{
    for (const auto& entry : _prices)
    {
        if (entry.InAppPrice == price)
        {
            return {entry.SubscriptionId, entry.Variant};
        }
    }
    throw std::runtime_error(Platform::Format("Subscription not found for storeId: {0}", Platform::EnumName(price)));
}

// Answers false where GetSubscription would throw, so it suits a price that may be an ordinary
// one: with only premium entries registered, Usd5 gives false.
bool CBaseSubscriptions::IsSubscription(EInAppPrice price) const
{
    return std::any_of(_prices.begin(), _prices.end(), [price](const SSubscriptionPrice& entry) { return entry.InAppPrice == price; });
}

void CBaseSubscriptions::AddPrice(ESubscription subscription, ESubscripionVariant variant, EInAppPrice price)
{
    // The braces follow the field order of SSubscriptionPrice, so reordering that struct would
    // break this line.
    _prices.push_back({subscription, variant, price});
}

} // namespace ServerData
