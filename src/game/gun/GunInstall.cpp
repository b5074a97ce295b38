/*
 * Fills the gameplay scene's container with what a shot needs, and the project's container with
 * the rifles' sound bank. InstallGun first decides whether the scene qualifies, then fetches the
 * three camera-side components, and only then starts to bind. The factories run later, when their
 * type is resolved, so the order of the bindings among themselves is free, but everything a
 * factory resolves has to be bound by then. The game clock, the user, the event bus and the remote
 * config are resolved here without being bound in these functions, so other installers must supply
 * them.
 */
#include "game/gun/GunInstall.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneQueries.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/campaign/gameplay/BulletTimeChanceByMissionConfig.h"
#include "game/bullets/BulletFactory.h"
#include "game/bullets/HitHandler.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeServices.h"
#include "game/bullettime/GameTimeClock.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/camera/SingleFrameCreator.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/duel/DuelModeHandler.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/enemyhealth/FreezeHandler.h"
#include "game/enemyhealth/GoreHeadshotValueProvider.h"
#include "game/gun/GunAudio.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/events/MissionEventHandler.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/results/ResultsInstall.h"
#include "game/shooting/ShootAlertHandler.h"
#include "game/vfx/PopUpDamageCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/player/PlayerRotation.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

void InstallGun(Platform::CContainer& container, Platform::CScene& scene)
{
    // Only the gameplay scene, the one with the mission clock, carries the gun's cameras.
    if (!Platform::FindInScene<CGameTime>(scene))
    {
        return;
    }
    // True only when all three are missing. With a camera controller but no post-processing, the
    // first test already fails the condition, and the RequireInScene calls below report the gap
    // instead.
    if (!Platform::FindInScene<CGameCameraController>(scene) && !Platform::FindInScene<CBulletTimeController>(scene) &&
        !Platform::FindInScene<CPostProcessingHandler>(scene))
    {
        Platform::LogWarning("The gameplay scene {} has no gameplay camera, kill camera or post-processing; the gun is not installed",
                             scene.Name());
        return;
    }
    // All three are fetched before the first Bind, so a scene that lacks one of them throws while
    // the container is still untouched by this function.
    auto& cameraController = Platform::RequireInScene<CGameCameraController>(scene);
    auto& bulletTime = Platform::RequireInScene<CBulletTimeController>(scene);
    auto& postProcessing = Platform::RequireInScene<CPostProcessingHandler>(scene);
    // Bound as the scene's own instances: the container hands out these components rather than
    // building new ones.
    container.Bind<CGameCameraController>().FromInstance(cameraController);
    container.Bind<CBulletTimeController>().FromInstance(bulletTime);
    container.Bind<CPostProcessingHandler>().FromInstance(postProcessing);

    // Code that needs the time asks for IGameClock and gets a wrapper round the scene's CGameTime,
    // the component the first check looked for.
    container.Bind<IGameClock>()
        .FromFactory([](Platform::CContainer& c) { return std::make_unique<CGameTimeClock>(c.Resolve<CGameTime>()); })
        .AsSingle();
    container.Bind<CEnemyHealth>().AsSingle();
    container.Bind<CPerkImpactVfxHandler>().AsSingle();
    container.Bind<CHitHandler>().AsSingle();
    container.Bind<CExplosionHandler>().AsSingle();
    // No factory in this function asks for this handler, so NonLazy has it built without waiting
    // for a request.
    container.Bind<CTimedExplosionHandler>().AsSingle().NonLazy();
    container.Bind<CHostageRescueBulletModifier>().AsSingle();
    // Bound under the base type, because that is the type the bullet time services below resolve.
    container.Bind<ServerData::CBulletTimeChanceByMissionConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CBulletTimeChanceByMissionConfig>(); })
        .AsSingle();
    container.Bind<IBulletTimeServices>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                // The point handler and the duel handler go through TryResolve, since a mission
                // may run without them; the other five are required.
                return std::make_unique<CBulletTimeServices>(c.Resolve<IGameModeManager>(), c.Resolve<IRemoteConfig>(), c.Resolve<CUser>(),
                                                             c.Resolve<ServerData::CBulletTimeChanceByMissionConfigBase>(),
                                                             c.Resolve<CShootAlertHandler>(), c.TryResolve<CPointHandler>(),
                                                             c.TryResolve<CDuelModeHandler>());
            })
        .AsSingle();
    container.Bind<IBulletTimeMissionState>()
        .FromFactory([](Platform::CContainer& c) { return std::make_unique<CBulletTimeMissionState>(c.Resolve<CMissionEventHandler>()); })
        .AsSingle();
    // CGunProvider is injected with this factory and has it create the rifle's bullet during
    // Setup, so the hit, blast and perk handlers bound above reach each shot through here.
    container.Bind<CBulletFactory>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                return std::make_unique<CBulletFactory>(
                    c.Resolve<OrvaneEngine::IEventBus>(), c.Resolve<OrvaneEngine::ICtsProvider>(), c.Resolve<CHitHandler>(),
                    c.Resolve<CVfxCollection>(), c.Resolve<CResourceConfigs>(), c.Resolve<CGameplayConfig>(),
                    c.Resolve<CExplosionHandler>(), c.Resolve<CBulletTimeController>(), c.Resolve<CPerkImpactVfxHandler>());
            })
        .AsSingle();
    // The lambda refers to the scene's controller itself, not to a local of this function, so it
    // may run after InstallGun has returned, as long as that component is alive.
    container.Bind<CSingleFrameCreator>()
        .FromFactory(
            [&cameraController](Platform::CContainer& c)
            {
                // BaseCamera() is read when the factory runs, not at install time. The renderer
                // and the quality settings are optional, so the creator is also built where there
                // is no rendering.
                return std::make_unique<CSingleFrameCreator>(c.Resolve<OrvaneEngine::IEventBus>(), c.TryResolve<Platform::CRenderer>(),
                                                             c.TryResolve<Platform::CGraphicsQuality>(), &cameraController.BaseCamera());
            })
        .AsSingle();
    // Building this at once also builds the still-frame creator and the game clock it takes, so
    // their own dependencies must be ready just as early.
    container.Bind<CFreezeHandler>()
        .FromFactory(
            [&cameraController, &bulletTime](Platform::CContainer& c)
            {
                return std::make_unique<CFreezeHandler>(cameraController, bulletTime, c.Resolve<CSingleFrameCreator>(),
                                                        c.Resolve<IGameClock>(), c.Resolve<OrvaneEngine::IEventBus>());
            })
        .AsSingle()
        .NonLazy();
    container.Bind<CGoreHeadshotValueProvider>()
        .FromFactory([](Platform::CContainer& c)
                     { return std::make_unique<CGoreHeadshotValueProvider>(c.Resolve<IRemoteConfig>(), c.Resolve<CUser>().FakeEvents()); })
        .AsSingle();
    // Reached only past both early returns, so the results are bound only in a scene that also got
    // the gun.
    InstallResults(container);
}

void InstallGunAudioBank(Platform::CContainer& container, const std::filesystem::path& contentFolder)
{
    // The folder is captured by value because the bank is loaded on first request, when the
    // caller's path may no longer exist.
    container.Bind<CGunAudioBank>()
        .FromFactory([contentFolder](Platform::CContainer&)
                     { return std::make_unique<CGunAudioBank>(CGunAudioBank::LoadShipped(contentFolder)); })
        .AsSingle();
}

} // namespace Morvik
