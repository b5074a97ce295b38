#pragma once

#include "data/campaign/CampaignIds.h"

#include <optional>
#include <span>
#include <vector>

namespace ServerData
{

class CChapterConfig;
class CChapterMissionsConfig;

/// Turns the locations a player chose for the campaign into the mission set of a chapter. From the second chapter
/// on, chapters take their location from five slots in rotation; a slot without a choice falls back to its default
/// location, or to the first one no slot uses. A list of chosen slots may be empty, which reads as absent.
class CCampaignEnvironmentResolver final
{
public:
    static constexpr int RotationAnchorTier = 1;
    static constexpr int FirstChapterSlot = 0;
    static constexpr int FirstChoiceTier = 2;

    /// The slot of a chapter tier; nothing for the first chapter.
    static std::optional<int> GetSlotForTierOrDefault(int tier);
    static EMissionLocationId GetSlotLocationOrNone(int slot, std::span<const EMissionLocationId> chosenSlots);
    static bool IsLocationUsed(EMissionLocationId location, std::span<const EMissionLocationId> chosenSlots);
    static EMissionLocationId GetFallbackLocation(int slot, std::span<const EMissionLocationId> chosenSlots);
    static EMissionLocationId GetLocationForTier(int tier, std::span<const EMissionLocationId> chosenSlots);

    /// The set a chapter is played with: its chapter variant set while the choice is not active, else the
    /// environment set of the chapter's location, else set 0.
    static const CChapterMissionsConfig& Resolve(const CChapterConfig& chapter, bool locationChoiceActive, int chapterVariantIndex,
                                                 std::span<const EMissionLocationId> chosenSlots);

    /// One entry per slot: Iraq in slot 0, then each raw entry that is a choosable location not placed before,
    /// None elsewhere. Entries past the last slot are ignored.
    static std::vector<EMissionLocationId> SanitizeSlots(std::span<const EMissionLocationId> rawSlots);
    static int CountFilledSlots(std::span<const EMissionLocationId> chosenSlots);
};

} // namespace ServerData
