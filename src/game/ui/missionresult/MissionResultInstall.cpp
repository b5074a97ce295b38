#include "game/ui/missionresult/MissionResultInstall.h"

#include "platform/di/Container.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/globals/MissionResultDynamicMultiplier.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/results/PlayerResultsDispatcher.h"
#include "game/ui/missionresult/MissionResultsSource.h"

namespace Morvik
{

void InstallMissionResult(Platform::CContainer& container)
{
    container.Bind<CMissionResultsSource>().AsSingle();
    // The multiplier strip of the success footers, shared by every result screen.
    container.Bind<ServerData::CMissionRewardMultiplierConfig>().AsSingle();
    // The growing ad offer of the success footer, on the player's global variables.
    if (container.HasBinding(typeid(CUserGlobalVariables), true))
    {
        container.Bind<CMissionResultDynamicMultiplier>().AsSingle();
    }
}

void InstallMissionResultLink(Platform::CContainer& container)
{
    // A gameplay scene without the gun has no results of its own to lend.
    if (container.HasBinding(typeid(CPlayerResultsDispatcher), false))
    {
        container.Bind<CMissionResultsSourceLink>().AsSingle().NonLazy();
    }
}

} // namespace Morvik
