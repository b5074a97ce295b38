#pragma once

#include "data/records/values/RewardGeneratorDto.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ServerData
{

/// The timed events that the server schedules.
enum class ELiveEvent : int
{
    None = 0,
    ChristmasEvent = 1,
    BlacklistEvent = 2,
};
ENUM_NAMES(ELiveEvent, None, ChristmasEvent, BlacklistEvent)

/// One scheduled instance of a live event, as the server's record and the player model's event both answer it.
class ILiveEvent
{
public:
    virtual ~ILiveEvent() = default;
    virtual ELiveEvent EventId() const = 0;
    /// Which repetition of the event this instance is.
    virtual int CycleIndex() const = 0;
    /// Completed normal missions the player needs before the event opens to them.
    virtual int NumCompletedNormalMissionsToUnlock() const = 0;
    /// From then on the event is announced.
    virtual std::int64_t UpcomingStateStartTimeInMs() const = 0;
    virtual std::int64_t StartTimeInMs() const = 0;
    virtual std::int64_t EndTimeInMs() const = 0;
    /// The end of the last-chance phase after the event, in which earned rewards can still be claimed.
    virtual std::int64_t LastChanceClaimStateEndTimeInMs() const = 0;
};

/// A milestone of an event: the points it needs and the rule that gives its reward.
class CLiveEventProgressRewardDto final
{
public:
    CLiveEventProgressRewardDto() = default;
    CLiveEventProgressRewardDto(int requiredPoints, std::shared_ptr<IRewardGeneratorDto> rewardGenerator)
        : _requiredPoints(requiredPoints), _rewardGenerator(std::move(rewardGenerator))
    {
    }

    int RequiredPoints() const { return _requiredPoints; }
    const std::shared_ptr<IRewardGeneratorDto>& RewardGenerator() const { return _rewardGenerator; }

private:
    int _requiredPoints = 0;
    std::shared_ptr<IRewardGeneratorDto> _rewardGenerator;

    WIRE_FIELDS(CLiveEventProgressRewardDto, _requiredPoints, _rewardGenerator)
};

/// The seven values that place an event instance in time, behind ILiveEvent. The server's record, the saved snapshot
/// of the active event and the player model's event each keep them, with what else they need.
class CLiveEventSchedule : public ILiveEvent
{
public:
    CLiveEventSchedule() = default;
    CLiveEventSchedule(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock, std::int64_t upcomingStateStartTimeInMs,
                       std::int64_t startTimeInMs, std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs)
        : _eventId(eventId),
          _cycleIndex(cycleIndex),
          _numCompletedNormalMissionsToUnlock(numCompletedNormalMissionsToUnlock),
          _upcomingStateStartTimeInMs(upcomingStateStartTimeInMs),
          _startTimeInMs(startTimeInMs),
          _endTimeInMs(endTimeInMs),
          _lastChanceClaimStateEndTimeInMs(lastChanceClaimStateEndTimeInMs)
    {
    }

    ELiveEvent EventId() const override { return _eventId; }
    int CycleIndex() const override { return _cycleIndex; }
    int NumCompletedNormalMissionsToUnlock() const override { return _numCompletedNormalMissionsToUnlock; }
    std::int64_t UpcomingStateStartTimeInMs() const override { return _upcomingStateStartTimeInMs; }
    std::int64_t StartTimeInMs() const override { return _startTimeInMs; }
    std::int64_t EndTimeInMs() const override { return _endTimeInMs; }
    std::int64_t LastChanceClaimStateEndTimeInMs() const override { return _lastChanceClaimStateEndTimeInMs; }

protected:
    ELiveEvent _eventId{};
    int _cycleIndex = 0;
    int _numCompletedNormalMissionsToUnlock = 0;
    std::int64_t _upcomingStateStartTimeInMs = 0;
    std::int64_t _startTimeInMs = 0;
    std::int64_t _endTimeInMs = 0;
    std::int64_t _lastChanceClaimStateEndTimeInMs = 0;
};

/// One event instance of the server's schedule, with its milestone rewards in order.
class CLiveEventDto final : public CLiveEventSchedule
{
public:
    CLiveEventDto() = default;
    CLiveEventDto(ELiveEvent eventId, int cycleIndex, int numCompletedNormalMissionsToUnlock, std::int64_t upcomingStateStartTimeInMs,
                  std::int64_t startTimeInMs, std::int64_t endTimeInMs, std::int64_t lastChanceClaimStateEndTimeInMs,
                  CNullableArray<CLiveEventProgressRewardDto> progressRewards)
        : CLiveEventSchedule(eventId, cycleIndex, numCompletedNormalMissionsToUnlock, upcomingStateStartTimeInMs, startTimeInMs,
                             endTimeInMs, lastChanceClaimStateEndTimeInMs),
          _progressRewards(std::move(progressRewards))
    {
    }

    const CNullableArray<CLiveEventProgressRewardDto>& ProgressRewards() const { return _progressRewards; }

private:
    CNullableArray<CLiveEventProgressRewardDto> _progressRewards;

    WIRE_FIELDS_COMPILED_ONCE(CLiveEventDto, _eventId, _cycleIndex, _numCompletedNormalMissionsToUnlock, _upcomingStateStartTimeInMs,
                              _startTimeInMs, _endTimeInMs, _lastChanceClaimStateEndTimeInMs, _progressRewards)
};

/// An event schedule as the wire carries it: an array of instances, or none. Its instances are read one by one, and
/// one that does not fit its record (a milestone whose reward rule is of no kind this game knows, say) is left out with
/// a log line naming it and what did not fit, so that one bad instance closes only its own event, never the whole
/// answer that carries it. The ids of those left out are kept beside the instances read; only the instances are written.
class CLiveEventScheduleList final
{
public:
    CNullableArray<CLiveEventDto> Events;
    std::vector<std::string> LeftOutInstanceIds;
};

template <>
struct SWireTraits<CLiveEventScheduleList>
{
    static bool IsDefault(const CLiveEventScheduleList& value) { return !value.Events; }
    static Platform::CJson Write(const CLiveEventScheduleList& value);
    static void Read(CLiveEventScheduleList& field, const Platform::CJson& value, CWireReadContext& context);
};

/// How events are identified and placed in time, for the server's events and the player model's alike.
class CLiveEventExtensions final
{
public:
    /// The instance id: the event's name, "_" and its start time in Unix milliseconds ("BlacklistEvent_42").
    /// An id without a name is written as its number.
    static std::string GetInstanceId(const ILiveEvent& liveEvent);
    /// The last-chance phase is over.
    static bool IsExpired(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs);
    /// The event is announced but has not started.
    static bool IsUpcoming(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs);
};

} // namespace ServerData
