#include "game/player/events/SavedLiveEventsData.h"

#include "platform/json/Json.h"
#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CSavedLiveEventSnapshotData::CSavedLiveEventSnapshotData(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock,
                                                         std::int64_t upcomingStateStartTimeInMs, std::int64_t startTimeInMs,
                                                         std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                                                         std::optional<std::vector<int>> progressRewardRequiredPoints)
    : CLiveEventSchedule(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs, startTimeInMs, endTimeInMs,
                         lastChanceClaimStateEndTimeInMs),
      _progressRewardRequiredPoints(std::move(progressRewardRequiredPoints))
{
}

bool CSavedLiveEventSnapshotData::IsValid() const
{
    return _endTimeInMs > 0 && _progressRewardRequiredPoints && !_progressRewardRequiredPoints->empty();
}

CJson CSavedLiveEventSnapshotData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_eventId", static_cast<int>(_eventId));
    json.Set("_cycleIndex", _cycleIndex);
    json.Set("_numCompletedNormalMissionsToUnlock", _numCompletedNormalMissionsToUnlock);
    json.Set("_upcomingStateStartTimeInMs", _upcomingStateStartTimeInMs);
    json.Set("_startTimeInMs", _startTimeInMs);
    json.Set("_endTimeInMs", _endTimeInMs);
    json.Set("_lastChanceClaimStateEndTimeInMs", _lastChanceClaimStateEndTimeInMs);
    if (_progressRewardRequiredPoints)
    {
        CJson points = CJson::MakeArray();
        for (int point : *_progressRewardRequiredPoints)
        {
            points.AsArray().emplace_back(point);
        }
        json.Set("_progressRewardRequiredPoints", std::move(points));
    }
    return json;
}

CSavedLiveEventSnapshotData CSavedLiveEventSnapshotData::FromJson(const CJson& json)
{
    if (!json.IsObject())
    {
        return {};
    }
    std::optional<std::vector<int>> points;
    // No list and an empty one differ: a snapshot without steps is not valid.
    if (const CJson* array = J::Member(json, "_progressRewardRequiredPoints"); array && array->IsArray())
    {
        points.emplace();
        for (const CJson& point : array->AsArray())
        {
            points->push_back(J::IntValue(point).value_or(0));
        }
    }
    return CSavedLiveEventSnapshotData(J::Enum<ELiveEvent>(json, "_eventId"), J::Int(json, "_cycleIndex"),
                                       J::Int(json, "_numCompletedNormalMissionsToUnlock"), J::Long(json, "_upcomingStateStartTimeInMs"),
                                       J::Long(json, "_startTimeInMs"), J::Long(json, "_endTimeInMs"),
                                       J::Long(json, "_lastChanceClaimStateEndTimeInMs"), std::move(points));
}

CSavedLiveEventData::CSavedLiveEventData(std::string eventInstanceId, std::vector<CSavedEntityData> generatedProgressRewards,
                                         std::string progressRewardsChecksum, std::vector<bool> progressRewardClaimStates)
    : _eventInstanceId(std::move(eventInstanceId)),
      _generatedProgressRewards(std::move(generatedProgressRewards)),
      _progressRewardsChecksum(std::move(progressRewardsChecksum)),
      _progressRewardClaimStates(std::move(progressRewardClaimStates))
{
}

CJson CSavedLiveEventData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_eventInstanceId", _eventInstanceId);
    CJson rewards = CJson::MakeArray();
    for (const CSavedEntityData& reward : _generatedProgressRewards)
    {
        rewards.AsArray().push_back(reward.ToJson());
    }
    json.Set("_generatedProgressRewards", std::move(rewards));
    json.Set("_progressRewardsChecksum", _progressRewardsChecksum);
    CJson claims = CJson::MakeArray();
    for (bool claimed : _progressRewardClaimStates)
    {
        claims.AsArray().emplace_back(claimed);
    }
    json.Set("_progressRewardClaimStates", std::move(claims));
    return json;
}

CSavedLiveEventData CSavedLiveEventData::FromJson(const CJson& json)
{
    if (!json.IsObject())
    {
        return {};
    }
    std::vector<CSavedEntityData> rewards;
    for (const CJson& reward : J::Array(json, "_generatedProgressRewards"))
    {
        rewards.push_back(CSavedEntityData::FromJson(reward));
    }
    std::vector<bool> claims;
    for (const CJson& claimed : J::Array(json, "_progressRewardClaimStates"))
    {
        claims.push_back(claimed.IsBool() && claimed.AsBool());
    }
    return CSavedLiveEventData(J::String(json, "_eventInstanceId"), std::move(rewards), J::String(json, "_progressRewardsChecksum"),
                               std::move(claims));
}

CSavedLiveEventsData::CSavedLiveEventsData(std::vector<CSavedLiveEventData> events, std::string activeEventInstanceId,
                                           std::string eventPointInstanceId, std::optional<CSavedLiveEventSnapshotData> activeEventSnapshot)
    : _events(std::move(events)),
      _activeEventInstanceId(std::move(activeEventInstanceId)),
      _eventPointInstanceId(std::move(eventPointInstanceId)),
      _activeEventSnapshot(std::move(activeEventSnapshot))
{
}

CJson CSavedLiveEventsData::ToJson() const
{
    CJson json = CJson::MakeObject();
    CJson events = CJson::MakeArray();
    for (const CSavedLiveEventData& event : _events)
    {
        events.AsArray().push_back(event.ToJson());
    }
    json.Set("_events", std::move(events));
    json.Set("_activeEventInstanceId", _activeEventInstanceId);
    json.Set("_eventPointInstanceId", _eventPointInstanceId);
    if (_activeEventSnapshot)
    {
        json.Set("_activeEventSnapshot", _activeEventSnapshot->ToJson());
    }
    return json;
}

CSavedLiveEventsData CSavedLiveEventsData::FromJson(const CJson& json)
{
    if (!json.IsObject())
    {
        return {};
    }
    std::vector<CSavedLiveEventData> events;
    for (const CJson& event : J::Array(json, "_events"))
    {
        events.push_back(CSavedLiveEventData::FromJson(event));
    }
    std::optional<CSavedLiveEventSnapshotData> snapshot;
    if (const CJson* value = json.Find("_activeEventSnapshot"); value && value->IsObject())
    {
        snapshot = CSavedLiveEventSnapshotData::FromJson(*value);
    }
    return CSavedLiveEventsData(std::move(events), J::String(json, "_activeEventInstanceId"), J::String(json, "_eventPointInstanceId"),
                                std::move(snapshot));
}

} // namespace Morvik
