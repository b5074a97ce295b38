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

    /// Takes the server's token and purchase time.
    void Sync(const SPurchaseRecord& serverRecord)
    {
        _record.PurchaseToken = serverRecord.PurchaseToken;
        _record.PurchaseTimeInMs = serverRecord.PurchaseTimeInMs;
    }

private:
    SPurchaseRecord _record;
};

} // namespace Morvik
