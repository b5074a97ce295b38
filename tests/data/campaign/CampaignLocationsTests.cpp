/*
 * Checks how the chosen location slots decide which mission set a chapter plays. A tier leads to a
 * slot, the slot to a location and the location to one of the chapter's environment sets, with a
 * fallback for each step that finds nothing. The Resolve expectations compare addresses, so the
 * resolver has to return a reference into the shared campaign and not a copy of a set.
 */
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/CampaignEnvironmentResolver.h"

#include <gtest/gtest.h>

using namespace ServerData;
using Resolver = CCampaignEnvironmentResolver;

namespace
{

const CCampaignConfig& LocationsCampaign()
{
    // Built on the first call and kept until exit, so references to its sets stay valid across
    // tests.
    static const CCampaignConfig campaign;
    return campaign;
}

} // namespace

TEST(CampaignLocations, ChosenSlotsPickTheChaptersSet)
{
    using enum EMissionLocationId;
    // Tier t uses slot (t - 1) % 5: tiers 2 and 7 share slot 1, and tier 30 gives 29 % 5 = 4.
    // Slots 3 and 4 are empty, but their defaults are still free.
    const std::vector<EMissionLocationId> slots{Iraq, Siberia, None, None, None};
    struct SCase
    {
        int Tier;
        EMissionLocationId Expected;
    };
    // Tier 3 is slot 2, whose default (Siberia) is taken, so the first free location stands in.
    const SCase cases[] = {{2, Siberia}, {3, Afghanistan}, {4, SouthAmerica}, {5, Europe}, {6, Iraq}, {7, Siberia}, {30, Europe}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Tier);
        const auto& chapter = *LocationsCampaign().TryGetChapterByTier(test.Tier);
        EXPECT_EQ(Resolver::GetLocationForTier(test.Tier, slots), test.Expected);
        EXPECT_EQ(&Resolver::Resolve(chapter, true, 0, slots), chapter.TryGetEnvironmentMissionsConfig(test.Expected));
        // While the choice is not active, the chapter plays its own set of the given index.
        EXPECT_EQ(&Resolver::Resolve(chapter, false, 1, slots), &chapter.GetChapterMissionsConfig(1));
    }
    const auto& first = *LocationsCampaign().TryGetChapterByTier(1);
    // Tier 1 has no slot and its chapter no environment sets, so even an active choice gives set
    // 0.
    EXPECT_EQ(&Resolver::Resolve(first, true, 0, slots), &first.GetChapterMissionsConfig(0));
    EXPECT_EQ(Resolver::GetLocationForTier(1, slots), None);
}

TEST(CampaignLocations, SlotsOfTiers)
{
    using enum EMissionLocationId;
    EXPECT_EQ(Resolver::GetSlotForTierOrDefault(0), std::nullopt);
    EXPECT_EQ(Resolver::GetSlotForTierOrDefault(1), std::nullopt);
    EXPECT_EQ(Resolver::GetSlotForTierOrDefault(2), 1);
    EXPECT_EQ(Resolver::GetSlotForTierOrDefault(6), 0);
    EXPECT_EQ(Resolver::GetSlotForTierOrDefault(30), 4);

    // A list shorter than five is allowed: index 2 is past its end and reads as None, as does a
    // negative index.
    const std::vector<EMissionLocationId> slots{Iraq, Europe};
    EXPECT_EQ(Resolver::GetSlotLocationOrNone(1, slots), Europe);
    EXPECT_EQ(Resolver::GetSlotLocationOrNone(2, slots), None);
    EXPECT_EQ(Resolver::GetSlotLocationOrNone(-1, slots), None);
    EXPECT_EQ(Resolver::GetSlotLocationOrNone(0, {}), None);
    EXPECT_FALSE(Resolver::IsLocationUsed(Iraq, {}));

    // Every location taken: the slot keeps its default.
    const std::vector<EMissionLocationId> full{Iraq, Afghanistan, Siberia, SouthAmerica, Europe};
    EXPECT_EQ(Resolver::GetFallbackLocation(3, full), SouthAmerica);
}

TEST(CampaignLocations, SanitizingKeepsIraqFirstAndEachLocationOnce)
{
    using enum EMissionLocationId;
    struct SCase
    {
        std::vector<EMissionLocationId> Raw;
        std::vector<EMissionLocationId> Expected;
        int Filled;
    };
    // Slot 0 becomes Iraq whatever was stored, so in the first row the Afghanistan in slot 1 is no
    // duplicate. A repeat or an unchoosable location empties its slot without moving later ones,
    // and a sixth entry is dropped.
    const SCase cases[] = {
        {{Afghanistan, Afghanistan, Iraq, Europe, Europe, Siberia}, {Iraq, Afghanistan, None, Europe, None}, 3},
        {{}, {Iraq, None, None, None, None}, 1},
        {{Iraq, TestLocation, None, Siberia}, {Iraq, None, None, Siberia, None}, 2},
        {{Europe, Europe, SouthAmerica, Siberia, Afghanistan}, {Iraq, Europe, SouthAmerica, Siberia, Afghanistan}, 5},
    };
    for (const auto& test : cases)
    {
        auto slots = Resolver::SanitizeSlots(test.Raw);
        EXPECT_EQ(slots, test.Expected);
        EXPECT_EQ(Resolver::CountFilledSlots(slots), test.Filled);
    }
    EXPECT_EQ(Resolver::CountFilledSlots({}), 0);
}

TEST(CampaignLocations, ChaptersWithoutTheLocationFallBackToSetZero)
{
    using enum EMissionLocationId;
    // A location no environment set has falls back to set 0, as does a tier whose location cannot be told.
    const auto& chapter = *LocationsCampaign().TryGetChapterByTier(4);
    // Chapter 4 has a set of its own at index 2, so this also shows that the requested index is
    // ignored while the choice is active.
    const std::vector<EMissionLocationId> slots{Iraq, None, None, TestLocation, None};
    EXPECT_EQ(Resolver::GetLocationForTier(4, slots), TestLocation);
    EXPECT_EQ(&Resolver::Resolve(chapter, true, 2, slots), &chapter.GetChapterMissionsConfig(0));
}
