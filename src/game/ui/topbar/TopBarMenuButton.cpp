#include "game/ui/topbar/TopBarMenuButton.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace Morvik
{

void CTopBarMenuButton::Initialize()
{
    // Opening a menu that is already open closes it (the open signal toggles), so a second press hides it again.
    _button->SetAction([this] { _eventBus->Send(COpenMenuSignal(_menuId)); });
}

REGISTER_COMPONENT(CTopBarMenuButton);

} // namespace Morvik
