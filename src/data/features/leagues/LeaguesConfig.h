#pragma once

#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"

namespace ServerData
{

/// The shipped leagues, from Bronze to Godlike, and how their generated opponents are equipped.
class CLeaguesConfig final : public CLeaguesConfigBase
{
public:
    /// Opponents of the next league generated for its preview.
    static constexpr int CountPreviewNextLeaguePlayer = 3;

    CLeaguesConfig();

    /// Weights of the weapon rarity drawn for a generated opponent, summed in this order.
    static const Platform::COrderedMap<EWeaponRarity, float>& GenerationPercentWeaponRarityMap();
    /// Weights of single weapons within the drawn rarity; a weapon without an entry takes a base share.
    static const Platform::COrderedMap<EWeaponId, float>& GenerationPercentWeaponIdMap();
    /// A generated opponent's headshots, in percent of its kills.
    static SRangeInt GenerationRangeHeadshotCountPercent() { return SRangeInt(10, 60); }
};

} // namespace ServerData
