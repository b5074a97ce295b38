/*
 * Looks up a perk's card data in the resource config, with one method that returns null for a
 * missing entry and another, built on it, that throws.
 */
#include "game/ui/perks/PerkCardFactory.h"

#include "platform/core/text/Format.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"

#include <stdexcept>

namespace Morvik
{

const CPerkCardData& CPerkCardFactory::GetPerkCardData(ServerData::EPerkId perkId) const
{
    if (const CPerkCardData* data = FindPerkCardData(perkId))
    {
        return *data;
    }
    // Names the perk by its enum name.
    throw std::out_of_range(Platform::Format("PerkCardData for {0} not found", Platform::EnumName(perkId)));
}

const CPerkCardData* CPerkCardFactory::FindPerkCardData(ServerData::EPerkId perkId) const
{
    return _resourceConfigs.PerkCards.Find(perkId);
}

} // namespace Morvik
