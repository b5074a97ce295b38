#include "game/ui/mainmenu/MainMenuHud.h"
#include "platform/content/Template.h"

#include "engine/events/EventBus.h"
#include "game/messages/UiSignals.h"

namespace Morvik
{

void CMainMenuHud::SwitchTab(EMainMenuHudTabId tab)
{
    if (tab == _activeTab)
    {
        return;
    }
    EMainMenuHudTabId closed = _activeTab;
    _activeTab = tab;
    if (_eventBus)
    {
        _eventBus->Send(CMainMenuHudTabSwitchedSignal(tab, closed));
    }
}

REGISTER_COMPONENT(CMainMenuHud);

} // namespace Morvik
