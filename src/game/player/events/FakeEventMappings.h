#pragma once

#include "game/player/events/SavedFakeEventsData.h"

#include <memory>

namespace Morvik
{

class CHeadshotManiaFakeEvent;
class CUserFakeEvents;
class IFakeEvent;

/// The fake events' conversions into the save; they never travel to the server.
namespace FakeEventMappings
{

/// The event's record. One that has not begun is the empty record; one restored from the save and not yet taken
/// over by its handler is the restored record as it was, so that a save made at start-up loses nothing.
CSavedHeadshotManiaData ToSaved(const CHeadshotManiaFakeEvent& event);
/// Throws std::out_of_range for a fake event of a kind the save does not know.
std::shared_ptr<ServerData::IFakeEventSavedData> ToSaved(const IFakeEvent& event);
CSavedFakeEventsData ToSaved(const CUserFakeEvents& fakeEvents);

} // namespace FakeEventMappings

} // namespace Morvik
