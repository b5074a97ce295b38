/*
 * Fills containers with the mission's services: the gameplay config, the base scene's services and
 * those of a gameplay scene. InstallMission goes by what the scene holds: a CGameTime brings the
 * play-mode services, a CMissionRootRecenter the mission services, both bring both, and a scene
 * with neither adds nothing. Objects that live in a scene are bound as instances, while the
 * container makes the rest. Services marked NonLazy are made without anyone resolving them, which
 * suits those that only listen for events.
 */
#include "game/mission/MissionInstall.h"

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "data/features/characters/CharactersConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/duel/DuelModeHandler.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/impacts/ImpactCollection.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/MissionEnemyHealthProvider.h"
#include "game/mission/MorvikStartupQueue.h"
#include "game/mission/ShootableStatsHolder.h"
#include "game/mission/SnipeTutorialStateProvider.h"
#include "game/mission/events/MissionEventHandler.h"
#include "game/mission/flow/MissionCleaner.h"
#include "game/mission/flow/MissionEndHandler.h"
#include "game/mission/flow/MissionStartHandler.h"
#include "game/mission/flow/MissionStarter.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/mission/rewards/UnclaimedMissionRewardHandler.h"
#include "game/mission/scene/MissionFarClipOverride.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/TargetsHandler.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/pools/IActorPools.h"
#include "game/pools/ItemTemplatePool.h"
#include "game/pools/SnipePooledCollectionsLoader.h"
#include "game/results/PlayerResultsDispatcher.h"
#include "game/vfx/VfxPool.h"
#include "game/world/WorldInstall.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/player/PlayerRotation.h"
#include "game/world/player/PlayerTarget.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

namespace Detail
{

static void InstallPlayModeScene(Platform::CContainer& container, CGameTime& gameTime)
{
    // The clock is an object of the scene, so the container hands out that very instance and does
    // not make a second one.
    container.Bind<CGameTime>().FromInstance(gameTime);
    container.Bind<CMissionTargetCollection>().AsSingle();
    container.Bind<CMissionEventHandler>().AsSingle();
    // A holder bound earlier is kept; a second one would separate those who set the stats from
    // those who read them.
    if (!container.HasBinding(typeid(CShootableStatsHolder)))
    {
        container.Bind<CShootableStatsHolder>().AsSingle();
    }
    container.Bind<CMissionStartHandler>().AsSingle().NonLazy();
    // The cleaner works from a signal it subscribes to in Initialize and nothing here resolves it,
    // so with a lazy binding the pools could stay filled.
    container.Bind<CMissionCleaner>().AsSingle().NonLazy();
    // The end rules ask whether a weapon can be bought after a boss; nothing else binds that helper yet.
    if (!container.HasBinding(typeid(CWeaponPropagationHelper)))
    {
        container.Bind<CWeaponPropagationHelper>().AsSingle();
    }
    container.Bind<CMissionEndHandler>().AsSingle().NonLazy();
    container.Bind<CTargetsHandler>().AsSingle().NonLazy();
    container.Bind<CSnipeTutorialStateProvider>().AsSingle().NonLazy();
}

static void InstallMissionScene(Platform::CContainer& container, Platform::CScene& scene, CMissionRootRecenter& root)
{
    container.Bind<CMissionRootRecenter>().FromInstance(root);
    // Unlike the root, which the caller has already found, the objects from here on are looked up
    // as required. A missing one throws midway, with the bindings made before it already in the
    // container.
    BindInstanceOnce(container, Platform::RequireInScene<CPlayerPoint>(scene));
    BindInstanceOnce(container, Platform::RequireInScene<CPathGraphData>(scene));
    container.Bind<CMissionObjectDisabler>().FromInstance(Platform::RequireInScene<CMissionObjectDisabler>(scene));
    container.Bind<CMissionFarClipOverride>().FromInstance(Platform::RequireInScene<CMissionFarClipOverride>(scene));
    // A factory is used because the third argument is the result of Tiers() on the weapons config,
    // not something resolved by its own type.
    container.Bind<CMissionEnemyHealthProvider>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                return std::make_unique<CMissionEnemyHealthProvider>(
                    c.Resolve<CChapterVariantProvider>(), c.Resolve<CNewGamePlusProvider>(),
                    c.Resolve<ServerData::CWeaponsConfigBase>().Tiers(), c.Resolve<CUser>());
            })
        .AsSingle();
    // The starter is built from the root, player point, path data, disabler, far clip and health
    // provider bound above. It has to exist before a CPreparePlayModeRequest is sent, since its
    // Initialize registers the handler.
    container.Bind<CMissionStarter>().AsSingle().NonLazy();
}

} // namespace Detail

void InstallGameplayConfig(Platform::CContainer& container, const std::filesystem::path& contentFolder)
{
    // The folder is captured by value because the factory can run after this call has returned,
    // when the caller's path may be gone. The settings are read when the config is made, not here.
    container.Bind<CGameplayConfig>()
        .FromFactory([contentFolder](Platform::CContainer&)
                     { return std::make_unique<CGameplayConfig>(CGameplayConfig::LoadShipped(contentFolder)); })
        .AsSingle();
}

void InstallMissionBase(Platform::CContainer& container)
{
    // The game loader's installer binds the converter too; one binding serves both.
    if (!container.HasBinding(typeid(CMissionBundleConverter), false))
    {
        container.Bind<CMissionBundleConverter>()
            .FromFactory(
                [](Platform::CContainer& c)
                {
                    return std::make_unique<CMissionBundleConverter>(c.Resolve<ServerData::CCharactersConfig>(),
                                                                     c.Resolve<CResourceConfigs>(),
                                                                     c.Resolve<ServerData::CMissionVariants>());
                })
            .AsSingle();
    }
    // Made at once because it only reacts to the game mode's loaded signal; created after the main
    // menu has loaded, it would miss that one.
    container.Bind<CMorvikStartupQueue>().AsSingle().NonLazy();
    container.Bind<CMissionRewardHandlerDispatcher>().AsSingle();
    container.Bind<CUnclaimedMissionRewardHandler>().AsSingle().NonLazy();
}

void InstallMission(Platform::CContainer& container, Platform::CScene& scene)
{
    // A null result means a different kind of scene here, not an error, so the two lookups are
    // independent and neither throws for an absent object.
    if (CGameTime* gameTime = Platform::FindInScene<CGameTime>(scene))
    {
        Detail::InstallPlayModeScene(container, *gameTime);
    }
    if (CMissionRootRecenter* root = Platform::FindInScene<CMissionRootRecenter>(scene))
    {
        Detail::InstallMissionScene(container, scene, *root);
    }
}

} // namespace Morvik
