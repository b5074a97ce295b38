#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A bonus that a weapon or perk brings into a mission (there is no value 6).
enum class EBonusValueId : int
{
    None = 0,
    MagazineSize = 1,
    WeaponDamage = 2,
    ReloadSpeed = 3,
    BonusCash = 4,
    WeaponForce = 5,
    Energy = 7,
    Gold = 8,
    ExplosiveAmmo = 9,
    ThermalVision = 10,
    Silencer = 11,
    ParalyzingAmmo = 12,
    BleedingAmmo = 13,
    PiercingAmmo = 14,
    FireAmmo = 15,
    ShopPerkCash = 16,
    ShopPerkGold = 17,
};

ENUM_NAMES(EBonusValueId, None, MagazineSize, WeaponDamage, ReloadSpeed, BonusCash, WeaponForce, Energy, Gold, ExplosiveAmmo, ThermalVision,
           Silencer, ParalyzingAmmo, BleedingAmmo, PiercingAmmo, FireAmmo, ShopPerkCash, ShopPerkGold)

/// A weapon or perk bonus; shared as std::shared_ptr like the value entities.
class IBonusValue
{
public:
    virtual ~IBonusValue() = default;
    virtual EBonusValueId Id() const = 0;
};

/// A bonus with a count, such as extra rounds.
class ICountBonusValue : public IBonusValue
{
public:
    virtual int Count() const = 0;
};

/// A bonus with a percentage, which may be given for free.
class IPercentBonusValue : public IBonusValue
{
public:
    virtual float Percent() const = 0;
    virtual bool IsFreeBonus() const = 0;
};

} // namespace ServerData
