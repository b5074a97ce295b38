#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "game/player/events/SavedLiveEventsData.h"

#include <memory>

namespace ServerData
{
class IRewardGenerator;
class IRewardGeneratorDto;
} // namespace ServerData

namespace Morvik
{

class CLiveEvent;
class CLiveEventProgressReward;
class CUserLiveEventData;
class CUserLiveEvents;

/// The live events' conversions: into the save (the active event as a snapshot without reward rules) and to and
/// from their wire records.
namespace LiveEventMappings
{

/// Reward rules between the wire and the model; their values go through the value-entity mappings.
std::shared_ptr<ServerData::IRewardGenerator> ToModel(const ServerData::IRewardGeneratorDto& dto);
std::shared_ptr<ServerData::IRewardGeneratorDto> ToDto(const ServerData::IRewardGenerator& generator);

CLiveEventProgressReward ToModel(const ServerData::CLiveEventProgressRewardDto& dto);
ServerData::CLiveEventProgressRewardDto ToDto(const CLiveEventProgressReward& reward);
/// A plain event of the server's schedule.
std::shared_ptr<CLiveEvent> ToModel(const ServerData::CLiveEventDto& dto);
ServerData::CLiveEventDto ToDto(const CLiveEvent& event);
CSavedLiveEventSnapshotData ToSnapshot(const CLiveEvent& event);
/// An event flagged as restored from the save, whose milestones know only their points.
std::shared_ptr<CLiveEvent> FromSnapshot(const CSavedLiveEventSnapshotData& snapshot);
CSavedLiveEventData ToSaved(const CUserLiveEventData& data);
ServerData::CLiveEventDataDto ToDto(const CUserLiveEventData& data);
CSavedLiveEventsData ToSaved(const CUserLiveEvents& liveEvents);
ServerData::CLiveEventsDto ToDto(const CUserLiveEvents& liveEvents);
/// The saved progress as the server keeps it: each instance's claim flags and the active instance. The schedule and
/// the pending claims are the server's own.
ServerData::CLiveEventsDto ToDto(const CSavedLiveEventsData& saved);
/// A server's player's progress as the model sets it up: the server's active instance is also the one its event
/// points belong to.
CSavedLiveEventsData ToSaved(const ServerData::CLiveEventsDto& server);

} // namespace LiveEventMappings

} // namespace Morvik
