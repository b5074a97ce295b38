#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "services/purchasing/PurchasingSignals.h"
#include "services/purchasing/StoreController.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class ICrashlytics;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{

class CLinkedPurchaseHandler;
class CPurchasingAnalytics;
class CSimplePurchaseHandler;
class IPurchaseHandler;
class IPurchaseValidator;
class IPurchasingProductsProvider;
class IProductSubscriptionVerifier;
class ISingular;

/// A product's price as the store shows it.
struct SProductMetadata
{
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    /// The Android store's terms of a subscription, as its own JSON; empty for any other product.
    std::string SubscriptionTerms;
};

/// In-app purchasing.
class IPurchasing
{
public:
    virtual ~IPurchasing() = default;
    /// Starts the store connection; does not wait for it.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool PurchaseIsRunning() const = 0;
    /// Starts buying a product; the outcome comes as CPurchaseCompletedSignal or CPurchaseFailedSignal.
    virtual void PurchaseProduct(const std::string& productId, const IPurchaseMetaData& metadata) = 0;
    virtual SProductMetadata GetProductMetadata(const std::string& productId) const = 0;
    /// The Apple store's JSON description of a product's introductory offer.
    virtual std::string GetIntroductoryPrice(const std::string& productId) const = 0;
    /// The contents of a completed purchase are granted and saved: the store may forget the purchase.
    virtual void ConfirmGranted(const std::string& productId) = 0;
};

/// Drives each purchase through the store and its registration with the game server to one completion or failure
/// on the bus, and finishes purchases the store delivers again after the game died.
///
/// A purchase is the player's own only when its product, and for an offer its purchase id, are the ones the player
/// asked for; any other delivery is one paid earlier. Such a delivery waits for the first connection to the server,
/// since its registration needs it. The store keeps a completed purchase open until the game says its grant is saved.
class CPurchasing final : public IPurchasing
{
public:
    CPurchasing(CStoreController& store, CLinkedPurchaseHandler& linkedPurchases, CSimplePurchaseHandler& simplePurchases,
                const IPurchasingProductsProvider& products, const IProductSubscriptionVerifier& subscriptions,
                IPurchaseValidator& validator, OrvaneEngine::IEventBus& eventBus, ISingular& singular);

    /// Where the failures are reported; none leaves them to the logs alone.
    void Inject(CPurchasingAnalytics& analytics) { _analytics = &analytics; }
    void Initialize() override;
    bool IsInitialized() const override { return _store.IsInitialized(); }
    bool PurchaseIsRunning() const override { return _purchaseIsRunning; }
    void PurchaseProduct(const std::string& productId, const IPurchaseMetaData& metadata) override;
    SProductMetadata GetProductMetadata(const std::string& productId) const override;
    std::string GetIntroductoryPrice(const std::string& productId) const override { return _store.GetIntroductoryPrice(productId); }
    void ConfirmGranted(const std::string& productId) override;
    bool ProductExists(const std::string& productId) const { return _store.GetProduct(productId) != nullptr; }
    const SStoreProduct* GetProduct(const std::string& productId) const { return _store.GetProduct(productId); }
    void RestorePurchases();

    /// The game server is reachable: purchases delivered meanwhile are registered now, oldest first.
    void OnServerConnected();

private:
    struct SUserPurchase
    {
        std::string ProductId;
        std::optional<CPurchaseMetadata> MetaData;
    };

    bool IsSimple(const std::string& productId) const;
    /// The simple handler for a simple product, else the linked one.
    IPurchaseHandler& GetPurchaseHandler(const std::string& productId) const;
    bool CanPurchaseProduct(const std::string& productId) const;
    bool IsUsersPurchase(const std::string& productId);
    void OnPurchaseProcessed(const CStoreController::SPurchaseCallbackData& data);
    void Process(const CStoreController::SPurchaseCallbackData& data, bool startedByUser);
    void OnValidated(const CStoreController::SPurchaseCallbackData& data, const std::optional<CPurchaseMetadata>& metaData,
                     const std::optional<CPurchaseMetadata>& registered, bool startedByUser, bool alreadyGranted);
    void OnRegistrationFailed(const CStoreController::SPurchaseCallbackData& data, EPurchaseFailureReason reason, bool startedByUser);
    void Confirm(const std::string& productId);
    void OnStoreFailure(const SStoreFailure& failure);
    void OnDeferred(const std::string& productId);
    void ReportFailure(const std::string& productId, EPurchaseFailureReason reason, bool startedByUser, bool deferred = false);
    void LogIap(const CStoreController::SPurchaseCallbackData& data);

    CStoreController& _store;
    CLinkedPurchaseHandler& _linkedPurchases;
    CSimplePurchaseHandler& _simplePurchases;
    const IPurchasingProductsProvider& _products;
    const IProductSubscriptionVerifier& _subscriptions;
    IPurchaseValidator& _validator;
    OrvaneEngine::IEventBus& _eventBus;
    ISingular& _singular;
    CPurchasingAnalytics* _analytics = nullptr;

    std::optional<SUserPurchase> _userPurchase;
    std::vector<CStoreController::SPurchaseCallbackData> _awaitingConnection;
    std::set<std::string, std::less<>> _awaitingGrant;
    bool _initializationRequested = false;
    bool _restoringPurchases = false;
    bool _purchaseIsRunning = false;
    bool _serverConnected = false;
};

} // namespace Tessaro
