#pragma once

#include "data/weapons/EWeaponId.h"

#include <memory>

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CUserPlayModes;
class CUserWeapons;
class IRemoteConfig;

/// A weapon's price as the armory shows it: the list price and the price to pay, with the discount between them.
struct SModifiedWeaponPriceInfo
{
    std::shared_ptr<ServerData::IValueEntity> FullPrice;
    std::shared_ptr<ServerData::IValueEntity> DiscountPrice;
    /// 0 to 1.
    float DiscountPercent = 0.0f;

    bool HasDiscount() const { return DiscountPercent > 0.0f; }
};

/// Prices hard-currency weapons under the price-scaling test: a raised list price and a real price that falls as
/// the player clears the chapter's boss missions.
class CWeaponsModifierPriceManager final
{
public:
    static constexpr float MaxSale = 0.5f;

    CWeaponsModifierPriceManager(IRemoteConfig& remoteConfig, CUserWeapons& weapons, CUserPlayModes& playModes,
                                 const ServerData::CWeaponsConfigBase& weaponsConfig)
        : _remoteConfig(remoteConfig), _weapons(weapons), _playModes(playModes), _weaponsConfig(weaponsConfig)
    {
    }

    SModifiedWeaponPriceInfo GetModifiedPrice(ServerData::EWeaponId id, bool skipOwnedTest) const;
    bool HasDiscount(ServerData::EWeaponId id) const { return GetModifiedPrice(id, false).HasDiscount(); }

private:
    IRemoteConfig& _remoteConfig;
    CUserWeapons& _weapons;
    CUserPlayModes& _playModes;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
};

} // namespace Morvik
