#pragma once

#include "game/player/purchases/DailyOfferClaims.h"
#include "game/player/purchases/Purchase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Morvik
{

class CUserOffers;

/// The stored form of the purchases record.
struct SPurchasesRecord
{
    /// Absent keeps the current purchases.
    std::optional<std::vector<SPurchaseRecord>> Purchases;
    SDailyOfferClaimRecord FreeOfferData;
    SDailyOfferClaimRecord AdTrayOfferData;
};

/// Every store purchase of the player, and the daily claim state of the free offer and the ad-tray offer.
class CUserPurchases final
{
public:
    CUserPurchases(CFreePurchaseData& freePurchaseData, CAdTrayPurchaseData& adTrayPurchaseData,
                   const ServerData::CBaseInAppPrices& inAppPrices, CUserOffers& offers, OrvaneEngine::IEventBus& eventBus)
        : _freePurchaseData(freePurchaseData),
          _adTrayPurchaseData(adTrayPurchaseData),
          _inAppPrices(inAppPrices),
          _offers(offers),
          _eventBus(eventBus)
    {
    }

    void Setup(const SPurchasesRecord* data);
    const std::vector<std::shared_ptr<CPurchase>>& Purchases() const { return _purchases; }
    CFreePurchaseData& FreePurchaseData() { return _freePurchaseData; }
    const CFreePurchaseData& FreePurchaseData() const { return _freePurchaseData; }
    CAdTrayPurchaseData& AdTrayPurchaseData() { return _adTrayPurchaseData; }
    const CAdTrayPurchaseData& AdTrayPurchaseData() const { return _adTrayPurchaseData; }

    std::shared_ptr<CPurchase> GetPurchaseOrDefault(const std::string& purchaseId) const;
    std::shared_ptr<CPurchase> TryGetPurchaseByToken(const std::string& token) const;
    /// The record of the purchase id or token, else a new record for the offer; throws when the offer or the
    /// product is unknown, adding nothing.
    std::shared_ptr<CPurchase> GetOrAddPurchase(const std::string& offerId, const std::string& purchaseId, const std::string& productId,
                                                const std::string& purchaseToken, ServerData::EStoreId storeId);
    /// Completes the local records from the server's; a record this device does not have is skipped.
    void Sync(const std::vector<SPurchaseRecord>* serverPurchases);

private:
    CFreePurchaseData& _freePurchaseData;
    CAdTrayPurchaseData& _adTrayPurchaseData;
    const ServerData::CBaseInAppPrices& _inAppPrices;
    CUserOffers& _offers;
    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::shared_ptr<CPurchase>> _purchases;
};

} // namespace Morvik
