#pragma once

#include "platform/core/OrderedMap.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"

#include <memory>
#include <vector>

namespace ServerData
{

/// What a weapon-part upgrade costs in soft currency: a start cost grown by a per-step increment, where the
/// steps run through the levels and, inside a level, through the parts in pricing order.
class CWeaponUpgradesPriceManagerBase
{
public:
    virtual ~CWeaponUpgradesPriceManagerBase() = default;

    /// The order in which the parts of one level are priced.
    virtual std::vector<EWeaponPartType> OrderParts() const = 0;
    /// Price multipliers by rarity; an absent rarity counts as 1.
    virtual Platform::COrderedMap<EWeaponRarity, float> RarityMultipliers() const = 0;

    std::shared_ptr<CConsumableValueEntity> GetUpgradePrice(EWeaponRarity rarity, EWeaponPartType part, float startCost, int nextLevel,
                                                            float priceModifier, float levelIncrementMultiplier) const;
    /// The increment added once for every pricing step before (level, part).
    float GetLevelPartIncrement(EWeaponPartType part, int level, float increment) const;
};

} // namespace ServerData
