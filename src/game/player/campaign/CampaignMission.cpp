/*
 * Answers the questions about a mission that depend on its configuration by forwarding each one to
 * the config the object refers to; progress plays no part in these results.
 */
#include "game/player/campaign/CampaignMission.h"

#include "data/campaign/MissionConfig.h"

namespace Morvik
{

using namespace ServerData;

EMissionType CCampaignMission::Type() const
{
    return _config.Type();
}

int CCampaignMission::GlobalIndex() const
{
    return _config.GlobalIndex();
}

int CCampaignMission::UseWeaponTier() const
{
    return _config.UseWeaponTier();
}

CMissionRequirementWeaponProvider::CPartCounts
CCampaignMission::GetRequiredWeaponUpgrades(const CWeaponTierConfigBase& tierConfig,
                                            const CWeaponUpgradesPriceManagerBase& priceManager) const
{
    // The config supplies only the requirement provider. The tier config and the prices come from
    // the caller on each call, so nothing here needs refreshing when they change.
    return _config.RequirementWeaponProvider().GetWeaponParts(tierConfig, priceManager);
}

CMissionRequirementWeaponProvider::CPartCounts
CCampaignMission::GetRequiredWeaponUpgradesSequence(const CWeaponTierConfigBase& tierConfig,
                                                    const CWeaponUpgradesPriceManagerBase& priceManager) const
{
    return _config.RequirementWeaponProvider().GetWeaponPartsSequence(tierConfig, priceManager);
}

} // namespace Morvik
