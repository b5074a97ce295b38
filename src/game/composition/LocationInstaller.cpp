/*
 * Prepares a location scene's container: the base bindings first, then world and actors, on the
 * same container and scene.
 */
#include "game/composition/LocationInstaller.h"

#include "platform/content/Template.h"
#include "game/actors/ActorsInstaller.h"
#include "game/world/WorldInstall.h"

namespace Morvik
{

REGISTER_COMPONENT(CLocationInstaller);

void CLocationInstaller::InstallBindings()
{
    CInstallerScene::InstallBindings();
    InstallMissionWorld(Container(), Scene());
    InstallActorsWorld(Container(), Scene());
}

} // namespace Morvik
