#include "game/tutorial/TutorialInstaller.h"

#include "game/tutorial/TutorialRectsProvider.h"
#include "game/tutorial/TutorialsManager.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallTutorials(Platform::CContainer& container)
{
    container.Bind<ITutorialRectsProvider, CTutorialRectsProvider>().To<CTutorialRectsProvider>().AsSingle();
    container.Bind<ITutorialManager, CTutorialsManager>().To<CTutorialsManager>().AsSingle().NonLazy();
}

} // namespace Morvik
