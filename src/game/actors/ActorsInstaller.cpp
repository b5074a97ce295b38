/*
 * Decides which actor services a scene's container offers, judging by what the scene holds.
 * InstallActorsWorld binds the pools found in the scene, and InstallActors adds the agent and
 * vehicle services on top. Both stop early in a scene without a CGameTime, and several later
 * bindings depend on earlier ones through HasBinding, so the order of the calls matters.
 */
#include "game/actors/ActorsInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/actors/ActorPools.h"
#include "game/actors/AgentFactory.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/characters/CharacterModelPool.h"
#include "game/config/ResourceConfigs.h"
#include "game/impacts/ImpactCollection.h"
#include "game/mission/GameTime.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/mounts/ParachutePool.h"
#include "game/pools/SnipePooledCollectionsLoader.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/ragdolls/RagdollCollection.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/spawning/VehicleFactory.h"
#include "game/vehicles/spawning/VehiclePool.h"
#include "game/vfx/VfxPool.h"
#include "game/world/WorldInstall.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

namespace Detail
{

// Prefers a pool already placed in the scene. Otherwise it creates an object to carry one, so the
// caller gets a valid reference either way.
CCharacterModelPool& SceneCharacterModelPool(Platform::CScene& scene)
{
    if (auto* pool = Platform::FindInScene<CCharacterModelPool>(scene))
    {
        return *pool;
    }
    // The pool needs no authored data: its templates come from the character models' resource configs.
    return scene.CreateObject("CharacterModels").AddComponent<CCharacterModelPool>();
}

} // namespace Detail

void InstallActorsWorld(Platform::CContainer& container, Platform::CScene& scene)
{
    // These come before the early return, so a scene without the mission clock still gets its
    // pools. The checks below read the bindings made here.
    BindSceneInstance<CRagdollPool>(container, scene);
    BindSceneInstance<CParachutePool>(container, scene);
    BindSceneInstance<CVehiclePool>(container, scene);
    // As the world's services, these live once, in the play-mode scene, which holds the mission clock.
    if (!Platform::FindInScene<CGameTime>(scene))
    {
        return;
    }
    const auto has = [&container](const std::type_info& type) { return container.HasBinding(type); };
    // The collection is bound only where a ragdoll pool is. NonLazy has it created without waiting
    // for a first request.
    if (has(typeid(CRagdollPool)))
    {
        container.Bind<CRagdollCollection>().AsSingle().NonLazy();
    }
    // Not NonLazy: the character model pool and the vehicle collection it works with are bound
    // later, by InstallActors, so it should not be resolved before that has run.
    container.Bind<IActorPools>().To<CActorPools>().AsSingle();
    // The VFX and impact pools are not bound in this function, so whatever binds them has to run
    // earlier; otherwise the loader is left out.
    if (has(typeid(CVfxPool)) && has(typeid(CImpactPool)) && has(typeid(CRagdollPool)))
    {
        container.Bind<CSnipePooledCollectionsLoader>().AsSingle();
    }
}

void InstallActors(Platform::CContainer& container, Platform::CScene& scene)
{
    // Skips the binding when the container already has one, so the pool is neither bound twice nor
    // created needlessly.
    if (!container.HasBinding(typeid(CCharacterModelPool), false))
    {
        container.Bind<CCharacterModelPool>().FromInstance(Detail::SceneCharacterModelPool(scene));
    }
    container.Bind<CAgentBulletFactory>().To<CAgentBulletFactory>().AsSingle();
    // One factory instance answers for both types, so spawning through IAgentSpawner and through
    // the class shares the same state.
    container.Bind<CAgentFactory, IAgentSpawner>().To<CAgentFactory>().AsSingle();
    if (!Platform::FindInScene<CGameTime>(scene))
    {
        return;
    }
    // The vehicles need their pool in the scene; a world without it plays its missions without vehicles.
    if (container.HasBinding(typeid(CVehiclePool)))
    {
        container.Bind<CVehicleFactory, IVehicleFactory>().To<CVehicleFactory>().AsSingle();
    }
    // Bound even where no vehicle pool exists, so code that asks for the collection still gets one
    // in a mission without vehicles.
    container.Bind<CVehicleCollection, IVehicleCollection>().To<CVehicleCollection>().AsSingle().NonLazy();
}

} // namespace Morvik
