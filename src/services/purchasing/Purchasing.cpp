#include "services/purchasing/Purchasing.h"

#include "engine/events/EventBus.h"

namespace Tessaro
{

void CLocalPurchasing::Initialize()
{
    _initialized = true;
    if (_eventBus)
    {
        _eventBus->Send(CPurchasingInitializedSignal());
    }
}

void CLocalPurchasing::PurchaseProduct(const std::string& productId, const CPurchaseMetadata&)
{
    // Nothing to wait for without a store: the purchase is over before this returns.
    if (_eventBus)
    {
        _eventBus->Send(CPurchaseCompletedSignal(productId));
    }
}

SProductMetadata CLocalPurchasing::GetProductMetadata(const std::string&) const
{
    return {"0.99", "USD"};
}

std::string CLocalPurchasing::GetIntroductoryPrice(const std::string&) const
{
    return "{}";
}

} // namespace Tessaro
