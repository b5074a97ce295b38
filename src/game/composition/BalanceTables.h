#pragma once

#include "data/campaign/PlayModesConfig.h"
#include "data/features/dailyrewards/DailyRewardsConfig.h"
#include "data/features/perks/PerksConfig.h"
#include "data/features/perks/ShopPerksConfig.h"
#include "data/values/entities/CurrencyEntities.h"
#include "data/values/entities/EntityConfigs.h"
#include "data/values/entities/ExpirableEntities.h"
#include "data/values/entities/TagEntities.h"
#include "data/values/store/InAppPrices.h"
#include "data/weapons/WeaponsConfig.h"

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The balance tables that the player model reads, one set for the whole run: the project's container binds them, and
/// so does any container that stands in for it.
struct SBalanceTables
{
    ServerData::CPlayModesConfig PlayModes;
    ServerData::CWeaponsConfig Weapons;
    ServerData::CEntityConfigs EntityConfigs;
    ServerData::CDailyRewardsConfig DailyRewards;
    ServerData::CPerksConfig Perks;
    ServerData::CShopPerksConfig ShopPerks;
    ServerData::CInAppPrices InAppPrices;
    // The entity tables register their entities with the configs as they are made.
    ServerData::CCurrencyEntities Currencies{EntityConfigs};
    ServerData::CTagEntities Tags{EntityConfigs};
    ServerData::CExpirableEntities Expirables{EntityConfigs};

    /// Binds every table under each contract the game asks for it by.
    void BindTo(Platform::CContainer& container);
};

} // namespace Morvik
