#include "game/tutorial/TutorialInstaller.h"

#include "game/tutorial/TutorialRectsProvider.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallTutorials(Platform::CContainer& container)
{
    container.Bind<ITutorialRectsProvider, CTutorialRectsProvider>().To<CTutorialRectsProvider>().AsSingle();
}

} // namespace Morvik
