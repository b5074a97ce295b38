/*
 * Registers one game-mode manager, made by the container without waiting for a request, and one
 * factory, made on first need.
 */
#include "game/composition/GameModesInstallerExtension.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/missions/MissionVariants.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

void CGameModesInstallerExtension::InstallGameModes(Platform::CContainer& container)
{
    // Both types lead to the same manager, so the current mode is held in one place whichever of
    // them a class asks for.
    container.Bind<IGameModeManager, CGameModeManager>().To<CGameModeManager>().AsSingle().NonLazy();
    container.Bind<CGameModeFactory>().To<CGameModeFactory>().AsSingle();
}

} // namespace Morvik
