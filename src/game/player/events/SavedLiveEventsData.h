#pragma once

#include "data/records/liveevents/LiveEventDto.h"
#include "game/player/SavedEntityData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

using ServerData::ELiveEvent;

/// The schedule of the active live event as saved, so that the event can go on from the save alone.
class CSavedLiveEventSnapshotData final : public ServerData::CLiveEventSchedule
{
public:
    CSavedLiveEventSnapshotData() = default;
    CSavedLiveEventSnapshotData(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs, std::int64_t endTimeInMs,
                                std::int64_t lastChanceClaimStateEndTimeInMs, std::optional<std::vector<int>> progressRewardRequiredPoints);

    const std::optional<std::vector<int>>& ProgressRewardRequiredPoints() const { return _progressRewardRequiredPoints; }

    /// An end of play is set and there is at least one progress step.
    bool IsValid() const;

    Platform::CJson ToJson() const;
    static CSavedLiveEventSnapshotData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::optional<std::vector<int>> _progressRewardRequiredPoints;
};

/// One live-event instance's saved rewards and claims.
class CSavedLiveEventData final
{
public:
    CSavedLiveEventData() = default;
    CSavedLiveEventData(std::string eventInstanceId, std::vector<CSavedEntityData> generatedProgressRewards,
                        std::string progressRewardsChecksum, std::vector<bool> progressRewardClaimStates);

    const std::string& EventInstanceId() const { return _eventInstanceId; }
    const std::vector<CSavedEntityData>& GeneratedProgressRewards() const { return _generatedProgressRewards; }
    const std::string& ProgressRewardsChecksum() const { return _progressRewardsChecksum; }
    const std::vector<bool>& ProgressRewardClaimStates() const { return _progressRewardClaimStates; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::string _eventInstanceId;
    std::vector<CSavedEntityData> _generatedProgressRewards;
    std::string _progressRewardsChecksum;
    std::vector<bool> _progressRewardClaimStates;
};

/// The live-events member of the saved user data: per instance the rewards and claims, the active and event-point
/// instance ids, and the active event's schedule.
class CSavedLiveEventsData final
{
public:
    /// The saved user data's member name.
    static constexpr const char* MemberName = "_liveEventsData";

    CSavedLiveEventsData() = default;
    CSavedLiveEventsData(std::vector<CSavedLiveEventData> events, std::string activeEventInstanceId, std::string eventPointInstanceId,
                         std::optional<CSavedLiveEventSnapshotData> activeEventSnapshot);

    const std::vector<CSavedLiveEventData>& EventsData() const { return _events; }
    const std::string& ActiveEventInstanceId() const { return _activeEventInstanceId; }
    const std::string& EventPointInstanceId() const { return _eventPointInstanceId; }
    const std::optional<CSavedLiveEventSnapshotData>& ActiveEventSnapshot() const { return _activeEventSnapshot; }

    Platform::CJson ToJson() const;
    /// Absent or mistyped members read as empty; the save's other members are not this record's business.
    static CSavedLiveEventsData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedLiveEventData> _events;
    std::string _activeEventInstanceId;
    std::string _eventPointInstanceId;
    std::optional<CSavedLiveEventSnapshotData> _activeEventSnapshot;
};

} // namespace Morvik
