#include "game/ui/menus/MenusInstaller.h"

#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/OrvaneInstantiator.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/shell/RemoteConfig.h"
#include "game/tutorial/ITutorialManager.h"
#include "game/ui/diorama/DioramaMenuTrigger.h"
#include "game/ui/goto/GoToManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuPresentationGate.h"
#include "game/ui/menus/DialogMenuHandler.h"
#include "game/ui/menus/MenuEscapeHandlerMainMenu.h"
#include "game/ui/menus/MenuEscapeHandlerSnipe.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

namespace Detail
{

template <class T>
T* FindInScene(CScene& scene)
{
    for (auto* root : scene.Roots())
    {
        if (auto* found = root->GetComponentInChildren<T>(true))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace Detail

void InstallMenus(CContainer& container, CScene& scene)
{
    auto* menuManager = Detail::FindInScene<CMenuManager>(scene);
    if (!menuManager)
    {
        throw std::logic_error("the scene " + scene.Name() + " has no game menu manager");
    }
    container.Bind<CMenuManager, OrvaneEngine::IMenuManager, IDialogMenuManager>().FromInstance(*menuManager);
    if (auto* topBar = Detail::FindInScene<CPlayerTopBar>(scene))
    {
        container.Bind<CPlayerTopBar>().FromInstance(*topBar);
    }
    container.Bind<CGameModeHudManager>().To<CGameModeHudManager>().AsSingle().NonLazy();
    container.Bind<CDialogMenuHandler>().To<CDialogMenuHandler>().AsSingle().NonLazy();
    container.Bind<CMenuEscapeHandlerMainMenu>().To<CMenuEscapeHandlerMainMenu>().AsSingle().NonLazy();
    container.Bind<CMenuEscapeHandlerSnipe>().To<CMenuEscapeHandlerSnipe>().AsSingle().NonLazy();
    container.Bind<CGoToManager>().To<CGoToManager>().AsSingle().NonLazy();
    container.Bind<IPresentationGate, CMainMenuPresentationGate>().To<CMainMenuPresentationGate>().AsSingle();
}

} // namespace Morvik
