#pragma once

#include "data/features/perks/PerkId.h"

namespace Morvik
{

class CResourceConfigs;
struct CPerkCardData;

/// The perk cards' catalogue: how each perk's card looks, for the perks tab, the reminder pop-up, the store's shop
/// perks, the town's reward panel and the side-job boosts alike.
class CPerkCardFactory final
{
public:
    explicit CPerkCardFactory(const CResourceConfigs& resourceConfigs) : _resourceConfigs(resourceConfigs) {}

    /// Throws std::out_of_range ("PerkCardData for X not found") for a perk the catalogue lacks.
    const CPerkCardData& GetPerkCardData(ServerData::EPerkId perkId) const;
    /// The same look, or nothing, for a screen that would rather log and go on than fail.
    const CPerkCardData* FindPerkCardData(ServerData::EPerkId perkId) const;

private:
    const CResourceConfigs& _resourceConfigs;
};

} // namespace Morvik
