/*
 * Sends the command to open the main menu tab whose number is authored on the component, each time
 * the button that Initialize has hooked up is pressed.
 */
#include "game/ui/buttons/MainMenuHudOpenTabButton.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/UiSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CMainMenuHudOpenTabButton);

void CMainMenuHudOpenTabButton::Initialize()
{
    _button->SetAction([this] { OnClick(); });
}

void CMainMenuHudOpenTabButton::OnClick()
{
    _eventBus->Send(COpenMainMenuTabCommandSignal(static_cast<EMainMenuHudTabId>(_tabId)));
}

} // namespace Morvik
