/*
 * Shows or hides an overlay by the connection state, read afresh at each menu opening and each
 * connection signal. The overlay's alpha is the only record of whether it covers, so there is no
 * separate flag to keep in step.
 */
#include "game/ui/blacklist/BlacklistEventOfflinePanel.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "game/messages/account/ServerSignals.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

REGISTER_COMPONENT(CBlacklistEventOfflinePanel);

void CBlacklistEventOfflinePanel::Inject(CConnectionStatusProvider& connectionStatus, OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatus = &connectionStatus;
    _eventBus = &eventBus;
}

void CBlacklistEventOfflinePanel::Initialize()
{
    _eventBus->Subscribe(this, &CBlacklistEventOfflinePanel::OnConnectionStatusChanged);
}

void CBlacklistEventOfflinePanel::OnConnectionStatusChanged(const CConnectionStatusChangedSignal&)
{
    // The signal's content is not used; the provider is asked for the present state.
    Refresh();
}

void CBlacklistEventOfflinePanel::Refresh()
{
    Cover(!_connectionStatus->IsOnline());
}

void CBlacklistEventOfflinePanel::Cover(bool offline)
{
    // Alpha and interactability change together, so a hidden overlay is not left interactable.
    _overlayGroup->SetAlpha(offline ? 1.0f : 0.0f);
    _overlayGroup->SetInteractable(offline);
}

bool CBlacklistEventOfflinePanel::IsCovering() const
{
    return _overlayGroup->Alpha() > 0;
}

} // namespace Morvik
