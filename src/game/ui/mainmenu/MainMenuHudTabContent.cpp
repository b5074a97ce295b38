/*
 * Registers the main menu's plain tab page as a component type.
 */
#include "game/ui/mainmenu/MainMenuHudTabContent.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CMainMenuHudTabContent);

} // namespace Morvik
