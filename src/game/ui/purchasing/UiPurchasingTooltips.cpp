#include "game/ui/purchasing/UiPurchasingTooltips.h"

#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "services/purchasing/PurchasingSignals.h"

#include <string>

namespace Morvik
{

void CUiPurchasingTooltips::Initialize()
{
    _eventBus.Subscribe(this, &CUiPurchasingTooltips::OnPurchaseFailed);
}

std::string_view CUiPurchasingTooltips::KeyFor(const Tessaro::CPurchaseFailedSignal& signal)
{
    // A deferral ends the wait like a cancel, but telling the player nothing is charged would be untrue: the
    // payment goes through once approved.
    if (signal.Deferred)
    {
        return DeferredKey;
    }
    // A cancel is the player's own choice: it is acknowledged, not reported as a fault.
    return signal.FailureReason == Tessaro::EPurchaseFailureReason::Cancelled ? CancelKey : FailedKey;
}

void CUiPurchasingTooltips::OnPurchaseFailed(const Tessaro::CPurchaseFailedSignal& signal)
{
    _tooltip.ShowTooltipLocalized(std::string(KeyFor(signal)), {});
}

} // namespace Morvik
