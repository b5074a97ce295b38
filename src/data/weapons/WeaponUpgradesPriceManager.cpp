/*
 * Supplies the part order and rarity multipliers for the base class's price formula: at level 1
 * Barrel adds no increment and Magazine five, so level 2 starts at six.
 */
#include "data/weapons/WeaponUpgradesPriceManager.h"

namespace ServerData
{

std::vector<EWeaponPartType> CWeaponUpgradesPriceManager::OrderParts() const
{
    using enum EWeaponPartType;
    return {Barrel, Body, Ammo, Stock, Scope, Magazine};
}

Platform::COrderedMap<EWeaponRarity, float> CWeaponUpgradesPriceManager::RarityMultipliers() const
{
    return {
        {EWeaponRarity::Rare, 1.0f},
        {EWeaponRarity::Epic, 1.0f},
        {EWeaponRarity::Legendary, 1.0f},
        {EWeaponRarity::HeadshotEvent, 1.0f},
    };
}

} // namespace ServerData
