#include "game/actors/ActorsInstaller.h"

#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/OrvaneInstantiator.h"
#include "game/actors/AgentFactory.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/characters/CharacterModelPool.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallActors(Platform::CContainer& container, CCharacterModelPool& characterModelPool)
{
    container.Bind<CCharacterModelPool>().FromInstance(characterModelPool);
    container.Bind<CAgentBulletFactory>().To<CAgentBulletFactory>().AsSingle();
    container.Bind<CAgentFactory>().To<CAgentFactory>().AsSingle();
}

} // namespace Morvik
