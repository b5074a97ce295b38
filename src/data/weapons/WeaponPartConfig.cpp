/*
 * Computes the stats of one weapon part at an upgrade step. The rarity picks a multiplier, the
 * multiplier scales both ends of each stat's range, and the step moves the value in a straight
 * line from the lower end. The tier's table is passed in because the size of a step also depends
 * on how many of its parts carry the stat.
 */
#include "data/weapons/WeaponPartConfig.h"

#include "data/weapons/WeaponPartsConfig.h"

#include <cmath>

namespace ServerData
{

CWeaponPartConfig::CWeaponPartConfig(EWeaponPartType type, int countUpgrades, float rareMultiplier, float headshotEventMultiplier,
                                     float liveEventMultiplier, float epicMultiplier, float legendaryMultiplier)
    : _type(type),
      _countUpgrades(countUpgrades),
      _rareMultiplier(rareMultiplier),
      _headshotEventMultiplier(headshotEventMultiplier),
      _liveEventMultiplier(liveEventMultiplier),
      _epicMultiplier(epicMultiplier),
      _legendaryMultiplier(legendaryMultiplier)
{
}

CWeaponStatConfig CWeaponPartConfig::GetStatOrDefault(EWeaponStatId stat) const
{
    const auto* found = _stats.Find(stat);
    return found ? *found : CWeaponStatConfig();
}

void CWeaponPartConfig::AddStat(EWeaponStatId stat, float minValue, float maxValue)
{
    _stats.Add(stat, CWeaponStatConfig(minValue, maxValue));
}

// Common and None fall to the default and leave the ranges unscaled, as does any rarity added
// later without a case here. CrossPromo weapons share the legendary multiplier.
float CWeaponPartConfig::GetValueMultiplierByCurrency(EWeaponRarity rarity) const
{
    switch (rarity)
    {
    case EWeaponRarity::Rare:
        return _rareMultiplier;
    case EWeaponRarity::Epic:
        return _epicMultiplier;
    case EWeaponRarity::Legendary:
    case EWeaponRarity::CrossPromo:
        return _legendaryMultiplier;
    case EWeaponRarity::HeadshotEvent:
        return _headshotEventMultiplier;
    case EWeaponRarity::LiveEvent:
        return _liveEventMultiplier;
    default:
        return 1.0f;
    }
}

float CWeaponPartConfig::GetMaxValue(EWeaponStatId stat, float multiplier, float maxValue)
{
    // Kept in single precision before rounding: 1.1f x 10 is 11 in float but just above 11 in double.
    const float scaled = multiplier * maxValue;
    // Only the upper end passes through here. With 1.25, a magazine maximum of 10 becomes 12.5 and
    // then 13; with 1.5, a stability maximum of 80 becomes 120 and is cut to 100.
    switch (stat)
    {
    case EWeaponStatId::Magazine:
        return std::ceil(scaled);
    case EWeaponStatId::Stability:
        return std::min(scaled, 100.0f);
    default:
        return scaled;
    }
}

CWeaponStatValues CWeaponPartConfig::GetStatsValues(const CWeaponPartsConfig& tier, int level, EWeaponRarity rarity) const
{
    return GetStatsValues(tier, level, rarity, _countUpgrades);
}

// The step count is a parameter so that a caller can spread the same range over another number of
// upgrades. It must not be zero, and the tier must contain a part with each of these stats,
// because both numbers form the divisor.
CWeaponStatValues CWeaponPartConfig::GetStatsValues(const CWeaponPartsConfig& tier, int level, EWeaponRarity rarity,
                                                    int countUpgrades) const
{
    const float multiplier = GetValueMultiplierByCurrency(rarity);
    CWeaponStatValues values;
    for (const auto& [stat, range] : _stats)
    {
        const float lo = multiplier * range.MinValue();
        const float hi = GetMaxValue(stat, multiplier, range.MaxValue());
        const int partsWithStat = tier.GetCountStateParts(stat);
        const float perStep = (hi - lo) / static_cast<float>(countUpgrades * partsWithStat);
        // For damage 120 to 360 with 2 steps on a single part, a step is 120, so level 1 gives
        // 240. Level counts from 0 here and is not clamped. Reload has hi below lo, which makes
        // the step negative and the value fall.
        const float value = lo + perStep * static_cast<float>(level);
        values.Insert(stat, value);
    }
    return values;
}

} // namespace ServerData
