/*
 * Wires the button to send its authored hint type over the event bus, which must be injected
 * before a press.
 */
#include "game/ui/menus/buttons/OpenExplanationMenuButton.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/messages/ui/MenuSignals.h"

namespace Morvik
{

void COpenExplanationMenuButton::Initialize()
{
    _button->SetAction([this] { _eventBus->Send(COpenExplanationMenuSignal(_hintType)); });
}

REGISTER_COMPONENT(COpenExplanationMenuButton);

} // namespace Morvik
