/*
 * Shows the waiting screen on an ad's start signal and hides it on either outcome. Both result
 * subscriptions matter: without one of them, that outcome would leave the screen up.
 */
#include "services/ads/screen/UiAdProcessingOverlay.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IWaitingScreen.h"
#include "services/ads/AdSignals.h"

namespace Tessaro
{

void CUiAdProcessingOverlay::Initialize()
{
    _eventBus.Subscribe(this, &CUiAdProcessingOverlay::OnAdStarted);
    _eventBus.Subscribe(this, &CUiAdProcessingOverlay::OnAdSucceeded);
    _eventBus.Subscribe(this, &CUiAdProcessingOverlay::OnAdFailed);
}

void CUiAdProcessingOverlay::OnAdStarted(const CAdStartedSignal&)
{
    _waitingScreen.Show();
}

void CUiAdProcessingOverlay::OnAdSucceeded(const CAdSucceededSignal&)
{
    _waitingScreen.Hide();
}

void CUiAdProcessingOverlay::OnAdFailed(const CAdFailedSignal&)
{
    _waitingScreen.Hide();
}

} // namespace Tessaro
