#include "game/input/KeyInputs.h"

#include "platform/content/Template.h"
#include "platform/input/InputSystem.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/messages/gameplay/InputSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CKeyInputs);

void CKeyInputs::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus, Platform::CInputSystem* inputSystem)
{
    _eventSystem = &eventSystem;
    _eventBus = &eventBus;
    // Escape on a desktop, the driver's back command and a phone's back key all arrive as the input's back press.
    if (inputSystem)
    {
        inputSystem->Back.Connect(*this, [this] { OnBackPressed(); });
    }
}

void CKeyInputs::Update()
{
    if (!std::exchange(_backPressed, false) || !_eventBus)
    {
        return;
    }
    if (_eventSystem->IsBackButtonBlocked())
    {
        _eventBus->Send(CBlockedEscapePressedSignal());
    }
    else
    {
        _eventBus->Send(CEscapePressedSignal());
    }
}

} // namespace Morvik
