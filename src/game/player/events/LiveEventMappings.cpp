/*
 * Converts live-event progress between the save's form and the server's, carrying over the
 * instance ids, the claim flags and the active instance. A round trip therefore drops the
 * generated rewards, the milestone checksum and the snapshot.
 */
#include "game/player/events/LiveEventMappings.h"

namespace Morvik::LiveEventMappings
{

using namespace ServerData;

CLiveEventsDto ToDto(const CSavedLiveEventsData& saved)
{
    std::vector<CLiveEventDataDto> records;
    for (const auto& data : saved.EventsData())
    {
        records.emplace_back(data.EventInstanceId(), data.ProgressRewardClaimStates());
    }
    return CLiveEventsDto(std::nullopt, std::move(records), std::nullopt, saved.ActiveEventInstanceId());
}

CSavedLiveEventsData ToSaved(const CLiveEventsDto& server)
{
    std::vector<CSavedLiveEventData> records;
    // An absent list gives no records, and absent claim flags become an empty list.
    for (const auto& data : server.EventsDataRecords().value_or(std::vector<CLiveEventDataDto>{}))
    {
        records.emplace_back(data.EventInstanceId(), std::vector<CSavedEntityData>{}, "",
                             data.ProgressRewardClaimStates().value_or(std::vector<bool>{}));
    }
    return CSavedLiveEventsData(std::move(records), server.ActiveEventInstanceId(), server.ActiveEventInstanceId(), std::nullopt);
}

} // namespace Morvik::LiveEventMappings
