#pragma once

#include "data/values/store/Subscriptions.h"
#include "services/purchasing/PurchaseValidator.h"

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Tessaro
{

/// The store's products, from the in-app price table; the simple ones are the subscriptions' products.
class CPurchasingProductsProvider final : public IPurchasingProductsProvider, public ISimpleProductsProvider
{
public:
    explicit CPurchasingProductsProvider(const ServerData::CBaseInAppPrices& inAppPrices);

    const std::vector<std::string>& ProductIds() const override { return _productIds; }
    const std::vector<std::string>& SimpleProductIds() const override { return _simpleProductIds; }

private:
    std::vector<std::string> _productIds;
    std::vector<std::string> _simpleProductIds;
};

/// Tells the subscriptions' products from the rest.
class CProductSubscriptionVerifier final : public IProductSubscriptionVerifier
{
public:
    explicit CProductSubscriptionVerifier(const ServerData::CBaseInAppPrices& inAppPrices) : _inAppPrices(inAppPrices) {}

    /// Throws for a product the price table does not know.
    bool IsSubscription(const std::string& productId) const override;

private:
    const ServerData::CBaseInAppPrices& _inAppPrices;
    ServerData::CSubscriptions _subscriptions;
};

} // namespace Tessaro
