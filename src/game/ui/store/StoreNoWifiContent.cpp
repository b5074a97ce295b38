/*
 * Wires the retry button of the no-connection panel to an action its owner hands in, then uses the
 * panel's own visibility afterwards to decide whether the player needs a tooltip.
 */
#include "game/ui/store/StoreNoWifiContent.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiTextBgResizer.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreNoWifiContent);

void CStoreNoWifiContent::Inject(OrvaneEngine::IEventBus& eventBus)
{
    _eventBus = &eventBus;
}

void CStoreNoWifiContent::Construct()
{
    _retryButton->SetAction([this] { Retry(); });
    if (_retryButtonResizer)
    {
        _retryButtonResizer->Resize();
    }
}

void CStoreNoWifiContent::Retry()
{
    // Without an action set, the press goes straight to the visibility test.
    if (_retryAction)
    {
        _retryAction();
    }
    // Tested after the action, which may have hidden the panel by then; a retry that did so shows
    // no tooltip.
    if (IsVisible())
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip(NoConnectionTooltip, true, {}));
    }
}

} // namespace Morvik
