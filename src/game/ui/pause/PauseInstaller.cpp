/*
 * Binds the mission-entry check that the pause menu receives through its Inject.
 */
#include "game/ui/pause/PauseInstaller.h"

#include "platform/di/Container.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/User.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"

namespace Morvik
{

void InstallPauseMenu(Platform::CContainer& container)
{
    // One shared instance, created up front by NonLazy rather than at the first request for it.
    container.Bind<CMissionEnterInternetChecker>().To<CMissionEnterInternetChecker>().AsSingle().NonLazy();
}

} // namespace Morvik
