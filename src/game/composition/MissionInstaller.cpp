/*
 * Prepares a mission scene's container in the same order as a location's, with the mission
 * installed last, after the base, world and actor steps.
 */
#include "game/composition/MissionInstaller.h"

#include "platform/content/Template.h"
#include "game/actors/ActorsInstaller.h"
#include "game/mission/MissionInstall.h"
#include "game/world/WorldInstall.h"

namespace Morvik
{

REGISTER_COMPONENT(CMissionInstaller);

void CMissionInstaller::InstallBindings()
{
    CInstallerScene::InstallBindings();
    InstallMissionWorld(Container(), Scene());
    InstallActorsWorld(Container(), Scene());
    InstallMission(Container(), Scene());
}

} // namespace Morvik
