/*
 * Describes one store purchase twice: as a read-only interface for the player model and as the
 * wire record that implements it. The record owns its strings and tags, takes them by value in its
 * constructor and moves them in. Its text and tag accessors hand out references into the record,
 * so a caller that outlives the record must copy what it needs.
 */
#pragma once

#include "data/net/WireFormat.h"
#include "data/records/offers/EOfferTag.h"
#include "data/values/store/EInAppPrice.h"
#include "data/values/store/EStoreId.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// One store purchase of the player; the store's transaction id identifies it.
class IUserPurchaseData
{
public:
    virtual ~IUserPurchaseData() = default;
    virtual EInAppPrice InAppPrice() const = 0;
    virtual const std::string& AnalyticsId() const = 0;
    virtual const std::string& PurchaseToken() const = 0;
    // Nullable, so a reader must handle a missing tag list as well as an empty one.
    virtual const CNullableArray<EOfferTag>& Tags() const = 0;
    // Needs 64 bits: a signed 32-bit count of milliseconds would overflow after about 24.8 days.
    virtual std::int64_t PurchaseTimeInMs() const = 0;
    /// The Guid of the offer bought.
    virtual const std::string& OfferId() const = 0;
    virtual const std::string& PurchaseId() const = 0;
    virtual EStoreId StoreId() const = 0;
};

class CPurchaseDto final : public IUserPurchaseData
{
public:
    CPurchaseDto() = default;
    // analyticsId and purchaseToken stand side by side with the same type, as do offerId and
    // purchaseId; swapping either pair compiles without a warning, so check the order at each
    // call.
    CPurchaseDto(EInAppPrice inAppPrice, std::string analyticsId, std::string purchaseToken, CNullableArray<EOfferTag> tags,
                 std::int64_t purchaseTimeInMs, std::string offerId, std::string purchaseId, EStoreId storeId)
        : _inAppPrice(inAppPrice),
          _analyticsId(std::move(analyticsId)),
          _purchaseToken(std::move(purchaseToken)),
          _tags(std::move(tags)),
          _purchaseTimeInMs(purchaseTimeInMs),
          _offerId(std::move(offerId)),
          _purchaseId(std::move(purchaseId)),
          _storeId(storeId)
    {
    }

    EInAppPrice InAppPrice() const override { return _inAppPrice; }
    const std::string& AnalyticsId() const override { return _analyticsId; }
    const std::string& PurchaseToken() const override { return _purchaseToken; }
    const CNullableArray<EOfferTag>& Tags() const override { return _tags; }
    std::int64_t PurchaseTimeInMs() const override { return _purchaseTimeInMs; }
    const std::string& OfferId() const override { return _offerId; }
    const std::string& PurchaseId() const override { return _purchaseId; }
    EStoreId StoreId() const override { return _storeId; }

private:
    // Enums and the time are zeroed here because the defaulted constructor would otherwise leave
    // them indeterminate; the strings start empty on their own.
    EInAppPrice _inAppPrice{};
    std::string _analyticsId;
    std::string _purchaseToken;
    CNullableArray<EOfferTag> _tags;
    std::int64_t _purchaseTimeInMs = 0;
    std::string _offerId;
    std::string _purchaseId;
    EStoreId _storeId{};

    WIRE_FIELDS_COMPILED_ONCE(CPurchaseDto, _inAppPrice, _analyticsId, _purchaseToken, _tags, _purchaseTimeInMs, _offerId, _purchaseId,
                              _storeId)
};

} // namespace ServerData
