/*
 * Turns two ad signals from the event bus into localized tooltips, which works only after
 * Initialize has subscribed the handlers. The installer binds the class as a non-lazy single.
 */
#include "services/ads/screen/AdTooltips.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "services/ads/AdSignals.h"

namespace Tessaro
{

void CAdTooltips::Initialize()
{
    _eventBus.Subscribe(this, &CAdTooltips::OnAdNotReady);
    _eventBus.Subscribe(this, &CAdTooltips::OnAdFailed);
}

void CAdTooltips::OnAdNotReady(const CAdNotReadySignal& signal)
{
    // A missing interstitial is no news to the player.
    if (signal.Unit != EAdUnit::Interstitial)
    {
        _tooltip.ShowTooltipLocalized("Ads.NotReady", {});
    }
}

void CAdTooltips::OnAdFailed(const CAdFailedSignal& signal)
{
    // A Closed reason gets its own text; every other failure reason shares "Ads.Failed".
    _tooltip.ShowTooltipLocalized(signal.FailReason == EEditorFailReason::Closed ? "Ads.Closed" : "Ads.Failed", {});
}

void CAdTooltipsInstaller::InstallAdTooltips(Platform::CContainer& container)
{
    container.Bind<CAdTooltips>().To<CAdTooltips>().AsSingle().NonLazy();
}

} // namespace Tessaro
