/*
 * Works out the weapon numbers for one mission when the object is built. The constructor takes the
 * weapon id from the game mode, looks up its rarity, and picks one of three sources: the tier's
 * maximum stats, the player's equipped weapon, or a fixed set of the tier's bounds. The first two
 * mix in the mode's bonuses through the two bonus sums, which read the stored mode, so it has to
 * be set before any stats are filled.
 */
#include "game/gun/WeaponGameplayData.h"

#include "platform/math/Math.h"
#include "data/values/IBonusValue.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <cmath>

namespace Morvik
{

using ServerData::EBonusValueId;
using ServerData::EWeaponStatId;

CWeaponGameplayData::CWeaponGameplayData(const CUser& user, const ServerData::CWeaponsConfig& weaponsConfig,
                                         std::shared_ptr<const CGamePlayMode> gamePlayMode)
    : _gamePlayMode(std::move(gamePlayMode))
{
    WeaponId = _gamePlayMode->WeaponId();
    const ServerData::EWeaponRarity rarity = weaponsConfig.GetWeaponConfig(WeaponId).Rarity();
    // The weapon preview is tested first, so it wins if both preview flags are set. The user is
    // read only when neither is.
    if (_gamePlayMode->IsWeaponPreview())
    {
        SetMaxValues(weaponsConfig, rarity, _gamePlayMode->WeaponTier());
    }
    else if (!_gamePlayMode->IsForceWeaponPreview())
    {
        SetActualStats(user);
    }
    else
    {
        SetForceStatsValue(weaponsConfig, rarity, _gamePlayMode->WeaponTier());
    }
}

float CWeaponGameplayData::GetPercentBonusValue(EBonusValueId id) const
{
    // Bonuses with the same id add up rather than compound: 0.1 and 0.2 give 0.3, so the damage
    // factor is 1.3, not 1.32. With no match the sum is 0 and the stat stays as it was.
    float sum = 0;
    for (const auto& bonus : _gamePlayMode->GameplayBonuses())
    {
        if (auto* percent = dynamic_cast<const ServerData::IPercentBonusValue*>(bonus.get()); percent && percent->Id() == id)
        {
            sum += percent->Percent();
        }
    }
    return sum;
}

int CWeaponGameplayData::GetCountBonusValue(EBonusValueId id) const
{
    int sum = 0;
    for (const auto& bonus : _gamePlayMode->GameplayBonuses())
    {
        // MagazineSize is asked for both as a percent and as a count, so the id alone doesn't tell
        // the two apart; the cast keeps each sum to its own kind of bonus.
        if (auto* count = dynamic_cast<const ServerData::ICountBonusValue*>(bonus.get()); count && count->Id() == id)
        {
            sum += count->Count();
        }
    }
    return sum;
}

float CWeaponGameplayData::CalculateMaxValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier,
                                             EWeaponStatId statId)
{
    return weaponsConfig.Tiers().GetWeaponPartsConfig(tier).GetMaxStatValue(statId, rarity);
}

float CWeaponGameplayData::CalculateMinValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier,
                                             EWeaponStatId statId)
{
    return weaponsConfig.Tiers().GetWeaponPartsConfig(tier).GetMinStatValue(statId, rarity);
}

void CWeaponGameplayData::SetMaxValues(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier)
{
    auto max = [&](EWeaponStatId stat) { return CalculateMaxValue(weaponsConfig, rarity, tier, stat); };
    Damage = max(EWeaponStatId::Damage) * (1.0f + GetPercentBonusValue(EBonusValueId::WeaponDamage));
    Range = max(EWeaponStatId::Range);
    Velocity = max(EWeaponStatId::Velocity);
    // A reload bonus is a gain in speed, so it divides the time: 3 with a bonus of 0.5 becomes 2.
    ReloadTime = max(EWeaponStatId::Reload) / (1.0f + GetPercentBonusValue(EBonusValueId::ReloadSpeed));
    Stability = max(EWeaponStatId::Stability);
    const float magazine = max(EWeaponStatId::Magazine) * (1.0f + GetPercentBonusValue(EBonusValueId::MagazineSize));
    Magazine = Platform::CheckedCast<int>(magazine) + GetCountBonusValue(EBonusValueId::MagazineSize);
}

void CWeaponGameplayData::SetActualStats(const CUser& user)
{
    const auto& weapon = user.Weapons().EquippedWeapon();
    if (!weapon)
    {
        // There are no stats to fall back on here, so construction fails instead of leaving the
        // weapon with zeros.
        throw std::logic_error("a mission starts without an equipped weapon");
    }
    auto eff = [&](EWeaponStatId stat) { return weapon->GetWeaponStatEffectiveValue(stat); };
    Damage = eff(EWeaponStatId::Damage) * (1.0f + GetPercentBonusValue(EBonusValueId::WeaponDamage));
    Range = eff(EWeaponStatId::Range);
    Velocity = eff(EWeaponStatId::Velocity);
    ReloadTime = eff(EWeaponStatId::Reload) / (1.0f + GetPercentBonusValue(EBonusValueId::ReloadSpeed));
    Stability = eff(EWeaponStatId::Stability);
    // The fraction of the stat is dropped before the percent bonus, so it can't be scaled up: 10.6
    // with a bonus of 0.5 gives 10 * 1.5 = 15, and a count bonus of 2 then makes 17.
    const float magazine = std::floor(eff(EWeaponStatId::Magazine)) * (1.0f + GetPercentBonusValue(EBonusValueId::MagazineSize));
    Magazine = Platform::CheckedCast<int>(magazine) + GetCountBonusValue(EBonusValueId::MagazineSize);
}

void CWeaponGameplayData::SetForceStatsValue(const ServerData::CWeaponsConfig& weaponsConfig, ServerData::EWeaponRarity rarity, int tier)
{
    // Takes the tier's bounds as they are: the mode's bonuses don't enter into these values.
    auto min = [&](EWeaponStatId stat) { return CalculateMinValue(weaponsConfig, rarity, tier, stat); };
    auto max = [&](EWeaponStatId stat) { return CalculateMaxValue(weaponsConfig, rarity, tier, stat); };
    Damage = min(EWeaponStatId::Damage);
    Range = min(EWeaponStatId::Range);
    Velocity = min(EWeaponStatId::Velocity);
    ReloadTime = max(EWeaponStatId::Reload);
    Stability = min(EWeaponStatId::Stability);
    Magazine = Platform::CheckedCast<int>(max(EWeaponStatId::Magazine));
}

} // namespace Morvik
