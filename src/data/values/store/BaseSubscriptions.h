#pragma once

#include "data/values/store/EInAppPrice.h"
#include "data/values/store/ESubscription.h"

#include <utility>
#include <vector>

namespace ServerData
{

/// One store price of a subscription in one price variant.
struct SSubscriptionPrice
{
    ESubscription SubscriptionId;
    ESubscripionVariant Variant;
    EInAppPrice InAppPrice;
};

/// The store prices of the subscriptions in their price variants.
class CBaseSubscriptions
{
public:
    virtual ~CBaseSubscriptions() = default;

    /// The price of every entry in order.
    std::vector<EInAppPrice> AllPrices() const;
    /// Throws std::runtime_error "Subscription not found for subscription: {0}, variant: {1}".
    EInAppPrice GetSubscriptionPrice(ESubscription subscription, ESubscripionVariant variant) const;
    /// The subscription and variant sold at a price. Throws std::runtime_error "Subscription not found for
    /// storeId: {0}".
    std::pair<ESubscription, ESubscripionVariant> GetSubscription(EInAppPrice price) const;
    bool IsSubscription(EInAppPrice price) const;

protected:
    /// A repeated entry is kept too; the look-ups find the first.
    void AddPrice(ESubscription subscription, ESubscripionVariant variant, EInAppPrice price);

private:
    std::vector<SSubscriptionPrice> _prices;
};

} // namespace ServerData
