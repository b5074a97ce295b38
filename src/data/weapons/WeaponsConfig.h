#pragma once

#include "data/weapons/WeaponsConfigBase.h"

namespace ServerData
{

/// The shipped weapons table: per campaign tier a free common weapon, a rare one for hard currency in tiers 1
/// to 15 and a premium epic one for soft currency, then the event and offer weapons.
class CWeaponsConfig final : public CWeaponsConfigBase
{
public:
    /// A new player's weapon.
    static constexpr EWeaponId InitialWeaponId = EWeaponId::Kar98;

    CWeaponsConfig();

protected:
    Platform::COrderedMap<EWeaponId, int> WeaponNextTiersMap() const override;
};

} // namespace ServerData
