#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A perk: a timed boost the player switches on. Ids from 1000 up are shop perks, bought boosts of income.
enum class EPerkId : int
{
    None = 0,
    Silencer = 1,
    ThermalVision = 2,
    ParalyzingAmmo = 3,
    ExplosiveAmmo = 4,
    ForceAmmo = 5,
    ReloadSpeed = 6,
    MagazineSize = 7,
    BleedingAmmo = 8,
    PiercingAmmo = 9,
    FireAmmo = 10,
    ShopPerkCash = 1000,
    ShopPerkGold = 1001,
};
ENUM_NAMES(EPerkId, None, Silencer, ThermalVision, ParalyzingAmmo, ExplosiveAmmo, ForceAmmo, ReloadSpeed, MagazineSize, BleedingAmmo,
           PiercingAmmo, FireAmmo, ShopPerkCash, ShopPerkGold)

constexpr int ShopPerkRangeStart = 1000;

/// Shop perks are told apart by their id alone, so an id added later above the range start is one too.
constexpr bool IsShopPerk(EPerkId perkId)
{
    return static_cast<int>(perkId) >= ShopPerkRangeStart;
}

} // namespace ServerData
