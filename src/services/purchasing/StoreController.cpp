/*
 * Stands between the device's store and the purchasing logic. Requests go down to the store, and
 * its listener calls come back up through optional callbacks, which are skipped while unset. On
 * the way up, a purchase gains its token and its matching order, and a failed order becomes an
 * ordinary purchase failure.
 */
#include "services/purchasing/StoreController.h"

#include "platform/core/Log.h"
#include "engine/build/Platform.h"

namespace Tessaro
{

using OrvaneEngine::CPlatform;

void CStoreController::InitiatePurchase(const std::string& productId)
{
    // A debug failure applies in the editor alone and takes the same path as a real one, without
    // reaching the store.
    if (const auto reason = _debugger.GetFailureReason(); CPlatform::IsEditor && reason)
    {
        OnPurchaseFailed({productId, *reason, "Debug failure"});
        return;
    }
    _store.InitiatePurchase(productId);
}

bool CStoreController::RestorePurchases(std::function<void(bool, std::string)> done)
{
    // On false, the callback is dropped and will not be called, so the caller must finish the
    // restore itself.
    if (!_initialized || !_store.CanRestore())
    {
        return false;
    }
    _store.RestorePurchases(std::move(done));
    return true;
}

void CStoreController::OnInitialized()
{
    // Set before the callback, so that a handler may already restore purchases from inside it.
    _initialized = true;
    if (Initialized)
    {
        Initialized();
    }
}

void CStoreController::OnInitializeFailed(const std::optional<std::string>& message)
{
    if (message && InitializeFailed)
    {
        InitializeFailed(*message);
    }
}

void CStoreController::OnPurchaseProcessed(const SStoreProduct& product)
{
    SPurchaseCallbackData data{product, {}, std::nullopt};
    if constexpr (CPlatform::IsEditor)
    {
        data.PurchaseToken = "test";
    }
    else if constexpr (CPlatform::IsAndroidPlatform)
    {
        data.PurchaseToken = product.PurchaseToken;
    }
    else
    {
        data.PurchaseToken = product.Receipt;
    }
    const auto orders = _store.Orders();
    // Searched from the back: if several orders carry the same transaction id, the last one listed
    // wins. Without a match the order stays empty and the purchase is still passed on.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order)
    {
        if (order->TransactionId == product.TransactionId)
        {
            data.Order = *order;
            break;
        }
    }
    // The store keeps the purchase pending until it is confirmed.
    if (PurchaseProcessed)
    {
        PurchaseProcessed(data);
    }
}

void CStoreController::OnPurchaseFailed(const SStoreFailure& failure)
{
    if (PurchaseFailed)
    {
        PurchaseFailed(failure);
    }
}

void CStoreController::OnOrderFailed(const SStoreFailedOrder& order)
{
    if (order.CartProductIds.empty())
    {
        Platform::LogError("Purchase failed without cart item. Reason: {0}, Details: {1}", static_cast<int>(order.Reason), order.Details);
        return;
    }
    // The first product stands for the whole cart: an order of A and B is reported under A.
    OnPurchaseFailed({order.CartProductIds.front(), order.Reason, order.Details});
}

void CStoreController::OnPurchaseDeferred(const std::string& productId)
{
    if (PurchaseDeferred)
    {
        PurchaseDeferred(productId);
    }
}

} // namespace Tessaro
