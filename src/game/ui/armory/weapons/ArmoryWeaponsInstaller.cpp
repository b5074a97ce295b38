/*
 * Binds the price manager to a factory that takes the remote config, the weapons table and the
 * user's weapons and play modes from the container.
 */
#include "game/ui/armory/weapons/ArmoryWeaponsInstaller.h"

#include "platform/di/Container.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"

namespace Morvik
{

void InstallArmoryWeapons(Platform::CContainer& container)
{
    // An existing binding stays in place, so a repeated call changes nothing.
    if (container.HasBinding(typeid(CWeaponsModifierPriceManager)))
    {
        return;
    }
    // The factory's own dependencies must be resolvable when it runs, not yet at this call.
    container.Bind<CWeaponsModifierPriceManager>().FromFactory(
        [](Platform::CContainer& from)
        {
            auto& user = from.Resolve<CUser>();
            return std::make_unique<CWeaponsModifierPriceManager>(from.Resolve<IRemoteConfig>(), user.Weapons(), user.PlayModes(),
                                                                  from.Resolve<ServerData::CWeaponsConfigBase>());
        });
}

} // namespace Morvik
