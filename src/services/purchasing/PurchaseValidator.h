#pragma once

#include "services/purchasing/PurchasingSignals.h"
#include "services/purchasing/Store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessaro
{

/// Registers a purchase the store charged with the game server; calls exactly one of its callbacks, once.
class IPurchaseValidator
{
public:
    /// True when the purchase's contents were already granted and saved: it is only to be confirmed. The offer and
    /// purchase id it was registered under (for a subscription, those the registration chose).
    using FSuccess = std::function<void(bool alreadyGranted, const std::optional<CPurchaseMetadata>& registered)>;
    using FFailure = std::function<void(EPurchaseFailureReason, const std::optional<CPurchaseMetadata>&)>;

    virtual ~IPurchaseValidator() = default;
    virtual void Validate(const std::string& purchaseToken, const std::optional<CPurchaseMetadata>& metaData, const SStoreProduct& product,
                          FSuccess success, FFailure failure) = 0;
};

/// Every product the store is to sell.
class IPurchasingProductsProvider
{
public:
    virtual ~IPurchasingProductsProvider() = default;
    virtual const std::vector<std::string>& ProductIds() const = 0;
};

/// The products bought without an offer's metadata: the subscriptions.
class ISimpleProductsProvider
{
public:
    virtual ~ISimpleProductsProvider() = default;
    virtual const std::vector<std::string>& SimpleProductIds() const = 0;
};

class IProductSubscriptionVerifier
{
public:
    virtual ~IProductSubscriptionVerifier() = default;
    virtual bool IsSubscription(const std::string& productId) const = 0;
};

} // namespace Tessaro
