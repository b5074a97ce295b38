#pragma once

#include "engine/time/TimeConst.h"
#include "data/features/headshot/HeadshotManiaConfigBase.h"

namespace ServerData
{

/// The shipped headshot event, and the event's timing, which is process-wide: every instance and every reader
/// sees the values the last timing hook set.
class CHeadshotManiaConfig final : public CHeadshotManiaConfigBase
{
public:
    /// Completed campaign missions before the event is offered.
    static constexpr int MinimumCompletedMissionsToStartEvent = 10;
    /// Hard currency to skip a whole queue; the queue charges the share that is left, at least 1.
    static constexpr int MaxHcSkipQueuePrice = 200;

    CHeadshotManiaConfig();

    static OrvaneEngine::CTimeValue EventDuration();
    static OrvaneEngine::CTimeValue QueueDuration();
    static bool ShowSkipQueueHardCurrencyButton();
    static bool ShowSkipQueueAdButton();
    /// The range of the player's first place in the queue.
    static SRangeInt QueueInitialPosition() { return SRangeInt(2300, 2700); }
    /// The scale of the bots' times: the event's length over the 3,600 minutes their table is written for.
    static float EventDurationMultiplier();

    /// Sets the timing from the remote configuration, on every call. Skip-buttons variant 0 shows the
    /// hard-currency skip, 1 the ad skip, 2 both; any other hides both.
    void SetupAbTest(int queueMinutes, int eventMinutes, int buttonsVariant);
};

} // namespace ServerData
