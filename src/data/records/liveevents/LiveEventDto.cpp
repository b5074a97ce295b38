#include "data/records/liveevents/LiveEventDto.h"

#include "platform/core/text/Format.h"

namespace ServerData
{

std::string CLiveEventExtensions::GetInstanceId(const ILiveEvent& liveEvent)
{
    return Platform::Format("{0}_{1}", Platform::EnumName(liveEvent.EventId()), liveEvent.StartTimeInMs());
}

bool CLiveEventExtensions::IsExpired(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs)
{
    return liveEvent.LastChanceClaimStateEndTimeInMs() < currentTimeInMs;
}

bool CLiveEventExtensions::IsUpcoming(const ILiveEvent& liveEvent, std::int64_t currentTimeInMs)
{
    return liveEvent.UpcomingStateStartTimeInMs() < currentTimeInMs && liveEvent.StartTimeInMs() >= currentTimeInMs;
}

DEFINE_WIRE_FIELD_LIST(CLiveEventDto)

} // namespace ServerData
