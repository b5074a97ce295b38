/*
 * Turns stored offer claims into requests for the unclaimed-purchase dialog. Initialize starts one
 * run and ties further runs to added claims. A run waits until the offers are set and the loading
 * screen has hidden, then forgets claims already granted and matches the others to an offer by its
 * guid. Nothing is granted here, and a claim stays pending after its dialog is requested.
 */
#include "game/player/offers/OrphanedOfferClaimHandler.h"

#include "engine/events/EventBus.h"
#include "engine/services/Crashlytics.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"

namespace Morvik
{

using namespace Platform;

void COrphanedOfferClaimHandler::Initialize()
{
    _eventBus.Subscribe(this, &COrphanedOfferClaimHandler::OnLoadingScreenHidden);
    _claims.ClaimAdded.Subscribe(*this, [this] { ProcessClaims().Forget(); });
    ProcessClaims().Forget();
}

void COrphanedOfferClaimHandler::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    _loadingScreenHidden = true;
}

CTask<> COrphanedOfferClaimHandler::ProcessClaims()
{
    // A second run would only wait for the same condition, so it ends at once and leaves its claim
    // to the run already waiting.
    if (_processingIsRunning)
    {
        co_return;
    }
    _processingIsRunning = true;
    CScopeGuard done([this] { _processingIsRunning = false; });
    co_await Until([this] { return _offers.OffersAreSet() && _loadingScreenHidden; });
    // The copy is made after the wait, so a claim added meanwhile is taken by this run.
    for (const auto& claim : _claims.GetPendingClaims())
    {
        if (_requested.contains(claim.PurchaseId))
        {
            continue;
        }
        if (const auto purchase = _purchases.GetPurchaseOrDefault(claim.PurchaseId); purchase && purchase->Claimed())
        {
            _crashlytics.Log("Pending offer claim was granted before. " + claim.ToString());
            _claims.Remove(claim.PurchaseId);
            continue;
        }
        std::shared_ptr<IOffer> offer;
        for (const auto& candidate : _offers.GetOffers())
        {
            if (candidate->Guid() == claim.OfferId)
            {
                offer = candidate;
                break;
            }
        }
        if (!offer)
        {
            _crashlytics.Log("Pending offer claim could not be resolved. " + claim.ToString());
            continue;
        }
        // Held in memory only, so a new handler after a restart asks again for a purchase whose
        // claim is still pending.
        _requested.insert(claim.PurchaseId);
        _crashlytics.Log("Requesting unclaimed purchase dialog. " + claim.ToString());
        _eventBus.Send(CUnclaimedPurchaseDialogSignal(claim.PurchaseId, offer));
    }
}

} // namespace Morvik
