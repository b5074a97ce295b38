/*
 * Turns the event's prize pool into what a given rank wins, and tells whether a weapon is among
 * the prizes or its marker is due. Consumables are split by the percentage the config gives a
 * rank, while a weapon goes whole to first place and only if it is not yet owned at its current
 * tier. The class stores no results: each answer is read anew from the event, the weapons and the
 * global variables.
 */
#include "game/player/events/HeadshotManiaPrizeManager.h"

#include "platform/core/Log.h"
#include "engine/math/Math.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

namespace Morvik
{

using namespace ServerData;

CHeadshotManiaPrizeManager::CHeadshotManiaPrizeManager(CUserFakeEvents& fakeEvents, const CWeaponsConfigBase& weaponsConfig,
                                                       CUserWeapons& weapons, CUserGlobalVariables& globalVariables)
    : _fakeEvents(fakeEvents), _weaponsConfig(weaponsConfig), _weapons(weapons), _globalVariables(globalVariables)
{
}

bool CHeadshotManiaPrizeManager::IsValid() const
{
    return _fakeEvents.HeadshotMania().Leaderboard().PlayerPosition() != nullptr;
}

int CHeadshotManiaPrizeManager::GetPlayerPosition() const
{
    // Needs a player row, so IsValid must hold before this or GetPlayerPrizePercent is called; on
    // an empty board the pointer is null.
    return _fakeEvents.HeadshotMania().Leaderboard().PlayerPosition()->Position();
}

float CHeadshotManiaPrizeManager::GetPlayerPrizePercent() const
{
    // The config speaks in percent and callers get a fraction, so 40 becomes 0.4.
    return _fakeEvents.HeadshotMania().Config().Leaderboard().GetPositionPercentage(GetPlayerPosition()) / 100.0f;
}

bool CHeadshotManiaPrizeManager::IsUnownedPrizeWeapon(const IValueEntity& prize) const
{
    // Weapons are held in the pool as tag entities, so other kinds are turned away before the
    // weapon table is asked.
    if (!dynamic_cast<const CTagValueEntity*>(&prize))
    {
        return false;
    }
    // A saved pool is read as it was written: a tag that names no rifle of the table wins nothing, and the screens that
    // show the prizes go on with the rest.
    const auto* weapon = _weaponsConfig.TryGetWeaponConfig(prize.Id());
    if (!weapon)
    {
        Platform::LogWarning("The headshot event's prize pool holds {}, which is no rifle", Platform::EnumName(prize.Id()));
        return false;
    }
    return !_weapons.IsOwnedAtCurrentTier(weapon->Id());
}

std::vector<std::shared_ptr<IValueEntity>> CHeadshotManiaPrizeManager::GetPrizeRewards(int position) const
{
    const CHeadshotManiaFakeEvent& event = _fakeEvents.HeadshotMania();
    const float percent = event.Config().Leaderboard().GetPositionPercentage(position);
    std::vector<std::shared_ptr<IValueEntity>> prizes;
    for (const auto& prize : event.PrizePoolRewards())
    {
        if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(prize.get()))
        {
            // A rank with 30 percent of a prize of 50 gets 15. With 1 percent of 20 the share is
            // 0.2, which rounds to 0, and the prize is left out rather than listed with a count of
            // 0.
            const int count = OrvaneEngine::CMath::RoundToInt(percent / 100.0f * static_cast<float>(consumable->Count()));
            if (count != 0)
            {
                // A new entity carries the share, since the one in the pool must keep the full
                // count for the other ranks.
                prizes.push_back(CConsumableValueEntity::CreateNew(consumable->Id(), count));
            }
        }
        else if (prize && position == 1 && IsUnownedPrizeWeapon(*prize))
        {
            // The weapon is passed on as the pool's own shared object. A null entry fails both
            // casts and tests above and is skipped.
            prizes.push_back(prize);
        }
    }
    return prizes;
}

bool CHeadshotManiaPrizeManager::CanGetWeaponReward() const
{
    for (const auto& prize : _fakeEvents.HeadshotMania().PrizePoolRewards())
    {
        // The player's rank plays no part here: one unowned weapon in the pool is enough.
        if (prize && IsUnownedPrizeWeapon(*prize))
        {
            return true;
        }
    }
    return false;
}

bool CHeadshotManiaPrizeManager::CanShowMarkerForClaimedWeaponReward() const
{
    // Once the reward has been seen, the owned weapons are not searched at all.
    if (_globalVariables.GetOrCreate(EGlobalVariable::SeenHeadshotEventWeaponReward).BoolValue())
    {
        return false;
    }
    for (const auto& weapon : _weapons.Owned())
    {
        // The rarity alone decides, so an owned weapon of this rarity counts whichever event it
        // came from.
        if (_weaponsConfig.GetWeaponConfig(weapon->Id()).Rarity() == EWeaponRarity::HeadshotEvent)
        {
            return true;
        }
    }
    return false;
}

void CHeadshotManiaPrizeManager::SetWeaponRewardSeenStatus()
{
    // Stored as a global variable, which turns the marker off for later events too, as nothing in
    // this class sets it back.
    _globalVariables.SetVariable(EGlobalVariable::SeenHeadshotEventWeaponReward, true);
}

} // namespace Morvik
