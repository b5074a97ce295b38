#pragma once

namespace Morvik
{

/// The player's daily-reward calendar.
// PENDING: the calendar, its claims and its set-up from stored data are to come.
class CUserDailyRewards
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// Whether a rifle claimed from the calendar waits to be seen in the armory; none can be claimed yet.
    bool CanShowClaimedDailyWeaponRewardMarker() const { return false; }
};

} // namespace Morvik
