#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "game/player/weapons/ArmoryWeaponListing.h"

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CUser;
class IRemoteConfig;

/// Names the hard-currency weapon of the chapter being played and says when the game should promote it.
class CWeaponPropagationHelper final
{
public:
    static constexpr int RequiredMissionsPlayedToShow = 5;

    void Inject(CUser& user, IRemoteConfig& remoteConfig, const ServerData::CWeaponsConfigBase& weaponsConfig,
                const ServerData::CDailyRewardsConfigBase& dailyRewards, const CArmoryWeaponListing& listing)
    {
        _user = &user;
        _remoteConfig = &remoteConfig;
        _weaponsConfig = &weaponsConfig;
        _dailyRewards = &dailyRewards;
        _listing = &listing;
    }

    /// The first weapon whose tier is the current chapter's number and whose price is hard currency, or null.
    const ServerData::CWeaponConfig* GetCurrentWeaponForChapter() const;
    /// Whether the game promotes that weapon (the map's marker, the go-to): never one the armory does not sell, which
    /// it does not list or names as a gift of the daily calendar in place of a price.
    bool CanBuyWeaponInChapter() const;

private:
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<const ServerData::CDailyRewardsConfigBase> _dailyRewards;
    Platform::CServiceRef<const CArmoryWeaponListing> _listing;
};

} // namespace Morvik
