#pragma once

#include "data/values/store/EStoreId.h"
#include "data/values/store/ESubscription.h"

#include <memory>
#include <string>

namespace Morvik
{

class CPurchase;
class IOffer;

/// The player's record of a store purchase: the one of the purchase id, else of the token, else a new one for the offer.
struct CGetOrAddPurchaseRequest
{
    std::string OfferId;
    std::string PurchaseId;
    std::string PurchaseToken;
    std::string ProductId;
    ServerData::EStoreId StoreId = ServerData::EStoreId::None;
};

struct CGetOrAddPurchaseResponse
{
    std::shared_ptr<CPurchase> Purchase;
    /// The record is new, and so already announced for the next upload.
    bool Added = false;
};

/// The player's offer sold for a subscription, once the offers are known.
struct CGetSubscriptionOfferRequest
{
    ServerData::ESubscription Subscription = ServerData::ESubscription::None;
};

struct CGetSubscriptionOfferResponse
{
    std::shared_ptr<IOffer> SubscriptionOffer;
};

} // namespace Morvik
