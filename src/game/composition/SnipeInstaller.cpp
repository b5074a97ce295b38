#include "game/composition/SnipeInstaller.h"

#include "platform/content/Template.h"
#include "platform/di/Container.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/actors/ActorsInstaller.h"
#include "game/gun/GunInstall.h"
#include "game/mission/MissionInstall.h"
#include "game/ui/missionresult/MissionResultInstall.h"
#include "game/world/WorldInstall.h"

namespace Morvik
{

REGISTER_COMPONENT(CSnipeInstaller);

void CSnipeInstaller::InstallBindings()
{
    CInstallerScene::InstallBindings();
    auto& container = Container();
    auto& scene = Scene();
    InstallMissionWorld(container, scene);
    InstallActorsWorld(container, scene);
    // What the mission makes while it plays is injected from this scene, below the base scene's own instantiator.
    container.Bind<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>().AsSingle();
    InstallGun(container, scene);
    InstallMissionResultLink(container);
    InstallMission(container, scene);
    InstallActors(container, scene);
}

} // namespace Morvik
