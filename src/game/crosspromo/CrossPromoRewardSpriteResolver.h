#pragma once

#include <string>

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;

/// Picks the icon of a cross-promotion reward: the cross-promotion's own icon for it, else a currency's medium icon or
/// the icon of the weapon a tag entity stands for.
class CCrossPromoRewardSpriteResolver final
{
public:
    CCrossPromoRewardSpriteResolver(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig)
        : _resourceConfigs(resourceConfigs), _weaponsConfig(weaponsConfig)
    {
    }

    /// The icon's sprite name; empty without a reward or when a config is missing.
    std::string ResolveOrDefault(const ServerData::IValueEntity* reward) const;

private:
    const CResourceConfigs& _resourceConfigs;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
};

} // namespace Morvik
