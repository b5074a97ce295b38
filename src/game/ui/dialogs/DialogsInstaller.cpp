/*
 * Binds the menu analytics and, where the container has none yet, the perks provider, each as a
 * single instance.
 */
#include "game/ui/dialogs/DialogsInstaller.h"

#include "platform/di/Container.h"
#include "engine/services/Analytics.h"
#include "game/player/perks/PerksProvider.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/ui/menus/MenuAnalytics.h"

namespace Morvik
{

void InstallDialogs(Platform::CContainer& container)
{
    container.Bind<CMenuAnalytics>().AsSingle();
    // A provider bound earlier is kept and not bound twice.
    if (!container.HasBinding(typeid(CPerksProvider)))
    {
        container.Bind<CPerksProvider>().AsSingle();
    }
}

} // namespace Morvik
