#include "game/sync/PurchaseValidator.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DataFolder.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "data/values/store/BaseInAppPrices.h"
#include "data/values/store/BaseSubscriptions.h"
#include "data/values/store/EStoreId.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/PurchaseRequests.h"
#include "game/player/IOffer.h"
#include "game/player/purchases/Purchase.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/DataSyncController.h"

#include <cstdio>

namespace Morvik
{

using namespace Platform;
using Tessaro::EPurchaseFailureReason;

/// One purchase being registered; its callbacks run once, whatever happens after.
struct CPurchaseValidator::SRequest
{
    std::optional<Tessaro::CPurchaseMetadata> MetaData;
    std::string ProductId;
    std::string PurchaseToken;
    ServerData::EStoreId StoreId{};
    FSuccess Success;
    FFailure Failure;
    std::optional<Tessaro::CPurchaseMetadata> Registered;
    bool CallbackInvoked = false;

    void Succeed(bool alreadyGranted)
    {
        if (!std::exchange(CallbackInvoked, true))
        {
            Success(alreadyGranted, Registered);
        }
    }
    void Fail(EPurchaseFailureReason reason)
    {
        if (!std::exchange(CallbackInvoked, true))
        {
            Failure(reason, MetaData);
        }
    }
};

void CPurchaseUpload::Save()
{
    _saveHandler.TrySave();
}

bool CPurchaseUpload::Upload()
{
    return _dataSync.TrySyncDataWithServer();
}

bool CPurchaseUpload::SaveInProgress() const
{
    return _saveHandler.SaveInProgress();
}

bool CPurchaseUpload::SaveFailed() const
{
    return _saveHandler.WriteFailure() != Platform::EWriteFailure::None;
}

ServerData::EStoreId CPurchaseValidator::StoreId()
{
    using OrvaneEngine::CPlatform;
    if constexpr (CPlatform::IsEditor)
    {
        return ServerData::EStoreId::Editor;
    }
    return CPlatform::IsAndroidDevice ? ServerData::EStoreId::Android : ServerData::EStoreId::Apple;
}

void CPurchaseValidator::Validate(const std::string& purchaseToken, const std::optional<Tessaro::CPurchaseMetadata>& metaData,
                                  const Tessaro::SStoreProduct& product, FSuccess success, FFailure failure)
{
    auto request =
        std::make_shared<SRequest>(SRequest{metaData, product.ProductId, purchaseToken, StoreId(), std::move(success), std::move(failure)});
    Register(std::move(request)).Forget();
}

CTask<> CPurchaseValidator::Register(std::shared_ptr<SRequest> request)
{
    try
    {
        if (request->MetaData)
        {
            co_await RegisterCore(request, request->MetaData->OfferId, request->MetaData->PurchaseId);
            co_return;
        }
        const auto subscription = _subscriptions.GetSubscription(_inAppPrices.GetPriceId(request->ProductId)).first;
        const auto response = co_await _eventBus.ProcessTaskAsync<CGetSubscriptionOfferRequest, CGetSubscriptionOfferResponse>(
            CGetSubscriptionOfferRequest{subscription});
        if (!response || !response->SubscriptionOffer)
        {
            request->Fail(EPurchaseFailureReason::InternalError);
            co_return;
        }
        co_await RegisterCore(request, response->SubscriptionOffer->Guid(), Platform::NewRandomGuid());
    }
    catch (const CTaskCancelled&)
    {
        // Cut off (a reset of the game), not refused: the pipeline keeps the purchase for the next connection.
        request->Fail(EPurchaseFailureReason::Cancelled);
        throw;
    }
    catch (const std::exception&)
    {
        LogCurrentException("Purchase registration");
        request->Fail(EPurchaseFailureReason::InternalError);
    }
}

CTask<> CPurchaseValidator::RegisterCore(std::shared_ptr<SRequest> request, std::string offerId, std::string purchaseId)
{
    const auto response = co_await _eventBus.ProcessTaskAsync<CGetOrAddPurchaseRequest, CGetOrAddPurchaseResponse>(
        CGetOrAddPurchaseRequest{offerId, purchaseId, request->PurchaseToken, request->ProductId, request->StoreId});
    if (!response || !response->Purchase)
    {
        request->Fail(EPurchaseFailureReason::InternalError);
        co_return;
    }
    const auto& purchase = response->Purchase;
    request->Registered = Tessaro::CPurchaseMetadata(purchase->OfferId(), purchase->PurchaseId());
    if (purchase->Validated())
    {
        request->Succeed(purchase->Granted());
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
        request->Succeed(synced->Granted());
    }
    else
    {
        request->Fail(EPurchaseFailureReason::InternalError);
    }
}

CTask<std::shared_ptr<CPurchase>> CPurchaseValidator::WaitForServerRecord(std::string purchaseId)
{
    auto synced = std::make_shared<std::shared_ptr<CPurchase>>();
    const auto subscription = _eventBus.Subscribe<CPurchasesSyncSignal>(
        [synced, purchaseId](const CPurchasesSyncSignal& signal)
        {
            if (signal.Purchase && signal.Purchase->PurchaseId() == purchaseId && signal.Purchase->Validated())
            {
                *synced = signal.Purchase;
            }
        });
    CScopeGuard unsubscribe([this, subscription] { _eventBus.Unsubscribe(subscription); });
    if (!_upload.Upload())
    {
        co_return nullptr;
    }
    try
    {
        co_await WithTimeout([](std::shared_ptr<std::shared_ptr<CPurchase>> held) -> CTask<>
                             { co_await Until([held] { return *held != nullptr; }); }(synced), ServerValidationTimeoutInSeconds, true);
    }
    catch (const CTimeoutError&)
    {
        co_return nullptr;
    }
    co_return *synced;
}

} // namespace Morvik
