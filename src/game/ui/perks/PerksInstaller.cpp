/*
 * Registers the perk UI's shared objects, each as a single instance; the card factory is bound on
 * every call, the two providers only when needed.
 */
#include "game/ui/perks/PerksInstaller.h"

#include "platform/di/Container.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/perks/PerksLevelsProvider.h"
#include "game/player/perks/PerksProvider.h"
#include "game/ui/perks/PerkCardFactory.h"

namespace Morvik
{

void InstallPerksUi(Platform::CContainer& container)
{
    container.Bind<CPerkCardFactory>().AsSingle();
    // A binding that the container already has is kept, so an earlier installer can supply its
    // own.
    if (!container.HasBinding(typeid(CPerksLevelsProvider)))
    {
        container.Bind<CPerksLevelsProvider>().AsSingle();
    }
    if (!container.HasBinding(typeid(CFirstPerkProvider)))
    {
        container.Bind<CFirstPerkProvider>().AsSingle();
    }
}

} // namespace Morvik
