/*
 * Turns a chapter tier into a location, and that into one of the chapter's mission sets. Resolve
 * asks GetLocationForTier, which maps the tier to a slot, reads the choice in it and takes a
 * fallback where the choice is None. SanitizeSlots builds a slot list of the shape these lookups
 * read from raw input. No state is kept: results follow from the arguments and the fixed location
 * list, whose order gives both the slot count and the default of each slot.
 */
#include "data/campaign/CampaignEnvironmentResolver.h"

#include "data/campaign/CampaignConfigBase.h"

#include <algorithm>

namespace ServerData
{

namespace
{

constexpr const auto& ResolverLocations = CCampaignConfigBase::ChoosableLocations;
constexpr int ResolverSlotCount = static_cast<int>(ResolverLocations.size());

EMissionLocationId DefaultLocationOfSlot(int slot)
{
    return slot >= 0 && slot < ResolverSlotCount ? ResolverLocations[static_cast<std::size_t>(slot)] : EMissionLocationId::None;
}

bool IsChoosable(EMissionLocationId location)
{
    return std::ranges::find(ResolverLocations, location) != ResolverLocations.end();
}

} // namespace

std::optional<int> CCampaignEnvironmentResolver::GetSlotForTierOrDefault(int tier)
{
    // The second test also keeps the modulo below from dividing by zero when the location list is
    // empty.
    if (tier < FirstChoiceTier || ResolverSlotCount == 0)
    {
        return std::nullopt;
    }
    // With five locations, tier 2 gives (2 - 1) % 5 = 1, tier 5 gives 4, tier 6 wraps to 0 and
    // tier 7 is back at 1.
    return (tier - RotationAnchorTier) % ResolverSlotCount;
}

EMissionLocationId CCampaignEnvironmentResolver::GetSlotLocationOrNone(int slot, std::span<const EMissionLocationId> chosenSlots)
{
    return slot >= 0 && static_cast<std::size_t>(slot) < chosenSlots.size() ? chosenSlots[static_cast<std::size_t>(slot)]
                                                                            : EMissionLocationId::None;
}

bool CCampaignEnvironmentResolver::IsLocationUsed(EMissionLocationId location, std::span<const EMissionLocationId> chosenSlots)
{
    return std::ranges::find(chosenSlots, location) != chosenSlots.end();
}

EMissionLocationId CCampaignEnvironmentResolver::GetFallbackLocation(int slot, std::span<const EMissionLocationId> chosenSlots)
{
    auto defaultLocation = DefaultLocationOfSlot(slot);
    if (!IsLocationUsed(defaultLocation, chosenSlots))
    {
        return defaultLocation;
    }
    for (auto location : ResolverLocations)
    {
        if (!IsLocationUsed(location, chosenSlots))
        {
            return location;
        }
    }
    // Reached only when every location is already taken; repeating the default is then accepted.
    return defaultLocation;
}

EMissionLocationId CCampaignEnvironmentResolver::GetLocationForTier(int tier, std::span<const EMissionLocationId> chosenSlots)
{
    auto slot = GetSlotForTierOrDefault(tier);
    if (!slot)
    {
        return EMissionLocationId::None;
    }
    auto chosen = GetSlotLocationOrNone(*slot, chosenSlots);
    return chosen != EMissionLocationId::None ? chosen : GetFallbackLocation(*slot, chosenSlots);
}

const CChapterMissionsConfig& CCampaignEnvironmentResolver::Resolve(const CChapterConfig& chapter, bool locationChoiceActive,
                                                                    int chapterVariantIndex,
                                                                    std::span<const EMissionLocationId> chosenSlots)
{
    if (chapter.Tier() < FirstChoiceTier || !locationChoiceActive || !chapter.HasEnvironmentVariants())
    {
        return chapter.GetChapterMissionsConfig(chapterVariantIndex);
    }
    const auto* set = chapter.TryGetEnvironmentMissionsConfig(GetLocationForTier(chapter.Tier(), chosenSlots));
    // A location without a set of its own falls to set 0, not to chapterVariantIndex, which counts
    // only in the branch above.
    return set != nullptr ? *set : chapter.GetChapterMissionsConfig(0);
}

std::vector<EMissionLocationId> CCampaignEnvironmentResolver::SanitizeSlots(std::span<const EMissionLocationId> rawSlots)
{
    std::vector<EMissionLocationId> slots(ResolverLocations.size(), EMissionLocationId::None);
    if (slots.empty())
    {
        return slots;
    }
    slots[FirstChapterSlot] = ResolverLocations.front();
    // Starts at 1, so the first raw entry is ignored; a short raw list leaves the remaining slots
    // at None.
    for (std::size_t i = 1; i < slots.size() && i < rawSlots.size(); ++i)
    {
        auto location = rawSlots[i];
        // Checking against the result built so far lets the first of two equal entries win: with
        // the same location in raw entries 1 and 2, slot 2 stays None.
        if (IsChoosable(location) && !IsLocationUsed(location, slots))
        {
            slots[i] = location;
        }
    }
    return slots;
}

int CCampaignEnvironmentResolver::CountFilledSlots(std::span<const EMissionLocationId> chosenSlots)
{
    return static_cast<int>(
        std::ranges::count_if(chosenSlots, [](EMissionLocationId location) { return location != EMissionLocationId::None; }));
}

} // namespace ServerData
