#include "game/shell/ConnectionStatusProvider.h"

#include "engine/events/EventBus.h"
#include "game/messages/ServerSignals.h"

namespace Morvik
{

CConnectionStatusProvider::CConnectionStatusProvider(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.Subscribe(this, &CConnectionStatusProvider::OnStatusChanged);
}

void CConnectionStatusProvider::OnStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    _status = signal.Status;
}

} // namespace Morvik
