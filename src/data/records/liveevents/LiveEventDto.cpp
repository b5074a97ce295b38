/*
 * Derives ids and phases of live events from their schedule and reads the server's event list so
 * that one bad entry does not spoil the rest. Read takes the array entry by entry; when an entry
 * fails, InstanceIdOf recovers its id from the raw JSON through the same GetInstanceId that names
 * good events. Such ids are kept beside the events that were read, so both can be compared in one
 * form.
 */
#include "data/records/liveevents/LiveEventDto.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"

#include <limits>

namespace ServerData
{

std::string CLiveEventExtensions::GetInstanceId(const ILiveEvent& liveEvent)
{
    // The cycle index plays no part: two instances of one event differ in id only by their start
    // time.
    return Platform::Format("{0}_{1}", Platform::EnumName(liveEvent.EventId()), liveEvent.StartTimeInMs());
}

bool CLiveEventExtensions::IsExpired(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs)
{
    // Strict: with an end of 1000 the event is not expired at 1000, but is at 1001.
    return liveEvent.LastChanceClaimStateEndTimeInMs() < currentTimeInMs;
}

bool CLiveEventExtensions::IsUpcoming(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs)
{
    // Open at the lower end, closed at the upper: announced from 100 and starting at 200, it is
    // upcoming from 101 up to and including 200.
    return liveEvent.UpcomingStateStartTimeInMs() < currentTimeInMs && liveEvent.StartTimeInMs() >= currentTimeInMs;
}

DEFINE_WIRE_FIELD_LIST(CLiveEventDto)

namespace LiveEventDtoDetail
{

/// The instance id an event's JSON names, as far as it can be told: a part that is missing or not a whole number
/// counts as 0.
std::string InstanceIdOf(const Platform::CJson& event)
{
    const auto number = [&event](std::string_view key, std::int64_t min, std::int64_t max) -> std::int64_t
    {
        // Find is reached only for an object, so an entry that is a bare number or text yields 0
        // for both parts and the id "None_0".
        const Platform::CJson* value = event.IsObject() ? event.Find(key) : nullptr;
        return value && value->IsInteger() && value->AsInt() >= min && value->AsInt() <= max ? value->AsInt() : 0;
    };
    // Limited to the range of int, the enum's underlying type, so a larger number becomes 0
    // instead of being cut down to some other event's id.
    const auto eventId = static_cast<ELiveEvent>(number("EventId", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::int64_t start = number("StartTimeInMs", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    // Only the event id and the start time enter the instance id; the zeros just fill the
    // schedule.
    return CLiveEventExtensions::GetInstanceId(CLiveEventSchedule(eventId, 0, 0, 0, start, 0, 0));
}

} // namespace LiveEventDtoDetail

Platform::CJson SWireTraits<CLiveEventScheduleList>::Write(const CLiveEventScheduleList& value)
{
    // Events must be set, as it is dereferenced unchecked; IsDefault answers true for a null list.
    return WriteWire(*value.Events);
}

void SWireTraits<CLiveEventScheduleList>::Read(CLiveEventScheduleList& field, const Platform::CJson& value, CWireReadContext& context)
{
    // Stands outside the try, so an error thrown here ends the whole read instead of dropping one
    // entry.
    WireDetail::ExpectArray(value, context);
    std::vector<CLiveEventDto> events;
    events.reserve(value.Size());
    // Drops the ids of an earlier read into the same field.
    field.LeftOutInstanceIds.clear();
    for (std::size_t i = 0; i < value.Size(); ++i)
    {
        CWirePlace place(context, "[" + std::to_string(i) + "]");
        // Made anew for each entry, so values from a half-read event cannot leak into the next.
        auto event = SWireAccess::Make<CLiveEventDto>();
        try
        {
            SWireTraits<CLiveEventDto>::Read(event, value[i], context);
        }
        catch (const CWireError& error)
        {
            // Taken from the raw JSON, because the read may have failed before the event's own id
            // and start were filled.
            const std::string id = LiveEventDtoDetail::InstanceIdOf(value[i]);
            Platform::LogWarning("live events: the event {} is left out of the schedule: {}", id, error.what());
            field.LeftOutInstanceIds.push_back(id);
            continue;
        }
        events.push_back(std::move(event));
    }
    // Assigned even when no entry was good; the kept events stay in the order of the array, but
    // their positions shift past those left out.
    field.Events = std::move(events);
}

} // namespace ServerData
