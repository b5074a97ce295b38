#pragma once

#include "game/player/events/SavedFakeEventsData.h"

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

class CHeadshotManiaFakeEvent;

/// The headshot event's conversion into the save, behind the fake-event pair of the user registrar; fake events never
/// travel to the server.
namespace FakeEventMappings
{

/// The event's record, its prize pool converted by the mapper. One that has not begun is the empty record; one
/// restored from the save and not yet taken over by its handler is the restored record as it was, so that a save
/// made at start-up loses nothing.
CSavedHeadshotManiaData ToSaved(const CHeadshotManiaFakeEvent& event, const OrvaneEngine::IMapper& mapper);

} // namespace FakeEventMappings

} // namespace Morvik
