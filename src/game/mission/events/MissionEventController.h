#pragma once

#include "platform/core/text/EnumNames.h"

namespace OrvaneEngine
{
template <class T>
class CEvent;
}

namespace ServerData
{
class IMissionEvent;
}

namespace Morvik
{

/// How the director goes on after starting an event.
enum class EMissionEventStartResult : int
{
    /// Wait the event's own seconds of game time.
    WaitForTime = 0,
    /// Wait until the controller reports the event complete.
    WaitForCompletion = 1,
    /// Go on to the next event at once.
    Skipped = 2,
};
ENUM_NAMES(EMissionEventStartResult, WaitForTime, WaitForCompletion, Skipped)

/// Plays one kind of mission event for the director and tells it when the event is over.
class IMissionEventController
{
public:
    virtual ~IMissionEventController() = default;
    virtual OrvaneEngine::CEvent<void>& EventCompleted() = 0;
    /// The wave index is the event's place among the script's events (the director's own first event is -1).
    virtual EMissionEventStartResult StartEvent(const ServerData::IMissionEvent& missionEvent, int waveIndex) = 0;
};

} // namespace Morvik
