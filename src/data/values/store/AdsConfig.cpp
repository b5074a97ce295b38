/*
 * Creates the energy bonus on first use and hands out that same shared object afterwards.
 */
#include "data/values/store/AdsConfig.h"

namespace ServerData
{

const std::shared_ptr<CConsumableValueEntity>& CAdsConfig::BonusEnergyForAd()
{
    static const auto bonus = CConsumableValueEntity::Energy(1);
    return bonus;
}

} // namespace ServerData
