#include "engine/menus/WaitingScreenBase.h"

#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

void CWaitingScreenBase::Initialize()
{
    _eventBus->Subscribe<CShowWaitingScreenSignal>(*this, [this](const CShowWaitingScreenSignal&) { Show(); });
    _eventBus->Subscribe<CHideWaitingScreenSignal>(*this, [this](const CHideWaitingScreenSignal&) { Hide(); });
    HideInstantly();
}

} // namespace OrvaneEngine
