/*
 * Derives the store's product lists from the price table and recognises subscriptions by
 * translating a store id back to its price id.
 */
#include "services/purchasing/PurchasingProductsProvider.h"

#include "data/values/store/BaseInAppPrices.h"

namespace Tessaro
{

CPurchasingProductsProvider::CPurchasingProductsProvider(const ServerData::CBaseInAppPrices& inAppPrices)
    : _productIds(inAppPrices.AllPrices())
{
    for (const auto price : ServerData::CSubscriptions().AllPrices())
    {
        _simpleProductIds.push_back(inAppPrices.GetStoreId(price));
    }
}

bool CProductSubscriptionVerifier::IsSubscription(const std::string& productId) const
{
    // Subscriptions are looked up by price id, so the store id is translated first.
    return _subscriptions.IsSubscription(_inAppPrices.GetPriceId(productId));
}

} // namespace Tessaro
