/*
 * Holds the player's purchase records and keeps them in step with stored and server data. Setup
 * replaces the list from the save, GetOrAddPurchase registers a purchase once, and Sync updates
 * records already held. Records are shared pointers, so callers and signal receivers see later
 * updates to the same object. Lookups scan the list in order and return the first match.
 */
#include "game/player/purchases/UserPurchases.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/values/store/BaseInAppPrices.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/SavedPurchasesData.h"

namespace Morvik
{

void CUserPurchases::Setup(const SPurchasesRecord* data)
{
    if (!data)
    {
        return;
    }
    // An absent list keeps the current purchases, yet the two daily claim states below are still
    // set up.
    if (data->Purchases)
    {
        // Pointers handed out earlier stay valid but no longer belong to this list.
        _purchases.clear();
        for (const SPurchaseRecord& record : *data->Purchases)
        {
            _purchases.push_back(std::make_shared<CPurchase>(record));
        }
    }
    _freePurchaseData.Setup(data->FreeOfferData);
    _adTrayPurchaseData.Setup(data->AdTrayOfferData);
}

std::shared_ptr<CPurchase> CUserPurchases::GetPurchaseOrDefault(const std::string& purchaseId) const
{
    for (const auto& purchase : _purchases)
    {
        if (purchase->PurchaseId() == purchaseId)
        {
            return purchase;
        }
    }
    return nullptr;
}

std::shared_ptr<CPurchase> CUserPurchases::TryGetPurchaseByToken(const std::string& token) const
{
    for (const auto& purchase : _purchases)
    {
        if (purchase->PurchaseToken() == token)
        {
            return purchase;
        }
    }
    return nullptr;
}

std::shared_ptr<CPurchase> CUserPurchases::GetOrAddPurchase(const std::string& offerId, const std::string& purchaseId,
                                                            const std::string& productId, const std::string& purchaseToken,
                                                            ServerData::EStoreId storeId)
{
    // The purchase id is tried before the token. A match is returned as it stands: the other
    // arguments are ignored and no signal is sent.
    if (auto purchase = GetPurchaseOrDefault(purchaseId))
    {
        return purchase;
    }
    if (auto purchase = TryGetPurchaseByToken(purchaseToken))
    {
        return purchase;
    }
    // Both lookups come before the record is built, so an exception from either leaves the list
    // unchanged and sends nothing.
    const auto offer = _offers.GetOffer(offerId);
    const ServerData::EInAppPrice price = _inAppPrices.GetPriceId(productId);
    auto purchase = std::make_shared<CPurchase>(price, offer->AnalyticsId(), offerId, purchaseId, purchaseToken, offer->Tags(), storeId);
    _purchases.push_back(purchase);
    // Sent after the insertion, so a handler that looks the purchase up by id will find it.
    _eventBus.Send(CPurchaseAddedSignal(purchase));
    return purchase;
}

SPurchaseRecord SPurchaseRecord::Of(const ServerData::IUserPurchaseData& dto)
{
    // The values are matched by position, so their order must follow the record's members. Absent
    // tags become an empty list.
    SPurchaseRecord record{dto.InAppPrice(),
                           dto.AnalyticsId(),
                           dto.PurchaseTimeInMs(),
                           dto.OfferId(),
                           dto.PurchaseId(),
                           dto.PurchaseToken(),
                           dto.Tags().value_or(std::vector<ServerData::EOfferTag>{}),
                           dto.StoreId()};
    // Only the saved form carries these four flags; for other sources the record keeps its own
    // defaults.
    if (const auto* saved = dynamic_cast<const CSavedPurchaseData*>(&dto))
    {
        record.Validated = saved->Validated();
        record.IsValid = saved->IsValid();
        record.Granted = saved->Granted();
        record.Claimed = saved->Claimed();
    }
    return record;
}

void CUserPurchases::Sync(const std::vector<SPurchaseRecord>* serverPurchases)
{
    if (!serverPurchases)
    {
        return;
    }
    for (const SPurchaseRecord& record : *serverPurchases)
    {
        auto purchase = GetPurchaseOrDefault(record.PurchaseId);
        if (!purchase)
        {
            // The server answers only purchases this device registered; an unknown one is not ours to invent.
            Platform::LogWarning("The server synced purchase {} that this device has no record of", record.PurchaseId);
            continue;
        }
        purchase->Sync(record);
        // Sent once per matched record and after its update, so handlers read the new state.
        _eventBus.Send(CPurchasesSyncSignal(purchase));
    }
}

} // namespace Morvik
