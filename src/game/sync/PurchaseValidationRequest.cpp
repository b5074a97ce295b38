/*
 * Registers one store purchase with the game server through a chain of coroutines. Both Setup
 * overloads store their arguments and start Register, which takes the offer and purchase id from
 * the metadata or, without any, from the player's subscription offer. RegisterCore then gets or
 * adds the purchase record, saves, uploads and waits on the event bus for a validated copy.
 * Outcomes go through Succeed or Fail, which share one flag, so the first answer wins. The
 * coroutines use members after they resume, so the request has to outlive the task it returns.
 */
#include "game/sync/PurchaseValidationRequest.h"

#include "platform/core/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "engine/events/EventBus.h"
#include "data/values/store/BaseInAppPrices.h"
#include "data/values/store/BaseSubscriptions.h"
#include "data/values/store/EStoreId.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/PurchaseRequests.h"
#include "game/player/IOffer.h"
#include "game/player/purchases/Purchase.h"
#include "game/sync/PurchaseValidator.h"

#include <utility>

namespace Morvik
{

using namespace Platform;
using Tessaro::EPurchaseFailureReason;

CTask<> CPurchaseValidationRequest::Setup(Tessaro::CPurchaseMetadata metaData, std::string productId, std::string purchaseToken,
                                          ServerData::EStoreId storeId, Tessaro::IPurchaseValidator::FSuccess success,
                                          Tessaro::IPurchaseValidator::FFailure failure)
{
    // Set before Register starts, because its presence alone selects the offer path; the other
    // overload leaves it empty and so gets the subscription lookup.
    _metaData = std::move(metaData);
    Keep(std::move(productId), std::move(purchaseToken), storeId, std::move(success), std::move(failure));
    return Register();
}

CTask<> CPurchaseValidationRequest::Setup(std::string productId, std::string purchaseToken, ServerData::EStoreId storeId,
                                          Tessaro::IPurchaseValidator::FSuccess success, Tessaro::IPurchaseValidator::FFailure failure)
{
    Keep(std::move(productId), std::move(purchaseToken), storeId, std::move(success), std::move(failure));
    return Register();
}

void CPurchaseValidationRequest::Keep(std::string productId, std::string purchaseToken, ServerData::EStoreId storeId,
                                      Tessaro::IPurchaseValidator::FSuccess success, Tessaro::IPurchaseValidator::FFailure failure)
{
    _productId = std::move(productId);
    _purchaseToken = std::move(purchaseToken);
    _storeId = storeId;
    _success = std::move(success);
    _failure = std::move(failure);
}

void CPurchaseValidationRequest::Succeed(bool alreadyGranted)
{
    // The flag goes up before the callback runs. If the success callback throws, Register's
    // handler still calls Fail, which finds the flag set and stays silent.
    if (!std::exchange(_callbackInvoked, true))
    {
        std::exchange(_success, nullptr)(alreadyGranted, _registered);
    }
}

void CPurchaseValidationRequest::Fail(EPurchaseFailureReason reason)
{
    if (!std::exchange(_callbackInvoked, true))
    {
        std::exchange(_failure, nullptr)(reason, _metaData);
    }
}

CTask<> CPurchaseValidationRequest::Register()
{
    try
    {
        if (_metaData)
        {
            // Awaited rather than returned as a task, so that errors and cancellation inside
            // RegisterCore reach the handlers below.
            co_await RegisterCore(_metaData->OfferId, _metaData->PurchaseId);
            co_return;
        }
        const auto subscription = _subscriptions.GetSubscription(_inAppPrices.GetPriceId(_productId)).first;
        const auto response = co_await _eventBus.ProcessTaskAsync<CGetSubscriptionOfferRequest, CGetSubscriptionOfferResponse>(
            CGetSubscriptionOfferRequest{subscription});
        if (!response || !response->SubscriptionOffer)
        {
            Fail(EPurchaseFailureReason::InternalError);
            co_return;
        }
        co_await RegisterCore(response->SubscriptionOffer->Guid(), Platform::NewRandomGuid());
    }
    catch (const CTaskCancelled&)
    {
        // Cut off (a reset of the game), not refused: the pipeline keeps the purchase for the next connection.
        Fail(EPurchaseFailureReason::Cancelled);
        // Rethrown so that whoever awaits the task sees the cancellation; the other errors below
        // end in Fail and the task completes normally.
        throw;
    }
    catch (const std::exception&)
    {
        LogCurrentException("Purchase registration");
        Fail(EPurchaseFailureReason::InternalError);
    }
}

CTask<> CPurchaseValidationRequest::RegisterCore(std::string offerId, std::string purchaseId)
{
    const auto response = co_await _eventBus.ProcessTaskAsync<CGetOrAddPurchaseRequest, CGetOrAddPurchaseResponse>(
        CGetOrAddPurchaseRequest{offerId, purchaseId, _purchaseToken, _productId, _storeId});
    if (!response || !response->Purchase)
    {
        Fail(EPurchaseFailureReason::InternalError);
        co_return;
    }
    const auto& purchase = response->Purchase;
    // Filled from the returned record, not from the arguments, and before either call of Succeed,
    // which hands it to the callback.
    _registered = Tessaro::CPurchaseMetadata(purchase->OfferId(), purchase->PurchaseId());
    if (purchase->Validated())
    {
        Succeed(purchase->Granted());
        co_return;
    }
    // A record kept from an earlier delivery left no trace in the uploads since: it goes in the next one again.
    if (!response->Added)
    {
        _eventBus.Send(CPurchaseAddedSignal(purchase));
    }
    _upload.Save();
    // The record may have been found by its token under another purchase id: the server's copy carries that one.
    const auto synced = co_await WaitForServerRecord(purchase->PurchaseId());
    if (synced)
    {
        Succeed(synced->Granted());
    }
    else
    {
        Fail(EPurchaseFailureReason::InternalError);
    }
}

CTask<std::shared_ptr<CPurchase>> CPurchaseValidationRequest::WaitForServerRecord(std::string purchaseId)
{
    // The outer pointer is a slot shared by the signal handler, the polling coroutine and this
    // function; the inner one stays null until a matching copy arrives.
    auto synced = std::make_shared<std::shared_ptr<CPurchase>>();
    const auto subscription = _eventBus.Subscribe<CPurchasesSyncSignal>(
        [synced, purchaseId](const CPurchasesSyncSignal& signal)
        {
            // A copy of another purchase, or one not yet validated, is passed over and the wait
            // goes on.
            if (signal.Purchase && signal.Purchase->PurchaseId() == purchaseId && signal.Purchase->Validated())
            {
                *synced = signal.Purchase;
            }
        });
    CScopeGuard unsubscribe([this, subscription] { _eventBus.Unsubscribe(subscription); });
    // The subscription is already in place here, so a signal sent during the upload is caught. A
    // refused upload returns at once instead of waiting out the 60 seconds.
    if (!_upload.Upload())
    {
        co_return nullptr;
    }
    try
    {
        // The slot is a parameter because parameters are copied into the coroutine's frame, while
        // captures would stay in the temporary lambda.
        co_await WithTimeout([](std::shared_ptr<std::shared_ptr<CPurchase>> held) -> CTask<>
                             { co_await Until([held] { return *held != nullptr; }); }(synced), ServerValidationTimeoutInSeconds, true);
    }
    catch (const CTimeoutError&)
    {
        // A timeout becomes null, which RegisterCore reports as InternalError; cancellation is not
        // caught here and travels up to Register.
        co_return nullptr;
    }
    co_return *synced;
}

} // namespace Morvik
