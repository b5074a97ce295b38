#include "game/ui/blacklist/BlacklistEventOfflinePanel.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "game/messages/account/EConnectionStatus.h"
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

void CBlacklistEventOfflinePanel::OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    // The change is announced before the status provider hears of it: the signal's own status is the new one.
    Cover(signal.Status < EConnectionStatus::Online);
}

void CBlacklistEventOfflinePanel::Refresh()
{
    Cover(!_connectionStatus->IsOnline());
}

void CBlacklistEventOfflinePanel::Cover(bool offline)
{
    _overlayGroup->SetAlpha(offline ? 1.0f : 0.0f);
    _overlayGroup->SetInteractable(offline);
}

bool CBlacklistEventOfflinePanel::IsCovering() const
{
    return _overlayGroup->Alpha() > 0;
}

} // namespace Morvik
