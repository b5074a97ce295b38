#include "services/purchasing/LinkedPurchaseHandler.h"

#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "services/purchasing/PurchasingSignals.h"
#include "services/purchasing/RunningPurchaseHandler.h"
#include "services/purchasing/Store.h"

namespace Tessaro
{

bool CLinkedPurchaseHandler::InitiatePurchase(const SStoreProduct& product, const IPurchaseMetaData& metaData)
{
    // Offer products always travel with the game's metadata; anything else is a caller's fault and throws.
    const auto& offerMetaData = dynamic_cast<const CPurchaseMetadata&>(metaData);
    if (!_runningPurchases.Set({OrvaneEngine::CUnixTime::TimestampInSecs(), product.ProductId, offerMetaData}))
    {
        return false;
    }
    _eventBus.Send(CPurchaseInitiatedSignal(offerMetaData, product.ProductId));
    return true;
}

std::optional<CPurchaseMetadata> CLinkedPurchaseHandler::GetCurrentPurchaseMetaData(const std::string& productId)
{
    const auto running = _runningPurchases.Get(productId);
    return running ? std::optional(running->MetaData) : std::nullopt;
}

void CLinkedPurchaseHandler::ConfirmPurchase(const std::string& productId)
{
    _runningPurchases.Clear(productId, "Purchase confirmed");
}

void CLinkedPurchaseHandler::MarkReported(const std::string& productId)
{
    _runningPurchases.MarkReported(productId);
}

void CLinkedPurchaseHandler::Abandon(const std::string& productId, std::string_view reason)
{
    if (!_runningPurchases.IsReported(productId))
    {
        _runningPurchases.Clear(productId, reason);
    }
}

} // namespace Tessaro
