#pragma once

#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"

#include <memory>

namespace ServerData
{
class CConsumableValueEntity;
class CWeaponUpgradesPriceManagerBase;
} // namespace ServerData

namespace Morvik
{

class CCampaign;
class IRemoteConfig;

/// What the next upgrade of a weapon's part costs in cash: the economy variant's start cost and level increment
/// for the weapon's tier, raised by the remote cost percentage once the player has won enough campaign missions.
/// The parts panel, the smart upgrade and the upgrade go-to's choice of the cheapest needed part all price through it,
/// with the weapon's display tier as it stands.
class CWeaponPartUpgradePrice final
{
public:
    /// Where the remote cost percentage begins: at the minimum count of won missions (a single upgrade) or only
    /// past it (the smart upgrade).
    enum class EPercentageStart : int
    {
        AtMinimum = 0,
        AfterMinimum = 1,
    };

    CWeaponPartUpgradePrice(const ServerData::CWeaponUpgradesPriceManagerBase& priceManager, const IRemoteConfig& remoteConfig,
                            const CCampaign& campaign)
        : _priceManager(priceManager), _remoteConfig(remoteConfig), _campaign(campaign)
    {
    }

    /// Throws std::out_of_range "AB Variant {0} not found in ExponentialInflationVariants" for an unknown variant.
    std::shared_ptr<ServerData::CConsumableValueEntity> Get(ServerData::EWeaponRarity rarity, ServerData::EWeaponPartType part,
                                                            int nextLevel, int tier, EPercentageStart percentageStart) const;
    float CostModifier(EPercentageStart percentageStart) const;

private:
    const ServerData::CWeaponUpgradesPriceManagerBase& _priceManager;
    const IRemoteConfig& _remoteConfig;
    const CCampaign& _campaign;
};

} // namespace Morvik
