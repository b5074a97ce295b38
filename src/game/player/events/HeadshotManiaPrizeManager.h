#pragma once

#include <memory>
#include <vector>

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CUserFakeEvents;
class CUserGlobalVariables;
class CUserWeapons;

/// What the headshot event's positions win: a share of each prize in the pool, and the rifle for the first place.
class CHeadshotManiaPrizeManager final
{
public:
    CHeadshotManiaPrizeManager(CUserFakeEvents& fakeEvents, const ServerData::CWeaponsConfigBase& weaponsConfig, CUserWeapons& weapons,
                               CUserGlobalVariables& globalVariables);

    /// The leaderboard has the player's row; ask before reading the player's position or share.
    bool IsValid() const;
    int GetPlayerPosition() const;
    float GetPlayerPrizePercent() const;
    std::vector<std::shared_ptr<ServerData::IValueEntity>> GetPrizeRewards(int position) const;
    /// The pool holds a rifle the player does not have at the current tier; a tag the weapons table lacks is logged
    /// and counts as none.
    bool CanGetWeaponReward() const;
    /// The player has the event's rifle and has not yet seen the marker for it.
    bool CanShowMarkerForClaimedWeaponReward() const;
    void SetWeaponRewardSeenStatus();

private:
    bool IsUnownedPrizeWeapon(const ServerData::IValueEntity& prize) const;

    CUserFakeEvents& _fakeEvents;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    CUserWeapons& _weapons;
    CUserGlobalVariables& _globalVariables;
};

} // namespace Morvik
