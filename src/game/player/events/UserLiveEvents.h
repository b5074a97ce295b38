#pragma once

#include <cstdint>
#include <optional>

namespace Morvik
{

/// The live event that runs now, as the screens that count down to its end read it.
struct SActiveLiveEvent
{
    std::int64_t EndTimeInMs = 0;
    /// A stand-in kept while the server cannot say which event runs.
    bool IsOfflinePlaceholder = false;
};

/// The player's server-scheduled live events.
// PENDING: the events, their rewards, the saved-record merge and the server sync are to come.
class CUserLiveEvents
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    void Sync() {}
    /// The id of the running live event; none runs until the events come.
    std::optional<int> ActiveEventId() const { return std::nullopt; }
    /// The running live event, or null; none runs until the events come.
    const SActiveLiveEvent* ActiveEvent() const { return nullptr; }
};

} // namespace Morvik
