/*
 * Ties the waiting screen to the purchase signals on the event bus: the initiated signal shows it,
 * and either the processed or the failed one hides it. Nothing reacts until Initialize has
 * subscribed the handlers.
 */
#include "game/ui/purchasing/UiPurchasingOverlay.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IWaitingScreen.h"
#include "services/purchasing/PurchasingSignals.h"

namespace Morvik
{

void CUiPurchasingOverlay::Initialize()
{
    _eventBus.Subscribe(this, &CUiPurchasingOverlay::OnPurchaseInitiated);
    _eventBus.Subscribe(this, &CUiPurchasingOverlay::OnPurchaseProcessed);
    _eventBus.Subscribe(this, &CUiPurchasingOverlay::OnPurchaseFailed);
    // Makes the screen start hidden, whatever its state before.
    _waitingScreen.Hide();
}

void CUiPurchasingOverlay::OnPurchaseInitiated(const Tessaro::CPurchaseInitiatedSignal&)
{
    _waitingScreen.Show();
}

void CUiPurchasingOverlay::OnPurchaseProcessed(const Tessaro::CPurchaseProcessedSignal&)
{
    _waitingScreen.Hide();
}

void CUiPurchasingOverlay::OnPurchaseFailed(const Tessaro::CPurchaseFailedSignal&)
{
    _waitingScreen.Hide();
}

} // namespace Morvik
