#include "game/ui/hud/HudInstaller.h"

#include "game/ui/hud/GameModeHudFactory.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace Morvik
{

using namespace Platform;

void InstallHud(CContainer& container, CScene& scene)
{
    for (auto* root : scene.Roots())
    {
        if (auto* factory = root->GetComponentInChildren<CGameModeHudFactory>(true))
        {
            container.Bind<IGameModeHudFactory, CGameModeHudFactory>().FromInstance(*factory);
            return;
        }
    }
}

} // namespace Morvik
