/*
 * Fills a gameplay scene's container in two stages. Components found in the scene are bound first,
 * as instances; then, only in the scene that holds the mission clock, the services are bound as
 * singles. The order matters, because the effect collections are bound according to which pools
 * the container holds by then.
 */
#include "game/world/WorldInstall.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/mapper/Mapper.h"
#include "engine/menus/IMenuManager.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/duel/DuelModeHandler.h"
#include "game/impacts/ImpactCollection.h"
#include "game/mission/GameTime.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/player/User.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/pools/ItemTemplatePool.h"
#include "game/shooting/LevelShootBounds.h"
#include "game/shooting/Raycaster.h"
#include "game/shooting/ShootAlertHandler.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/vfx/PopUpDamage.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/Layer.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/player/PlayerHealth.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/player/PlayerRotation.h"
#include "game/world/player/PlayerTarget.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"

namespace Morvik
{

void InstallPhysicsLayers()
{
    CLayer::Apply();
}

void InstallMissionWorld(Platform::CContainer& container, Platform::CScene& scene)
{
    // A component the scene lacks is skipped without an error and its class stays unbound here, so
    // whatever needs it has to cope or be left out, as the collections below are.
    BindSceneInstance<CPlayerRotation>(container, scene);
    BindSceneInstance<CVfxPool>(container, scene);
    BindSceneInstance<CImpactPool>(container, scene);
    BindSceneInstance<CPopUpDamagePool>(container, scene);
    BindSceneInstance<CItemTemplatePool>(container, scene);
    BindSceneInstance<CPathGraph>(container, scene);
    BindSceneInstance<CLevelShootBounds>(container, scene);
    BindSceneInstance<CPointsCollection>(container, scene);

    // The services live once, in the play-mode scene, which holds the mission clock.
    if (!Platform::FindInScene<CGameTime>(scene))
    {
        return;
    }
    // Keeps a duel handler that is already bound instead of adding a second binding for the class.
    if (!container.HasBinding(typeid(CDuelModeHandler)))
    {
        container.Bind<CDuelModeHandler>().AsSingle();
    }
    container.Bind<CRaycaster>().AsSingle();
    container.Bind<CShootAlertHandler>().AsSingle();
    container.Bind<CPointHandler>().AsSingle().NonLazy();
    container.Bind<CPlayerHealth>().AsSingle().NonLazy();
    container.Bind<CPlayerTarget>().AsSingle();
    // A collection stands on its pool: without the pool in the scene the mission plays without those effects.
    const auto has = [&container](const std::type_info& type) { return container.HasBinding(type); };
    // Asks the container, not the scene, so a pool bound by another feature counts too.
    if (has(typeid(CVfxPool)))
    {
        container.Bind<CVfxCollection>().AsSingle().NonLazy();
    }
    // Impacts need both pools: a scene with a CImpactPool but no CVfxPool gets neither this
    // collection nor the effect collection, while the damage pop-ups below depend on their own
    // pool alone.
    if (has(typeid(CImpactPool)) && has(typeid(CVfxPool)))
    {
        container.Bind<CImpactCollection>().AsSingle().NonLazy();
    }
    if (has(typeid(CPopUpDamagePool)))
    {
        container.Bind<CPopUpDamageCollection>().AsSingle();
    }
}

} // namespace Morvik
