#pragma once

#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"

#include <optional>
#include <vector>

namespace ServerData
{
class CDailyRewardsConfigBase;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CNewGamePlusProvider;
class CUser;
class CUserOffers;
class CUserWeapons;
class IRemoteConfig;

/// One entry of the armory's weapon list before it is shown.
struct CWeaponArmoryData
{
    ServerData::EWeaponId Id = ServerData::EWeaponId::None;
    ServerData::EWeaponRarity Rarity = ServerData::EWeaponRarity::None;
    int Tier = 0;

    bool IsEventWeapon() const;
    bool operator==(const CWeaponArmoryData&) const = default;
};

/// Everything that decides which weapons the armory lists. The events' fields stay empty while no such event runs.
struct SArmoryWeaponsListSource
{
    const ServerData::CWeaponsConfigBase& WeaponsConfig;
    const CUserWeapons& Weapons;
    const CNewGamePlusProvider& NewGamePlus;
    const ServerData::CDailyRewardsConfigBase& DailyRewardsConfig;
    const CUserOffers& Offers;
    /// The display tier of the last unlocked campaign chapter.
    int LastUnlockedDisplayTier = 1;
    /// Weapons that daily rewards give are listed, unowned, only while the daily rewards are switched on.
    bool DailyRewardsEnabled = false;
    /// The running live event's first weapon reward not yet claimed.
    std::optional<ServerData::EWeaponId> LiveEventWeapon;
    /// The headshot event's reward weapons, whether it runs, and the one its prize pool holds now.
    std::vector<ServerData::EWeaponId> HeadshotEventRewardWeapons;
    bool IsHeadshotEventActive = false;
    std::optional<ServerData::EWeaponId> HeadshotEventPrizeWeapon;
    /// The cross-promotion's weapons, once the player has been shown the promotion.
    std::vector<ServerData::EWeaponId> CrossPromoWeapons;
};

/// The weapons the armory lists, ordered by tier and then by rarity: a fixed-tier weapon once per new-game-plus cycle
/// so far, a weapon that follows the campaign at each tier owned up to the last unlocked one and at that tier.
std::vector<CWeaponArmoryData> ListArmoryWeapons(const SArmoryWeaponsListSource& source);

/// The one answer to "does the armory list this rifle" for the player as they stand: the armory builds its cards from
/// it, and whatever points the player at a rifle (the map's marker, the go-to) asks it first, so that nothing leads
/// to a rifle the armory hides.
class CArmoryWeaponListing final
{
public:
    CArmoryWeaponListing(CUser& user, CNewGamePlusProvider& newGamePlus, const ServerData::CWeaponsConfigBase& weaponsConfig,
                         const ServerData::CDailyRewardsConfigBase& dailyRewardsConfig, IRemoteConfig& remoteConfig,
                         const CHeadshotManiaEventHandler& headshotEvent)
        : _user(user),
          _newGamePlus(newGamePlus),
          _weaponsConfig(weaponsConfig),
          _dailyRewardsConfig(dailyRewardsConfig),
          _remoteConfig(remoteConfig),
          _headshotEvent(headshotEvent)
    {
    }

    SArmoryWeaponsListSource Source() const;
    std::vector<CWeaponArmoryData> List() const { return ListArmoryWeapons(Source()); }
    /// Whether the armory shows the weapon at any tier.
    bool Lists(ServerData::EWeaponId weaponId) const;

private:
    /// The active live event's first weapon reward not yet claimed; none offline or without an event.
    std::optional<ServerData::EWeaponId> LiveEventWeapon() const;

    CUser& _user;
    CNewGamePlusProvider& _newGamePlus;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    const ServerData::CDailyRewardsConfigBase& _dailyRewardsConfig;
    IRemoteConfig& _remoteConfig;
    const CHeadshotManiaEventHandler& _headshotEvent;
};

} // namespace Morvik
