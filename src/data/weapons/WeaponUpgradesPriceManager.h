#pragma once

#include "data/weapons/WeaponUpgradesPriceManagerBase.h"

namespace ServerData
{

/// The shipped upgrade pricing: parts priced barrel, body, ammunition, stock, scope, magazine, and every
/// rarity at the same price.
class CWeaponUpgradesPriceManager final : public CWeaponUpgradesPriceManagerBase
{
public:
    std::vector<EWeaponPartType> OrderParts() const override;
    Platform::COrderedMap<EWeaponRarity, float> RarityMultipliers() const override;
};

} // namespace ServerData
