#pragma once

#include "data/weapons/WeaponPartsConfig.h"

#include <optional>

namespace ServerData
{

/// Fills a tier map one tier, part and stat at a time; every operation returns the builder so that a table
/// reads as one chain.
class CWeaponTierBuilder final
{
public:
    explicit CWeaponTierBuilder(Platform::COrderedMap<int, CWeaponPartsConfig>& tiers) : _tiers(&tiers) {}

    /// Starts an empty tier; throws std::invalid_argument for a tier already there.
    CWeaponTierBuilder& AddWeaponTier(int tier);
    /// Adds a part to the current tier.
    CWeaponTierBuilder& AddWeaponPart(EWeaponPartType type, int countUpgrades, float rareMultiplier, float headshotEventMultiplier,
                                      float liveEventMultiplier, float epicMultiplier, float legendaryMultiplier);
    /// Adds a stat to the current part; throws std::invalid_argument for a stat already there.
    CWeaponTierBuilder& AddStat(EWeaponStatId stat, float minValue, float maxValue);

private:
    CWeaponPartsConfig& CurrentTier();

    Platform::COrderedMap<int, CWeaponPartsConfig>* _tiers;
    // Keys, not pointers: the map's storage moves as it grows.
    std::optional<int> _tier;
    std::optional<EWeaponPartType> _partType;
};

} // namespace ServerData
