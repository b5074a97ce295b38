#pragma once

#include "data/records/ViewArray.h"
#include "data/records/liveevents/LiveEventDataDto.h"
#include "data/records/liveevents/LiveEventDto.h"

#include <string>
#include <vector>

namespace ServerData
{

/// The player's live events as the player model reads them.
class ILiveEventsData
{
public:
    virtual ~ILiveEventsData() = default;
    /// The player's progress in the current events; the player model ignores a record without it.
    virtual CViewArray<ILiveEventData> EventsData() const = 0;
    /// The instance the player currently takes part in; empty when none.
    virtual const std::string& ActiveEventInstanceId() const = 0;
};

/// The event schedule, the player's progress and the progress of ended events that can still be claimed.
class CLiveEventsDto final : public ILiveEventsData
{
public:
    CLiveEventsDto() = default;
    CLiveEventsDto(CNullableArray<CLiveEventDto> events, CNullableArray<CLiveEventDataDto> eventsData,
                   CNullableArray<CLiveEventDataDto> pendingClaimEvents, std::string activeEventInstanceId)
        : _pendingClaimEvents(std::move(pendingClaimEvents)),
          _eventsData(std::move(eventsData)),
          _events{std::move(events), {}},
          _activeEventInstanceId(std::move(activeEventInstanceId))
    {
    }

    const CNullableArray<CLiveEventDataDto>& PendingClaimEvents() const { return _pendingClaimEvents; }
    /// The stored progress records; EventsData answers the same array through the view.
    const CNullableArray<CLiveEventDataDto>& EventsDataRecords() const { return _eventsData; }
    const CNullableArray<CLiveEventDto>& Events() const { return _events.Events; }
    /// The instances of the schedule that did not fit their record and were left out when it was read.
    const std::vector<std::string>& LeftOutEventInstanceIds() const { return _events.LeftOutInstanceIds; }
    CViewArray<ILiveEventData> EventsData() const override { return _eventsData; }
    const std::string& ActiveEventInstanceId() const override { return _activeEventInstanceId; }

private:
    CNullableArray<CLiveEventDataDto> _pendingClaimEvents;
    CNullableArray<CLiveEventDataDto> _eventsData;
    CLiveEventScheduleList _events;
    std::string _activeEventInstanceId;

    WIRE_FIELDS_COMPILED_ONCE(CLiveEventsDto, _pendingClaimEvents, _eventsData, _events, _activeEventInstanceId)
};

} // namespace ServerData
