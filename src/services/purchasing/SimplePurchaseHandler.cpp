#include "services/purchasing/SimplePurchaseHandler.h"

#include "engine/events/EventBus.h"
#include "services/purchasing/PurchaseValidator.h"
#include "services/purchasing/PurchasingSignals.h"
#include "services/purchasing/Store.h"

#include <algorithm>

namespace Tessaro
{

bool CSimplePurchaseHandler::IsSimplePurchase(const std::string& productId) const
{
    return std::ranges::find(_simpleProducts.SimpleProductIds(), productId) != _simpleProducts.SimpleProductIds().end();
}

bool CSimplePurchaseHandler::InitiatePurchase(const SStoreProduct& product, const IPurchaseMetaData&)
{
    // The buy button's metadata is not the purchase's: the registration chooses the offer and purchase id.
    _eventBus.Send(CPurchaseInitiatedSignal(std::nullopt, product.ProductId));
    return true;
}

} // namespace Tessaro
