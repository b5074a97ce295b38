#include "game/actors/ActorsInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/actors/AgentFactory.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/characters/CharacterModelPool.h"
#include "game/config/ResourceConfigs.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/world/points/PointHandler.h"

namespace Morvik
{

namespace Detail
{
CCharacterModelPool& SceneCharacterModelPool(Platform::CScene& scene)
{
    for (Platform::CObject* root : scene.Roots())
    {
        if (auto* pool = root->GetComponentInChildren<CCharacterModelPool>(true))
        {
            return *pool;
        }
    }
    // The pool needs no authored data: its templates come from the character models' resource configs.
    return scene.CreateObject("CharacterModels").AddComponent<CCharacterModelPool>();
}
} // namespace Detail

void InstallActors(Platform::CContainer& container, Platform::CScene& scene)
{
    if (!container.HasBinding(typeid(CCharacterModelPool), false))
    {
        container.Bind<CCharacterModelPool>().FromInstance(Detail::SceneCharacterModelPool(scene));
    }
    container.Bind<CAgentBulletFactory>().To<CAgentBulletFactory>().AsSingle();
    container.Bind<CAgentFactory, IAgentSpawner>().To<CAgentFactory>().AsSingle();
}

} // namespace Morvik
