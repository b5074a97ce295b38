/*
 * Binds the registry of named controls and the tutorial manager in the container, each as one
 * shared instance that answers to both its interface and its concrete class.
 */
#include "game/tutorial/TutorialInstaller.h"

#include "platform/di/Container.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "game/modes/GameModeManager.h"
#include "game/player/UserProvider.h"
#include "game/tutorial/TutorialsManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/tutorial/TutorialRectsProvider.h"

namespace Morvik
{

void InstallTutorials(Platform::CContainer& container)
{
    container.Bind<ITutorialRectsProvider, CTutorialRectsProvider>().To<CTutorialRectsProvider>().AsSingle();
}

void InstallTutorialsManager(Platform::CContainer& container)
{
    // NonLazy makes the manager even if nothing asks for it.
    container.Bind<ITutorialManager, CTutorialsManager>().To<CTutorialsManager>().AsSingle().NonLazy();
}

} // namespace Morvik
