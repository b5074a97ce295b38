/*
 * Looks for a HUD factory in the scene and binds that very instance to its interface; when none is
 * found, the container stays unchanged.
 */
#include "game/ui/hud/HudInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "game/ui/hud/GameModeHudFactory.h"

namespace Morvik
{

using namespace Platform;

void InstallHud(CContainer& container, CScene& scene)
{
    if (auto* factory = FindInScene<CGameModeHudFactory>(scene))
    {
        container.Bind<IGameModeHudFactory, CGameModeHudFactory>().FromInstance(*factory);
    }
}

} // namespace Morvik
