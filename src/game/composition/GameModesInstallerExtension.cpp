#include "game/composition/GameModesInstallerExtension.h"

#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "platform/di/Container.h"

namespace Morvik
{

void CGameModesInstallerExtension::InstallGameModes(Platform::CContainer& container)
{
    container.Bind<IGameModeManager, CGameModeManager>().To<CGameModeManager>().AsSingle().NonLazy();
    container.Bind<CGameModeFactory>().To<CGameModeFactory>().AsSingle();
}

} // namespace Morvik
