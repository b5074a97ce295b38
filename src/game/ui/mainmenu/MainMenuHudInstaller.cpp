/*
 * Fills the HUD's container after the base bindings: the CMainMenuHud from the installer's own
 * object, then the authored tray icon factory.
 */
#include "game/ui/mainmenu/MainMenuHudInstaller.h"

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/modes/GameModeManager.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

REGISTER_COMPONENT(CMainMenuHudInstaller);

void CMainMenuHudInstaller::InstallBindings()
{
    CBaseDiInstaller::InstallBindings();
    // The HUD component has to sit on the same object as this installer.
    Container().Bind<CMainMenuHud>().FromInstance(Object().RequireComponent<CMainMenuHud>());
    BindAndInjectNonComponent(_trayIconFactory);
}

} // namespace Morvik
