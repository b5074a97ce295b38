#pragma once

#include "data/values/offers/EOfferTag.h"
#include "data/values/store/EInAppPrice.h"
#include "data/values/store/EStoreId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData
{
class IUserPurchaseData;
}

namespace Morvik
{

/// The stored form of one purchase, and the server's record of it (only the id, token and time are read from that).
/// Only the save keeps the server's validation answer: the server's record carries none.
struct SPurchaseRecord
{
    ServerData::EInAppPrice InAppPrice{};
    std::string AnalyticsId;
    std::int64_t PurchaseTimeInMs = 0;
    std::string OfferId;
    std::string PurchaseId;
    std::string PurchaseToken;
    std::vector<ServerData::EOfferTag> Tags;
    ServerData::EStoreId StoreId = ServerData::EStoreId::None;
    /// The server has answered the purchase's validation.
    bool Validated = false;
    /// The server found the purchase valid.
    bool IsValid = false;
    /// Its contents reached the player and were saved: the store need only be told it is finished. Kept on this
    /// device alone.
    bool Granted = false;
    /// Its pending claim, left when the game lost the purchase after the store charged it, was claimed from the
    /// unclaimed-purchase dialog: the save that holds the claim's grant holds this mark, so a claim still listed at a
    /// later start is only forgotten. Kept on this device alone.
    bool Claimed = false;

    /// The same values as the server's record of a purchase.
    static SPurchaseRecord Of(const ServerData::IUserPurchaseData& dto);
};

/// One store purchase of the player, made when the store reports it and completed by the server's record.
class CPurchase final
{
public:
    explicit CPurchase(SPurchaseRecord record) : _record(std::move(record)) {}
    CPurchase(ServerData::EInAppPrice price, std::string analyticsId, std::string offerId, std::string purchaseId,
              std::string purchaseToken, std::vector<ServerData::EOfferTag> tags, ServerData::EStoreId storeId)
        : _record{price,  std::move(analyticsId), 0, std::move(offerId), std::move(purchaseId), std::move(purchaseToken), std::move(tags),
                  storeId}
    {
    }

    ServerData::EInAppPrice InAppPrice() const { return _record.InAppPrice; }
    const std::string& AnalyticsId() const { return _record.AnalyticsId; }
    std::int64_t PurchaseTimeInMs() const { return _record.PurchaseTimeInMs; }
    const std::string& OfferId() const { return _record.OfferId; }
    const std::string& PurchaseId() const { return _record.PurchaseId; }
    const std::string& PurchaseToken() const { return _record.PurchaseToken; }
    const std::vector<ServerData::EOfferTag>& Tags() const { return _record.Tags; }
    ServerData::EStoreId StoreId() const { return _record.StoreId; }
    /// The server has handled the purchase; until then the store's purchase stays pending.
    bool Validated() const { return _record.Validated; }
    bool IsValid() const { return _record.IsValid; }
    bool Granted() const { return _record.Granted; }
    /// The contents are granted; the save that follows keeps the mark.
    void MarkGranted() { _record.Granted = true; }
    bool Claimed() const { return _record.Claimed; }
    /// The pending claim is granted; the save that follows keeps the mark with the grant.
    void MarkClaimed() { _record.Claimed = true; }
    const SPurchaseRecord& Record() const { return _record; }

    /// Takes the server's token and purchase time. The server sends its copy back only for a purchase it has taken
    /// into the player's account, so the copy is its validation answer.
    void Sync(const SPurchaseRecord& serverRecord)
    {
        _record.PurchaseToken = serverRecord.PurchaseToken;
        _record.PurchaseTimeInMs = serverRecord.PurchaseTimeInMs;
        _record.Validated = true;
        _record.IsValid = true;
    }

private:
    SPurchaseRecord _record;
};

} // namespace Morvik
