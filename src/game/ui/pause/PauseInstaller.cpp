#include "game/ui/pause/PauseInstaller.h"

#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallPauseMenu(Platform::CContainer& container)
{
    container.Bind<CMissionEnterInternetChecker>().To<CMissionEnterInternetChecker>().AsSingle();
}

} // namespace Morvik
