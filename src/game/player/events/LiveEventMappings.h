#pragma once

#include "data/records/liveevents/LiveEventsDto.h"
#include "game/player/events/SavedLiveEventsData.h"

namespace Morvik
{

/// The live events' progress between the save's record and the server's: the conversions of the model are pairs of
/// the user registrar.
namespace LiveEventMappings
{

/// The saved progress as the server keeps it: each instance's claim flags and the active instance. The schedule and
/// the pending claims are the server's own.
ServerData::CLiveEventsDto ToDto(const CSavedLiveEventsData& saved);
/// A server's player's progress as the model sets it up: the server's active instance is also the one its event
/// points belong to.
CSavedLiveEventsData ToSaved(const ServerData::CLiveEventsDto& server);

} // namespace LiveEventMappings

} // namespace Morvik
