/*
 * Carries a purchase from the buy button to the store's final confirmation and reports its
 * progress as signals on the event bus. PurchaseProduct hands the product to the store,
 * OnPurchaseProcessed takes the charged purchase back, Process has the validator register it, and
 * OnValidated leaves it waiting until ConfirmGranted tells the store it is finished. Purchases the
 * player did not just start take the same path, but are held until the server is connected.
 * _userPurchase and _purchaseIsRunning together say that a buy button is waiting, and they are set
 * and cleared as a pair. Initialize has to come first, since it installs the store callbacks that
 * drive the rest.
 */
#include "services/purchasing/Purchasing.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "services/attribution/Singular.h"
#include "services/purchasing/LinkedPurchaseHandler.h"
#include "services/purchasing/PurchaseValidator.h"
#include "services/purchasing/PurchasingAnalytics.h"
#include "services/purchasing/SimplePurchaseHandler.h"

#include <algorithm>
#include <exception>

namespace Tessaro
{

CPurchasing::CPurchasing(CStoreController& store, CLinkedPurchaseHandler& linkedPurchases, CSimplePurchaseHandler& simplePurchases,
                         const IPurchasingProductsProvider& products, const IProductSubscriptionVerifier& subscriptions,
                         IPurchaseValidator& validator, OrvaneEngine::IEventBus& eventBus, ISingular& singular)
    : _store(store),
      _linkedPurchases(linkedPurchases),
      _simplePurchases(simplePurchases),
      _products(products),
      _subscriptions(subscriptions),
      _validator(validator),
      _eventBus(eventBus),
      _singular(singular)
{
}

void CPurchasing::Initialize()
{
    if (_initializationRequested)
    {
        return;
    }
    // Nothing here lowers this flag again, not even a failed start, so a second call neither
    // replaces the callbacks nor hands over the catalogue twice.
    _initializationRequested = true;
    // The callbacks are in place before the store is asked to start, so an answer given during
    // that call is not lost. They capture this object, which must outlive the store's use of them.
    _store.PurchaseFailed = [this](const SStoreFailure& failure) { OnStoreFailure(failure); };
    _store.PurchaseProcessed = [this](const CStoreController::SPurchaseCallbackData& data) { OnPurchaseProcessed(data); };
    _store.PurchaseDeferred = [this](const std::string& productId) { OnDeferred(productId); };
    _store.Initialized = [this] { _eventBus.Send(CPurchasingInitializedSignal()); };
    _store.InitializeFailed = [this](const std::string& message)
    {
        Platform::LogWarning("The store could not start: {}", message);
        if (_analytics)
        {
            _analytics->InitializeFailed(CPurchasingAnalytics::UnavailableReason, message);
        }
    };
    std::vector<std::pair<std::string, EStoreProductType>> catalogue;
    for (const auto& productId : _products.ProductIds())
    {
        // A product the simple handler does not claim is registered as a consumable, so the same
        // one can be bought again.
        catalogue.emplace_back(productId, IsSimple(productId) ? EStoreProductType::Subscription : EStoreProductType::Consumable);
    }
    _store.Initialize(catalogue);
}

bool CPurchasing::IsSimple(const std::string& productId) const
{
    return _simplePurchases.IsSimplePurchase(productId);
}

// The linked handler is the fallback: an id that neither handler knows still gets it, so callers
// need no null check.
IPurchaseHandler& CPurchasing::GetPurchaseHandler(const std::string& productId) const
{
    if (IsSimple(productId))
    {
        return _simplePurchases;
    }
    return _linkedPurchases;
}

bool CPurchasing::CanPurchaseProduct(const std::string& productId) const
{
    const SStoreProduct* product = _store.GetProduct(productId);
    return product != nullptr && product->AvailableToPurchase;
}

SProductMetadata CPurchasing::GetProductMetadata(const std::string& productId) const
{
    const SStoreProduct* product = _store.GetProduct(productId);
    // An unknown product gives default metadata rather than an error, so callers must cope with an
    // empty price text.
    return product ? SProductMetadata{product->LocalizedPriceString, product->IsoCurrencyCode, product->SubscriptionTerms}
                   : SProductMetadata{};
}

void CPurchasing::PurchaseProduct(const std::string& productId, const IPurchaseMetaData& metadata)
{
    // A caller waits for a completion or a failure, so a purchase that cannot start says so.
    if (_purchaseIsRunning)
    {
        Platform::LogError("Purchase refused while another one runs. ProductId: {}", productId);
        // Sent directly and not through ReportFailure, which would clear the state of the purchase
        // still running. If A is running and B is asked for, B fails at once and A's wait goes on.
        _eventBus.Send(CPurchaseFailedSignal(productId, EPurchaseFailureReason::InternalError));
        return;
    }
    if (!CanPurchaseProduct(productId))
    {
        // Nothing is recorded yet, but true is passed so that the failure signal is sent to the
        // waiting caller.
        ReportFailure(productId, EPurchaseFailureReason::InternalError, true);
        return;
    }
    IPurchaseHandler& handler = GetPurchaseHandler(productId);
    // The store still holds an earlier purchase of this product: its record must stay until it is granted.
    if (!handler.InitiatePurchase(*_store.GetProduct(productId), metadata))
    {
        ReportFailure(productId, EPurchaseFailureReason::InternalError, true);
        return;
    }
    // Recorded before the store is called, so that an answer arriving from inside that call is
    // already matched to the player. The metadata is kept to tell this purchase from an earlier
    // one of the same product.
    _userPurchase = SUserPurchase{productId, handler.GetCurrentPurchaseMetaData(productId)};
    _purchaseIsRunning = true;
    _store.InitiatePurchase(productId);
}

// Matching the product is not enough when the purchase carries metadata. If the player started
// purchase id "p2" but the handler's current record says "p1", the result is false and the
// purchase is treated as an earlier one. Without recorded metadata the product id alone decides.
bool CPurchasing::IsUsersPurchase(const std::string& productId)
{
    if (!_userPurchase || _userPurchase->ProductId != productId)
    {
        return false;
    }
    if (!_userPurchase->MetaData)
    {
        return true;
    }
    const auto running = GetPurchaseHandler(productId).GetCurrentPurchaseMetaData(productId);
    return running && running->PurchaseId == _userPurchase->MetaData->PurchaseId;
}

void CPurchasing::OnPurchaseProcessed(const CStoreController::SPurchaseCallbackData& data)
{
    const std::string& productId = data.Product.ProductId;
    const bool startedByUser = IsUsersPurchase(productId);
    if (!IsSimple(productId))
    {
        _linkedPurchases.MarkReported(productId);
    }
    // The player's own purchase goes on even before the connection is announced; only the others
    // wait for OnServerConnected.
    if (!startedByUser && !_serverConnected)
    {
        _awaitingConnection.push_back(data);
        return;
    }
    Process(data, startedByUser);
}

void CPurchasing::OnServerConnected()
{
    if (_serverConnected)
    {
        return;
    }
    _serverConnected = true;
    // The list is moved out first because Process can end in OnRegistrationFailed, which appends
    // to _awaitingConnection and would invalidate a loop running over it.
    auto waiting = std::move(_awaitingConnection);
    _awaitingConnection.clear();
    for (const auto& data : waiting)
    {
        // Ownership is worked out again here, since the player's purchase may have started or
        // ended while this one was held.
        Process(data, IsUsersPurchase(data.Product.ProductId));
    }
}

void CPurchasing::Process(const CStoreController::SPurchaseCallbackData& data, bool startedByUser)
{
    const std::string productId = data.Product.ProductId;
    const std::optional<CPurchaseMetadata> metaData = GetPurchaseHandler(productId).GetCurrentPurchaseMetaData(productId);
    // Only a simple product may go on without metadata, because its registration supplies the
    // offer.
    if (!metaData && !IsSimple(productId))
    {
        // Nothing says which offer this paid for: the store is told to forget it rather than deliver it for ever.
        Confirm(productId);
        ReportFailure(productId, EPurchaseFailureReason::InternalPurchaseIsEmpty, startedByUser);
        return;
    }
    // The callbacks hold copies of the purchase and its metadata, so they stay valid when the
    // validator answers after this method has returned.
    _validator.Validate(
        data.PurchaseToken, metaData, data.Product,
        [this, data, metaData, startedByUser](bool alreadyGranted, const std::optional<CPurchaseMetadata>& registered)
        { OnValidated(data, metaData, registered, startedByUser, alreadyGranted); },
        [this, data, startedByUser](EPurchaseFailureReason reason, const std::optional<CPurchaseMetadata>&)
        { OnRegistrationFailed(data, reason, startedByUser); });
    // A listener that throws must not stop the loop in OnServerConnected: the purchases after this
    // one have already left the waiting list and would be dropped.
    try
    {
        _eventBus.Send(CPurchaseProcessedSignal(productId, metaData));
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Purchase processed signal failed: {}", error.what());
    }
}

void CPurchasing::OnRegistrationFailed(const CStoreController::SPurchaseCallbackData& data, EPurchaseFailureReason reason,
                                       bool startedByUser)
{
    // Neither outcome confirms the purchase with the store. A refusal is reported and not queued
    // again here.
    if (reason != EPurchaseFailureReason::Cancelled)
    {
        ReportFailure(data.Product.ProductId, reason, startedByUser);
        return;
    }
    // The registration was cut off by a reset of the game, not refused: the store still holds the purchase, which is
    // registered again after the next connection. The player's wait ends as a cancel, with nothing logged as an error.
    _serverConnected = false;
    // If the player was waiting, the report below clears _userPurchase. Unless a new purchase has
    // begun by then, the next connection processes this one as not the player's, and success ends
    // in CFailedPurchaseResolvedSignal.
    _awaitingConnection.push_back(data);
    ReportFailure(data.Product.ProductId, EPurchaseFailureReason::Cancelled, startedByUser);
}

void CPurchasing::OnValidated(const CStoreController::SPurchaseCallbackData& data, const std::optional<CPurchaseMetadata>& metaData,
                              const std::optional<CPurchaseMetadata>& registered, bool startedByUser, bool alreadyGranted)
{
    const std::string& productId = data.Product.ProductId;
    // The wait ends before any signal goes out, so a listener can start the next purchase from
    // inside its handler without being refused.
    if (startedByUser)
    {
        _userPurchase.reset();
        _purchaseIsRunning = false;
    }
    if (alreadyGranted)
    {
        Confirm(productId);
        // A new purchase of the player's whose record was granted before is a purchase id used twice: the store is
        // done with it, and the buy button must not wait for a completion that never comes.
        if (startedByUser)
        {
            Platform::LogError("Purchase {0} was registered under a purchase that was already granted", productId);
            _eventBus.Send(CPurchaseFailedSignal(productId, EPurchaseFailureReason::InternalError));
        }
        return;
    }
    // Must precede the signals: a listener may grant the contents and call ConfirmGranted at once,
    // and without this entry that call would do nothing and leave the purchase unconfirmed.
    _awaitingGrant.emplace(productId);
    // Reached only for a purchase not granted before, so one that comes back after its grant is
    // not logged as new revenue.
    LogIap(data);
    _eventBus.Send(CPurchaseCompletedSignal(productId, metaData, _restoringPurchases));
    if (startedByUser)
    {
        _eventBus.Send(CPurchaseValidatedSignal(productId, metaData));
    }
    else
    {
        // A subscription carries no offer of its own: the claim needs the one its registration found.
        const bool simple = IsSimple(productId);
        _eventBus.Send(CFailedPurchaseResolvedSignal(productId, simple ? registered : metaData, simple, _restoringPurchases));
    }
}

void CPurchasing::ConfirmGranted(const std::string& productId)
{
    // Removing the entry doubles as the check: a product not awaiting its grant, or one already
    // confirmed, is ignored.
    if (_awaitingGrant.erase(productId) == 0)
    {
        return;
    }
    Confirm(productId);
}

void CPurchasing::Confirm(const std::string& productId)
{
    // The store is told first, because the handler's ConfirmPurchase stands for a confirmation
    // already given.
    _store.ConfirmPendingPurchase(productId);
    GetPurchaseHandler(productId).ConfirmPurchase(productId);
}

void CPurchasing::LogIap(const CStoreController::SPurchaseCallbackData& data)
{
    const std::string& productId = data.Product.ProductId;
    if (_subscriptions.IsSubscription(productId))
    {
        return;
    }
    // Without an order there is no transaction id to send. Only the logging is skipped; the
    // purchase itself still completes.
    if (!data.Order)
    {
        Platform::LogError("Missing order for purchased product {}, Singular IAP event was not sent.", productId);
        return;
    }
    _singular.LogInAppPurchase({productId, data.Order->TransactionId, data.Product.LocalizedPrice, data.Product.IsoCurrencyCode},
                               _restoringPurchases);
}

void CPurchasing::OnStoreFailure(const SStoreFailure& failure)
{
    const std::string& productId = failure.ProductId;
    const bool cancelled = failure.Reason == EStoreFailureReason::UserCancelled;
    // A failure of another product leaves the player's wait alone: if A is being bought and B
    // fails, this is false and A keeps running.
    const bool startedByUser = _userPurchase && _userPurchase->ProductId == productId;
    if (_analytics)
    {
        _analytics->PurchasingFailed(failure);
    }
    // A purchase the store has reported stays recorded until it is granted, whatever else fails meanwhile.
    if (!IsSimple(productId))
    {
        _linkedPurchases.Abandon(productId, cancelled ? "UserCancelled" : "StoreFailure");
    }
    ReportFailure(productId, cancelled ? EPurchaseFailureReason::Cancelled : EPurchaseFailureReason::InternalError, startedByUser);
    if (!cancelled)
    {
        Platform::LogError("Purchase failed. ProductId: {0}, Reason: {1}, Message: {2}", productId, static_cast<int>(failure.Reason),
                           failure.Message);
    }
}

void CPurchasing::OnDeferred(const std::string& productId)
{
    // Nothing is charged yet: the wait ends as a cancel, and the record stays for the approval at a later start.
    if (!IsSimple(productId))
    {
        _linkedPurchases.MarkReported(productId);
    }
    const bool startedByUser = _userPurchase && _userPurchase->ProductId == productId;
    // The deferred flag lets listeners tell this from a real cancel. The report also clears the
    // player's purchase, so a later approval is handled like an earlier purchase.
    ReportFailure(productId, EPurchaseFailureReason::Cancelled, startedByUser, true);
}

void CPurchasing::ReportFailure(const std::string& productId, EPurchaseFailureReason reason, bool startedByUser, bool deferred)
{
    // A cancel is neither logged as an error nor counted as a failure, but it still ends the
    // player's wait below.
    if (reason != EPurchaseFailureReason::Cancelled)
    {
        if (_analytics)
        {
            _analytics->PurchaseFailed(productId, reason, GetPurchaseHandler(productId).GetCurrentPurchaseMetaData(productId));
        }
        Platform::LogError("Purchase failed. ProductId: {0}, FailureReason: {1}", productId, Platform::EnumName(reason));
    }
    // Only the player's own purchase ends the buy button's wait; an earlier one failing again is tried at the next start.
    if (!startedByUser)
    {
        return;
    }
    // Cleared before the signal, so a listener may call PurchaseProduct again straight away.
    _userPurchase.reset();
    _purchaseIsRunning = false;
    _eventBus.Send(CPurchaseFailedSignal(productId, reason, deferred));
}

void CPurchasing::RestorePurchases()
{
    if (_restoringPurchases)
    {
        return;
    }
    // Raised before the store is asked, because purchases it reports meanwhile carry this flag in
    // their signals and in the logged purchase.
    _restoringPurchases = true;
    const bool started = _store.RestorePurchases(
        [this](bool result, std::string error)
        {
            _restoringPurchases = false;
            _eventBus.Send(CPurchasesRestoredSignal(result, std::move(error)));
        });
    // A restore that did not start has to lower the flag here, or later requests would stop at the
    // guard above. The signal still gives the caller an answer.
    if (!started)
    {
        _restoringPurchases = false;
        _eventBus.Send(CPurchasesRestoredSignal(false, "Restore is not available"));
    }
}

} // namespace Tessaro
