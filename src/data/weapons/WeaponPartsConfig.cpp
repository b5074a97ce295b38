/*
 * Holds the parts of one tier and adds up their contributions to a weapon's stats. The queries at
 * given levels and those for the minimum and maximum both go through the part's GetStatsValues,
 * handing it this table so that it can count the parts sharing a stat. Levels from outside start
 * at 1, while the steps passed to the part start at 0.
 */
#include "data/weapons/WeaponPartsConfig.h"

namespace ServerData
{

void CWeaponPartsConfig::AddWeaponPart(EWeaponPartType type, int countUpgrades, float rareMultiplier, float headshotEventMultiplier,
                                       float liveEventMultiplier, float epicMultiplier, float legendaryMultiplier)
{
    _parts.Add(type, CWeaponPartConfig(type, countUpgrades, rareMultiplier, headshotEventMultiplier, liveEventMultiplier, epicMultiplier,
                                       legendaryMultiplier));
}

bool CWeaponPartsConfig::HasStatId(EWeaponStatId stat, EWeaponPartType type) const
{
    // A missing part answers false here, unlike GetAllWeaponStats, which throws for it.
    const auto* part = _parts.Find(type);
    return part && part->StatMap().Contains(stat);
}

std::vector<EWeaponStatId> CWeaponPartsConfig::GetAllWeaponStats(EWeaponPartType type) const
{
    return _parts.At(type).StatMap().Keys();
}

int CWeaponPartsConfig::GetCountUpgrades() const
{
    int total = 0;
    for (const auto& [type, part] : _parts)
    {
        total += part.CountUpgrades();
    }
    return total;
}

int CWeaponPartsConfig::GetCountUpgradesByType(EWeaponPartType type) const
{
    return _parts.At(type).CountUpgrades();
}

// Part of the divisor in the part's step size, so adding a stat to a second part also changes the
// values of the first.
int CWeaponPartsConfig::GetCountStateParts(EWeaponStatId stat) const
{
    int count = 0;
    for (const auto& [type, part] : _parts)
    {
        if (part.StatMap().Contains(stat))
        {
            ++count;
        }
    }
    return count;
}

int CWeaponPartsConfig::GetUpgradeCount(const CWeaponPartsConfig& upgradeCounts, EWeaponPartType type, int fallback)
{
    const auto* part = upgradeCounts._parts.Find(type);
    return part ? part->CountUpgrades() : fallback;
}

CWeaponStatValues CWeaponPartsConfig::GetPartStatsValues(EWeaponPartType type, int level, EWeaponRarity rarity) const
{
    const auto& part = _parts.At(type);
    return part.GetStatsValues(*this, level, rarity, part.CountUpgrades());
}

// Parts without the stat return (0, 0) and so add nothing; a stat that no part carries gives (0,
// 0). No rarity multiplier, rounding or cap is applied.
CWeaponStatConfig CWeaponPartsConfig::GetStat(EWeaponStatId stat) const
{
    float minSum = 0.0f;
    float maxSum = 0.0f;
    for (const auto& [type, part] : _parts)
    {
        const auto range = part.GetStatOrDefault(stat);
        minSum += range.MinValue();
        maxSum += range.MaxValue();
    }
    return {minSum, maxSum};
}

float CWeaponPartsConfig::GetStatValue(EWeaponStatId stat, const CWeaponPartLevels& partLevels, EWeaponRarity rarity) const
{
    // With this table as its own source of upgrade counts, every part finds itself and the
    // fallback is not needed.
    return GetStatValue(stat, partLevels, rarity, *this);
}

float CWeaponPartsConfig::GetStatValue(EWeaponStatId stat, const CWeaponPartLevels& partLevels, EWeaponRarity rarity,
                                       const CWeaponPartsConfig& upgradeCounts) const
{
    float total = 0.0f;
    for (const auto& [type, part] : _parts)
    {
        const int* level = partLevels.Find(type);
        // Level 1 is step 0, so a part with 2 upgrades is complete at level 3. A higher level is
        // not held back and continues past the maximum.
        const int step = (level ? *level : 1) - 1;
        // The other table changes only the number of steps, not the range. For common damage 120
        // to 360, level 3 gives 360 with 2 steps but 216 with 5, since each step is then 48.
        const int steps = GetUpgradeCount(upgradeCounts, type, part.CountUpgrades());
        const auto values = part.GetStatsValues(*this, step, rarity, steps);
        if (const float* value = values.Find(stat))
        {
            total += *value;
        }
    }
    return total;
}

float CWeaponPartsConfig::GetMinStatValue(EWeaponStatId stat, EWeaponRarity rarity) const
{
    return SumOverParts(stat, rarity, false);
}

float CWeaponPartsConfig::GetMaxStatValue(EWeaponStatId stat, EWeaponRarity rarity) const
{
    return SumOverParts(stat, rarity, true);
}

// Gives the stat with all parts at step 0 or all at their last step, using each part's own upgrade
// count. A stat that no part carries gives 0.
float CWeaponPartsConfig::SumOverParts(EWeaponStatId stat, EWeaponRarity rarity, bool fullyUpgraded) const
{
    float total = 0.0f;
    for (const auto& [type, part] : _parts)
    {
        if (!part.StatMap().Contains(stat))
        {
            continue;
        }
        const int step = fullyUpgraded ? part.CountUpgrades() : 0;
        // The check above guarantees that At finds the stat, as GetStatsValues returns an entry
        // for each stat of the part.
        total += part.GetStatsValues(*this, step, rarity).At(stat);
    }
    return total;
}

} // namespace ServerData
