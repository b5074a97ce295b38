#pragma once

#include "services/purchasing/PurchaseHandler.h"

#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{

class CRunningPurchaseHandler;

/// Purchases of the products bought for an offer: each keeps its running-purchase record, with the offer and purchase
/// id, from its start until the store's confirmation, so that a delivery after a restart still knows what it paid for.
class CLinkedPurchaseHandler final : public IPurchaseHandler
{
public:
    CLinkedPurchaseHandler(CRunningPurchaseHandler& runningPurchases, OrvaneEngine::IEventBus& eventBus)
        : _runningPurchases(runningPurchases), _eventBus(eventBus)
    {
    }

    /// Refused while the store still holds a reported purchase of the product: its record must stay until it is granted.
    bool InitiatePurchase(const SStoreProduct& product, const IPurchaseMetaData& metaData) override;
    std::optional<CPurchaseMetadata> GetCurrentPurchaseMetaData(const std::string& productId) override;
    void ConfirmPurchase(const std::string& productId) override;

    /// The store has reported the product's purchase (charged or waiting for approval): its record stays until confirmed.
    void MarkReported(const std::string& productId);
    /// The store gave the purchase up before it reported it: the record goes, with the reason in the crash log.
    void Abandon(const std::string& productId, std::string_view reason);

private:
    CRunningPurchaseHandler& _runningPurchases;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Tessaro
