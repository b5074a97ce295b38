/*
 * Wires the button so that a press sends the authored menu id and close flag over the injected
 * bus.
 */
#include "game/ui/menus/buttons/MenuOpenButton.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace Morvik
{

void CMenuOpenButton::Initialize()
{
    _button->SetAction([this] { OpenMenu(); });
}

void CMenuOpenButton::OpenMenu()
{
    _eventBus->Send(COpenMenuSignal(_openMenuId, _closeCurrent));
}

REGISTER_COMPONENT(CMenuOpenButton);

} // namespace Morvik
