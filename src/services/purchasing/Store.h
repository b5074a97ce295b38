#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessaro
{

/// How a product is sold: used up by its grant, or renewed by the store.
enum class EStoreProductType
{
    Consumable,
    Subscription,
};

/// A product as the store knows it, and, once bought, the purchase the store reports.
struct SStoreProduct
{
    std::string ProductId;
    /// The price in the device's currency, as a number and as the store shows it.
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    /// The Android store's subscription terms, as its own JSON.
    std::string SubscriptionTerms;
    bool AvailableToPurchase = false;
    /// Set once purchased: the store's proof of the payment and its ids.
    std::string Receipt;
    std::string PurchaseToken;
    std::string TransactionId;
};

/// One order of the store's history.
struct SStoreOrder
{
    std::string TransactionId;
    std::string ProductId;
};

/// The store's reasons for a failed purchase; only the user's cancel is told apart from the rest.
enum class EStoreFailureReason
{
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    ExistingPurchasePending,
    Unknown,
};

struct SStoreFailure
{
    std::string ProductId;
    EStoreFailureReason Reason = EStoreFailureReason::Unknown;
    std::string Message;
};

/// An order the store gave up on after it took it: its cart, the store's reason and its own account of what happened.
struct SStoreFailedOrder
{
    /// The products of the order, as the store's cart lists them; a store may report an order with an empty cart.
    std::vector<std::string> CartProductIds;
    EStoreFailureReason Reason = EStoreFailureReason::Unknown;
    std::string Details;
};

/// What the store tells the game, always on the main thread.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::optional<std::string>& message) = 0;
    /// A purchase to grant: a new one or one delivered again. The store keeps it until `ConfirmPendingPurchase`.
    virtual void OnPurchaseProcessed(const SStoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const SStoreFailure& failure) = 0;
    /// An order that failed once it was taken, such as a payment the bank declined.
    virtual void OnOrderFailed(const SStoreFailedOrder& order) = 0;
    /// The payment waits for someone's approval; nothing is charged until the store delivers it later.
    virtual void OnPurchaseDeferred(const std::string& productId) = 0;
};

/// The device's in-app store.
class IStore
{
public:
    virtual ~IStore() = default;
    virtual void Initialize(const std::vector<std::pair<std::string, EStoreProductType>>& catalogue, IStoreListener& listener) = 0;
    /// The products, once initialised; none for an unknown id.
    virtual const SStoreProduct* GetProduct(const std::string& productId) const = 0;
    virtual std::vector<SStoreOrder> Orders() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// The purchase is granted: the store stops delivering it.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    /// False where the store has nothing to restore.
    virtual bool CanRestore() const = 0;
    virtual void RestorePurchases(std::function<void(bool, std::string)> done) = 0;
    /// The Apple store's JSON description of a product's introductory offer; empty when there is none.
    virtual std::string GetIntroductoryPrice(const std::string& productId) const = 0;
};

} // namespace Tessaro
