#pragma once

#include "data/values/store/BaseInAppPrices.h"
#include "data/values/store/ESubscription.h"
#include "data/values/store/Subscriptions.h"

#include <string>

namespace Morvik
{

/// The store ids the subscriptions are sold under.
// PENDING: the price variant comes from the remote configuration with the subscriptions; until then every
// subscription sells in its first variant.
class CSubscriptionPrices final
{
public:
    explicit CSubscriptionPrices(const ServerData::CBaseInAppPrices& inAppPrices) : _inAppPrices(inAppPrices) {}

    const std::string& GetSubscriptionStoreId(ServerData::ESubscription subscription) const
    {
        return _inAppPrices.GetStoreId(_subscriptions.GetSubscriptionPrice(subscription, ServerData::ESubscripionVariant::VariantA));
    }

private:
    const ServerData::CBaseInAppPrices& _inAppPrices;
    ServerData::CSubscriptions _subscriptions;
};

} // namespace Morvik
