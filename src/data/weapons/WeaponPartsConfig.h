#pragma once

#include "data/weapons/WeaponPartConfig.h"

#include <vector>

namespace ServerData
{

/// The upgrade level of each part of a weapon; a part that is missing counts as level 1 (step 0).
using CWeaponPartLevels = Platform::COrderedMap<EWeaponPartType, int>;

/// The parts table of one tier, shared by every weapon of the tier; the rarity multipliers make the
/// difference between them. A weapon's stat is the sum over its parts.
class CWeaponPartsConfig final
{
public:
    int Count() const { return static_cast<int>(_parts.Size()); }
    const Platform::COrderedMap<EWeaponPartType, CWeaponPartConfig>& PartsMap() const { return _parts; }
    /// The part of a type; throws std::out_of_range when the tier has no such part.
    const CWeaponPartConfig& GetPart(EWeaponPartType type) const { return _parts.At(type); }
    CWeaponPartConfig& GetPart(EWeaponPartType type) { return _parts.At(type); }

    /// Throws std::invalid_argument for a part type the tier already has.
    void AddWeaponPart(EWeaponPartType type, int countUpgrades, float rareMultiplier, float headshotEventMultiplier,
                       float liveEventMultiplier, float epicMultiplier, float legendaryMultiplier);

    bool HasStatId(EWeaponStatId stat, EWeaponPartType type) const;
    std::vector<EWeaponPartType> GetAllPartTypes() const { return _parts.Keys(); }
    /// Throws std::out_of_range for a missing part.
    std::vector<EWeaponStatId> GetAllWeaponStats(EWeaponPartType type) const;

    int GetCountUpgrades() const;
    /// Throws std::out_of_range for a missing part.
    int GetCountUpgradesByType(EWeaponPartType type) const;
    /// How many parts carry the stat.
    int GetCountStateParts(EWeaponStatId stat) const;

    CWeaponStatValues GetPartStatsValues(EWeaponPartType type, int level, EWeaponRarity rarity) const;
    /// The unscaled range of the stat summed over all parts.
    CWeaponStatConfig GetStat(EWeaponStatId stat) const;

    /// The weapon's stat with its parts at the given levels (1 is the first level).
    float GetStatValue(EWeaponStatId stat, const CWeaponPartLevels& partLevels, EWeaponRarity rarity) const;
    /// The same, with the parts' upgrade steps taken from another table where it has the part.
    float GetStatValue(EWeaponStatId stat, const CWeaponPartLevels& partLevels, EWeaponRarity rarity,
                       const CWeaponPartsConfig& upgradeCounts) const;

    float GetMinStatValue(EWeaponStatId stat, EWeaponRarity rarity) const;
    float GetMaxStatValue(EWeaponStatId stat, EWeaponRarity rarity) const;

private:
    static int GetUpgradeCount(const CWeaponPartsConfig& upgradeCounts, EWeaponPartType type, int fallback);
    float SumOverParts(EWeaponStatId stat, EWeaponRarity rarity, bool fullyUpgraded) const;

    Platform::COrderedMap<EWeaponPartType, CWeaponPartConfig> _parts;
};

} // namespace ServerData
