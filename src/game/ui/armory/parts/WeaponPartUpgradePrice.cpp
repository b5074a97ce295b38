#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationABTest.h"
#include "data/weapons/WeaponUpgradesPriceManagerBase.h"
#include "game/player/campaign/Campaign.h"
#include "game/shell/RemoteConfig.h"
#include "platform/core/Format.h"

#include <stdexcept>

namespace Morvik
{

std::shared_ptr<ServerData::CConsumableValueEntity> CWeaponPartUpgradePrice::Get(ServerData::EWeaponRarity rarity,
                                                                                 ServerData::EWeaponPartType part, int nextLevel, int tier,
                                                                                 EPercentageStart percentageStart) const
{
    const int variantId = _remoteConfig.GetValue(ERemoteConfigKey::EconomyScalingVariant).IntValue;
    if (!ServerData::CExponentialInflationABTest::EconomyScalingVariants().Find(variantId))
    {
        throw std::out_of_range(Platform::Format("AB Variant {0} not found in ExponentialInflationVariants", variantId));
    }
    const auto& variant = ServerData::CExponentialInflationABTest::GetVariant(variantId);
    const float baseCost = static_cast<float>(variant.BaseUpgradeCost());
    const float startCost = (variant.GetWeaponPriceInflation(tier) - 1.0f) * baseCost + baseCost;
    return _priceManager.GetUpgradePrice(rarity, part, startCost, nextLevel, CostModifier(percentageStart),
                                         variant.GetLevelIncrementMultiplier(tier));
}

float CWeaponPartUpgradePrice::CostModifier(EPercentageStart percentageStart) const
{
    const int won = _campaign.GetCumulativeCompletedMissions();
    const int minimum = _remoteConfig.GetValue(ERemoteConfigKey::UpgradeCostPercentageMinLevel).IntValue;
    const bool applies = percentageStart == EPercentageStart::AtMinimum ? won >= minimum : won > minimum;
    return applies ? _remoteConfig.GetValue(ERemoteConfigKey::UpgradeCostPercentage).FloatValue : 1.0f;
}

} // namespace Morvik
