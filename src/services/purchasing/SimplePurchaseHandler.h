#pragma once

#include "services/purchasing/PurchaseHandler.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{

class ISimpleProductsProvider;

/// Purchases of the products bought without an offer's metadata (the game's subscriptions): nothing is kept on the
/// device, since the registration finds the offer by the subscription the product sells.
class CSimplePurchaseHandler final : public IPurchaseHandler
{
public:
    CSimplePurchaseHandler(const ISimpleProductsProvider& simpleProducts, OrvaneEngine::IEventBus& eventBus)
        : _simpleProducts(simpleProducts), _eventBus(eventBus)
    {
    }

    bool IsSimplePurchase(const std::string& productId) const;

    bool InitiatePurchase(const SStoreProduct& product, const IPurchaseMetaData& metaData) override;
    std::optional<CPurchaseMetadata> GetCurrentPurchaseMetaData(const std::string&) override { return std::nullopt; }
    void ConfirmPurchase(const std::string&) override {}

private:
    const ISimpleProductsProvider& _simpleProducts;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Tessaro
