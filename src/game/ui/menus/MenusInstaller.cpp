/*
 * Fills a scene's container with the services behind its menus. Components that already live in
 * the scene are bound as existing instances, while the other services are left for the container
 * to build, one of each. Those marked NonLazy are made without waiting for someone to ask for
 * them.
 */
#include "game/ui/menus/MenusInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/ui/diorama/DioramaMenuTrigger.h"
#include "game/ui/goto/GoToManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuPresentationGate.h"
#include "game/ui/menus/DialogMenuHandler.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/backkey/MenuEscapeHandlerMainMenu.h"
#include "game/ui/menus/backkey/MenuEscapeHandlerSnipe.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"
#include "game/ui/topbar/PlayerTopBar.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

void InstallMenus(CContainer& container, CScene& scene)
{
    // One instance answers to three types, so code that asks for the engine's interface, the
    // dialog interface or the game's own class acts on the same manager.
    container.Bind<CMenuManager, OrvaneEngine::IMenuManager, IDialogMenuManager>().FromInstance(RequireInScene<CMenuManager>(scene));
    if (auto* topBar = FindInScene<CPlayerTopBar>(scene))
    {
        // In a scene without a top bar the type stays unbound, which menus allow for by taking the
        // bar as a pointer that may be null.
        container.Bind<CPlayerTopBar>().FromInstance(*topBar);
    }
    container.Bind<CGameModeHudManager>().To<CGameModeHudManager>().AsSingle().NonLazy();
    container.Bind<CDialogMenuHandler>().To<CDialogMenuHandler>().AsSingle().NonLazy();
    container.Bind<CMenuEscapeHandlerMainMenu>().To<CMenuEscapeHandlerMainMenu>().AsSingle().NonLazy();
    container.Bind<CMenuEscapeHandlerSnipe>().To<CMenuEscapeHandlerSnipe>().AsSingle().NonLazy();
    container.Bind<CGoToManager>().To<CGoToManager>().AsSingle().NonLazy();
    // Both types lead to the same gate, which, lacking NonLazy, waits until something asks for it.
    container.Bind<IPresentationGate, CMainMenuPresentationGate>().To<CMainMenuPresentationGate>().AsSingle();
}

} // namespace Morvik
