#pragma once

#include "services/purchasing/Store.h"

#include <functional>
#include <optional>
#include <string>

namespace Tessaro
{

/// Lets a development build make the store fail a purchase; the game's never does.
class IPurchaseDebugger
{
public:
    virtual ~IPurchaseDebugger() = default;
    virtual std::optional<EStoreFailureReason> GetFailureReason() const = 0;
};

/// The store's listener and the one place that speaks to the store: it takes a reported purchase's token and order
/// and hands it on, and hands on the store's failures.
class CStoreController final : public IStoreListener
{
public:
    struct SPurchaseCallbackData
    {
        SStoreProduct Product;
        std::string PurchaseToken;
        std::optional<SStoreOrder> Order;
    };

    CStoreController(IStore& store, const IPurchaseDebugger& debugger) : _store(store), _debugger(debugger) {}

    std::function<void(const SStoreFailure&)> PurchaseFailed;
    std::function<void(const SPurchaseCallbackData&)> PurchaseProcessed;
    std::function<void(const std::string&)> PurchaseDeferred;
    std::function<void()> Initialized;
    std::function<void(const std::string&)> InitializeFailed;

    void Initialize(const std::vector<std::pair<std::string, EStoreProductType>>& catalogue) { _store.Initialize(catalogue, *this); }
    bool IsInitialized() const { return _initialized; }
    const SStoreProduct* GetProduct(const std::string& productId) const { return _initialized ? _store.GetProduct(productId) : nullptr; }
    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const std::string& productId) { _store.ConfirmPendingPurchase(productId); }
    /// False, calling nothing, where the store has nothing to restore or is not initialised.
    bool RestorePurchases(std::function<void(bool, std::string)> done);
    std::string GetIntroductoryPrice(const std::string& productId) const
    {
        return _initialized ? _store.GetIntroductoryPrice(productId) : std::string();
    }

    void OnInitialized() override;
    void OnInitializeFailed(const std::optional<std::string>& message) override;
    void OnPurchaseProcessed(const SStoreProduct& product) override;
    void OnPurchaseFailed(const SStoreFailure& failure) override;
    /// Reported as a failure of the order's first product; an order with no product is only logged.
    void OnOrderFailed(const SStoreFailedOrder& order) override;
    void OnPurchaseDeferred(const std::string& productId) override;

private:
    IStore& _store;
    const IPurchaseDebugger& _debugger;
    bool _initialized = false;
};

} // namespace Tessaro
