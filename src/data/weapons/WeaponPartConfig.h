#pragma once

#include "platform/core/OrderedMap.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"
#include "data/weapons/WeaponStatConfig.h"

namespace ServerData
{

class CWeaponPartsConfig;

/// The stats of a part, as stat -> value, in the order the part lists them.
using CWeaponStatValues = Platform::COrderedMap<EWeaponStatId, float>;

/// One part of the weapons of a tier: its stats with their ranges, how many upgrade steps it has, and how
/// much rarer weapons multiply its stats.
class CWeaponPartConfig final
{
public:
    CWeaponPartConfig(EWeaponPartType type, int countUpgrades, float rareMultiplier, float headshotEventMultiplier,
                      float liveEventMultiplier, float epicMultiplier, float legendaryMultiplier);

    EWeaponPartType Type() const { return _type; }
    int CountUpgrades() const { return _countUpgrades; }
    const Platform::COrderedMap<EWeaponStatId, CWeaponStatConfig>& StatMap() const { return _stats; }

    /// The stat's range, or (0, 0) when the part does not carry it.
    CWeaponStatConfig GetStatOrDefault(EWeaponStatId stat) const;
    /// Throws std::invalid_argument for a stat the part already has.
    void AddStat(EWeaponStatId stat, float minValue, float maxValue);

    float GetValueMultiplierByCurrency(EWeaponRarity rarity) const;
    /// The maximum scaled by the multiplier: a magazine holds whole rounds and stability stops at 100.
    static float GetMaxValue(EWeaponStatId stat, float multiplier, float maxValue);

    /// Every stat of the part at an upgrade step, for a weapon of the rarity, within the tier's table.
    CWeaponStatValues GetStatsValues(const CWeaponPartsConfig& tier, int level, EWeaponRarity rarity) const;
    CWeaponStatValues GetStatsValues(const CWeaponPartsConfig& tier, int level, EWeaponRarity rarity, int countUpgrades) const;

private:
    EWeaponPartType _type;
    int _countUpgrades;
    float _rareMultiplier;
    float _headshotEventMultiplier;
    float _liveEventMultiplier;
    float _epicMultiplier;
    float _legendaryMultiplier;
    Platform::COrderedMap<EWeaponStatId, CWeaponStatConfig> _stats;
};

} // namespace ServerData
