#include "data/weapons/WeaponUpgradesPriceManagerBase.h"

#include "engine/math/Math.h"

namespace ServerData
{

std::shared_ptr<CConsumableValueEntity> CWeaponUpgradesPriceManagerBase::GetUpgradePrice(EWeaponRarity rarity, EWeaponPartType part,
                                                                                         float startCost, int nextLevel,
                                                                                         float priceModifier,
                                                                                         float levelIncrementMultiplier) const
{
    const float increment = GetLevelPartIncrement(part, nextLevel, levelIncrementMultiplier);
    const auto multipliers = RarityMultipliers();
    const float* found = multipliers.Find(rarity);
    const float rarityMultiplier = found ? *found : 1.0f;
    // Each step in single precision, left to right; the rarity enters twice, as it always has.
    const float cost = ((increment * startCost) + startCost) * rarityMultiplier * priceModifier;
    const int rounded = OrvaneEngine::CMath::RoundToInt(cost);
    const int price = OrvaneEngine::CMath::RoundToInt(rarityMultiplier * static_cast<float>(rounded));
    return CConsumableValueEntity::SoftCurrency(price);
}

float CWeaponUpgradesPriceManagerBase::GetLevelPartIncrement(EWeaponPartType part, int level, float increment) const
{
    if (level < 1)
    {
        return 0.0f;
    }
    const auto order = OrderParts();
    // Added one step at a time, not multiplied: the float sum is what prices have always been.
    float sum = 0.0f;
    for (int current = 1; current <= level; ++current)
    {
        for (auto type : order)
        {
            if (current == level && type == part)
            {
                return sum;
            }
            sum += increment;
        }
    }
    return sum;
}

} // namespace ServerData
