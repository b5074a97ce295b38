/*
 * Saves and restores live-event progress: a record for each instance, the id of the active
 * instance, the id the event points belong to, and an optional snapshot of the active event's
 * schedule. Tables of keys and fields drive both writing and reading. The snapshot's milestone
 * points are the exception, converted by hand in its ToJson and FromJson, so a change to their
 * form has to be made in both.
 */
#include "game/player/events/SavedLiveEventsData.h"

#include "platform/json/Json.h"
#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;
using SaveJson::SMember;

CSavedLiveEventSnapshotData::CSavedLiveEventSnapshotData(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                         std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                         std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                         std::optional<std::vector<int>> progressRewardRequiredPoints)
    : CLiveEventSchedule(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs, startTimeInMs, endTimeInMs,
                         lastChanceClaimStateEndTimeInMs),
      _progressRewardRequiredPoints(std::move(progressRewardRequiredPoints))
{
}

// A snapshot needs a positive end time and at least one milestone. One read from JSON without a
// usable list fails here, and so does one whose list is empty.
bool CSavedLiveEventSnapshotData::IsValid() const
{
    return _endTimeInMs > 0 && _progressRewardRequiredPoints && !_progressRewardRequiredPoints->empty();
}

auto CSavedLiveEventSnapshotData::SavedMembers()
{
    using Self = CSavedLiveEventSnapshotData;
    // The milestone points are missing from this table on purpose, because ToJson and FromJson
    // handle them after it.
    return std::tuple{SMember{"_eventId", &Self::_eventId},
                      SMember{"_cycleIndex", &Self::_cycleIndex},
                      SMember{"_numCompletedNormalMissionsToUnlock", &Self::_numCompletedNormalMissionsToUnlock},
                      SMember{"_upcomingStateStartTimeInMs", &Self::_upcomingStateStartTimeInMs},
                      SMember{"_startTimeInMs", &Self::_startTimeInMs},
                      SMember{"_endTimeInMs", &Self::_endTimeInMs},
                      SMember{"_lastChanceClaimStateEndTimeInMs", &Self::_lastChanceClaimStateEndTimeInMs}};
}

// The steps by hand: no list differs from an empty one, and a step of another kind keeps its place as 0 points.
CJson CSavedLiveEventSnapshotData::ToJson() const
{
    CJson json = J::WriteMembers(*this, SavedMembers());
    // Without a list the key is not written at all, while an empty list is written as an empty
    // array; FromJson relies on that difference.
    if (_progressRewardRequiredPoints)
    {
        json.Set("_progressRewardRequiredPoints", J::ArrayOf(*_progressRewardRequiredPoints, [](int point) { return CJson(point); }));
    }
    return json;
}

CSavedLiveEventSnapshotData CSavedLiveEventSnapshotData::FromJson(const CJson& json)
{
    CSavedLiveEventSnapshotData data = J::ReadMembers<CSavedLiveEventSnapshotData>(json, SavedMembers());
    // A missing key, or a value that is not an array, leaves the optional without a list.
    if (const CJson* array = J::Member(json, "_progressRewardRequiredPoints"); array && array->IsArray())
    {
        // Creating the list before the loop makes an empty array come back as an empty list
        // instead of none.
        data._progressRewardRequiredPoints.emplace();
        for (const CJson& point : array->AsArray())
        {
            // The array [10, null, 30] becomes 10, 0, 30: dropping the middle entry would move 30
            // to the place of the second milestone.
            data._progressRewardRequiredPoints->push_back(J::IntValue(point).value_or(0));
        }
    }
    return data;
}

// The two lists may differ in length: LiveEventMappings::ToSaved fills the claim flags but passes
// no generated rewards. Check an index against the list it is used on.
CSavedLiveEventData::CSavedLiveEventData(std::string eventInstanceId, std::vector<CSavedEntityData> generatedProgressRewards,
                                         std::string progressRewardsChecksum, std::vector<bool> progressRewardClaimStates)
    : _eventInstanceId(std::move(eventInstanceId)),
      _generatedProgressRewards(std::move(generatedProgressRewards)),
      _progressRewardsChecksum(std::move(progressRewardsChecksum)),
      _progressRewardClaimStates(std::move(progressRewardClaimStates))
{
}

auto CSavedLiveEventData::SavedMembers()
{
    using Self = CSavedLiveEventData;
    return std::tuple{SMember{"_eventInstanceId", &Self::_eventInstanceId},
                      SMember{"_generatedProgressRewards", &Self::_generatedProgressRewards},
                      SMember{"_progressRewardsChecksum", &Self::_progressRewardsChecksum},
                      SMember{"_progressRewardClaimStates", &Self::_progressRewardClaimStates}};
}

// The two ids are stored separately and nothing here ties them together, though
// LiveEventMappings::ToSaved passes the same value for both. It also passes no snapshot.
CSavedLiveEventsData::CSavedLiveEventsData(std::vector<CSavedLiveEventData> events, std::string activeEventInstanceId,
                                           std::string eventPointInstanceId, std::optional<CSavedLiveEventSnapshotData> activeEventSnapshot)
    : _events(std::move(events)),
      _activeEventInstanceId(std::move(activeEventInstanceId)),
      _eventPointInstanceId(std::move(eventPointInstanceId)),
      _activeEventSnapshot(std::move(activeEventSnapshot))
{
}

auto CSavedLiveEventsData::SavedMembers()
{
    using Self = CSavedLiveEventsData;
    return std::tuple{SMember{"_events", &Self::_events}, SMember{"_activeEventInstanceId", &Self::_activeEventInstanceId},
                      SMember{"_eventPointInstanceId", &Self::_eventPointInstanceId},
                      SMember{"_activeEventSnapshot", &Self::_activeEventSnapshot}};
}

// A field added to the class reaches the save only once it is also listed in SavedMembers.
CJson CSavedLiveEventsData::ToJson() const
{
    return J::WriteMembers(*this, SavedMembers());
}

CSavedLiveEventsData CSavedLiveEventsData::FromJson(const CJson& json)
{
    return J::ReadMembers<CSavedLiveEventsData>(json, SavedMembers());
}

} // namespace Morvik
