#include "game/player/purchases/FailedPurchaseRecoveryHandler.h"

#include "engine/events/EventBus.h"
#include "engine/services/Crashlytics.h"
#include "services/purchasing/PurchasingSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/purchases/PendingOfferClaims.h"

namespace Morvik
{

void CFailedPurchaseRecoveryHandler::Initialize()
{
    _eventBus.Subscribe(this, &CFailedPurchaseRecoveryHandler::OnFailedPurchaseResolved);
}

void CFailedPurchaseRecoveryHandler::OnFailedPurchaseResolved(const Tessaro::CFailedPurchaseResolvedSignal& signal)
{
    // A restored subscription is running already: there is nothing to claim.
    if (!signal.MetaData || (signal.Subscription && signal.RestoredPurchase))
    {
        _crashlytics.Log("Failed purchase resolved without metadata. ProductId: " + signal.ProductId);
        return;
    }
    _crashlytics.Log("Failed purchase resolved. Storing pending offer claim. OfferId: " + signal.MetaData->OfferId);
    _claims.Add({signal.MetaData->PurchaseId, signal.ProductId, signal.MetaData->OfferId});
    // The claim is on disk: the store may forget the purchase once its record's mark is saved too.
    _eventBus.Send(CPurchaseGrantedSignal(signal.ProductId, signal.MetaData->PurchaseId));
}

} // namespace Morvik
