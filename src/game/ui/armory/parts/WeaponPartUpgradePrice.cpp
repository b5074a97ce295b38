/*
 * Prices one part upgrade by combining the economy variant's figures for the tier with a remote
 * percentage tied to campaign progress, then leaves the final sum to the price manager.
 */
#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "data/weapons/WeaponUpgradesPriceManagerBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/inflation/EconomyVariant.h"

namespace Morvik
{

std::shared_ptr<ServerData::CConsumableValueEntity> CWeaponPartUpgradePrice::Get(ServerData::EWeaponRarity rarity,
                                                                                 ServerData::EWeaponPartType part, int nextLevel, int tier,
                                                                                 EPercentageStart percentageStart) const
{
    const auto& variant = RemoteEconomyVariant(_remoteConfig);
    const float baseCost = static_cast<float>(variant.BaseUpgradeCost());
    // Works out to the inflation times the base cost: a base of 100 with an inflation of 1.2 gives
    // 0.2 * 100 + 100 = 120, and an inflation of 1 leaves the base as it is.
    const float startCost = (variant.GetWeaponPriceInflation(tier) - 1.0f) * baseCost + baseCost;
    return _priceManager.GetUpgradePrice(rarity, part, startCost, nextLevel, CostModifier(percentageStart),
                                         variant.GetLevelIncrementMultiplier(tier));
}

float CWeaponPartUpgradePrice::CostModifier(EPercentageStart percentageStart) const
{
    const int won = _campaign.GetCumulativeCompletedMissions();
    const int minimum = _remoteConfig.GetValue(ERemoteConfigKey::UpgradeCostPercentageMinLevel).IntValue;
    // The two modes differ at one count: with a minimum of 10, ten wins satisfy AtMinimum but not
    // AfterMinimum, and eleven satisfy both.
    const bool applies = percentageStart == EPercentageStart::AtMinimum ? won >= minimum : won > minimum;
    return applies ? _remoteConfig.GetValue(ERemoteConfigKey::UpgradeCostPercentage).FloatValue : 1.0f;
}

} // namespace Morvik
