/*
 * Offers the members of one table set to a container, so that classes resolving different
 * contracts read the same balance data.
 */
#include "game/composition/BalanceTables.h"

#include "platform/di/Container.h"

namespace Morvik
{

void SBalanceTables::BindTo(Platform::CContainer& container)
{
    // Play modes and weapons are bound by base and by concrete type, both to the same member.
    // Daily rewards, perks, shop perks and prices are bound by base type only, so their concrete
    // types cannot be resolved through these bindings.
    container.Bind<ServerData::CPlayModesConfigBase>().FromInstance(PlayModes);
    container.Bind<ServerData::CPlayModesConfig>().FromInstance(PlayModes);
    container.Bind<ServerData::CWeaponsConfigBase>().FromInstance(Weapons);
    container.Bind<ServerData::CWeaponsConfig>().FromInstance(Weapons);
    container.Bind<ServerData::CEntityConfigs>().FromInstance(EntityConfigs);
    container.Bind<ServerData::CDailyRewardsConfigBase>().FromInstance(DailyRewards);
    container.Bind<ServerData::CPerksBaseConfig>().FromInstance(Perks);
    container.Bind<ServerData::CShopPerksBaseConfig>().FromInstance(ShopPerks);
    container.Bind<ServerData::CBaseInAppPrices>().FromInstance(InAppPrices);
    container.Bind<ServerData::CCurrencyEntities>().FromInstance(Currencies);
    container.Bind<ServerData::CTagEntities>().FromInstance(Tags);
    container.Bind<ServerData::CExpirableEntities>().FromInstance(Expirables);
}

} // namespace Morvik
