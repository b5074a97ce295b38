#pragma once

#include "data/records/liveevents/LiveEventDto.h"

#include <vector>

namespace ServerData
{

/// The milestones of the live events' tracks. Points come from the event's side contracts, which pay a few points
/// each (the contracts table), so the thresholds rise in small steps and the last one, the event's rifle, stays
/// within a week of steady play.
class CLiveEventRewards final
{
public:
    /// The number of reward cards the blacklist event's track shows: one per milestone along its bar, the last being
    /// the main reward. The blacklist table has exactly this many milestones, and the menu lays as many slots.
    static constexpr int BlacklistRewardCardCount = 6;

    /// The event's milestones in order, each with the rule that gives its reward; none for an event without a track.
    static std::vector<CLiveEventProgressRewardDto> Of(ELiveEvent event);
};

} // namespace ServerData
