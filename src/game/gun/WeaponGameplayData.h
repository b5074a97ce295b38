/*
 * Holds the weapon stats of one mission as plain public fields, filled once by the constructor
 * from the game mode, the weapons config and, for an ordinary mission, the user. The object shares
 * ownership of the mode, so the bonus sums can still be asked for after construction.
 */
#pragma once

#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"

#include <memory>

namespace ServerData
{
class CWeaponsConfig;
// Declared with its underlying type so that the enum can be passed by value here without its
// definition; the type has to match the one there.
enum class EBonusValueId : int;
} // namespace ServerData

namespace Morvik
{

class CGamePlayMode;
class CUser;

/// The numbers a mission uses for the player's weapon: its stats with the mission's bonuses applied.
class CWeaponGameplayData final
{
public:
    CWeaponGameplayData(const CUser& user, const ServerData::CWeaponsConfig& weaponsConfig,
                        std::shared_ptr<const CGamePlayMode> gamePlayMode);

    ServerData::EWeaponId WeaponId = ServerData::EWeaponId::None;
    float Damage = 0;
    float Range = 0;
    float Velocity = 0;
    // Lower is faster, which is why a reload bonus divides it.
    float ReloadTime = 0;
    float Stability = 0;
    int Magazine = 0;

    const std::shared_ptr<const CGamePlayMode>& GamePlayMode() const { return _gamePlayMode; }

    /// Sum of the mode's percent bonuses with that id, as a fraction.
    float GetPercentBonusValue(ServerData::EBonusValueId id) const;
    // Whole units, added after the percent bonus and so not scaled by it.
    int GetCountBonusValue(ServerData::EBonusValueId id) const;
    // The tier selects the parts config, and the rarity selects the bound within it.
    static float CalculateMaxValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier,
                                   ServerData::EWeaponStatId statId);
    static float CalculateMinValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier,
                                   ServerData::EWeaponStatId statId);

private:
    void SetMaxValues(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier);
    void SetActualStats(const CUser& user);
    void SetForceStatsValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier);

    std::shared_ptr<const CGamePlayMode> _gamePlayMode;
};

} // namespace Morvik
