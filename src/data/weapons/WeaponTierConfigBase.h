#pragma once

#include "data/weapons/WeaponTierBuilder.h"

#include <span>
#include <vector>

namespace ServerData
{

/// The parts tables of the campaign tiers; tiers outside the table's range use its nearest end.
class CWeaponTierConfigBase
{
public:
    static constexpr int MaxTier = 30;

    virtual ~CWeaponTierConfigBase() = default;

    int Count() const { return static_cast<int>(_tiers.Size()); }
    bool HasPartForTier(int tier) const { return _tiers.Contains(GetClampedTier(tier)); }
    /// The table of the clamped tier; throws std::out_of_range when that tier has none.
    const CWeaponPartsConfig& GetWeaponPartsConfig(int tier) const { return _tiers.At(GetClampedTier(tier)); }
    /// Whether the part of that type carries the stat, judged on tier 1.
    bool HasStatId(EWeaponStatId stat, EWeaponPartType type) const { return _tiers.At(1).HasStatId(stat, type); }

    const std::vector<EWeaponPartType>& GetAllPartTypes() const { return _partTypes; }
    int GetWeaponPartsCount() const { return static_cast<int>(_partTypes.size()); }

protected:
    void SetWeaponPartTypes(std::span<const EWeaponPartType> types);
    CWeaponTierBuilder GetBuilder() { return CWeaponTierBuilder(_tiers); }

private:
    static int GetClampedTier(int tier);

    Platform::COrderedMap<int, CWeaponPartsConfig> _tiers;
    std::vector<EWeaponPartType> _partTypes;
};

} // namespace ServerData
