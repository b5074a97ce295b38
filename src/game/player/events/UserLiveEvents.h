#pragma once

#include <optional>

namespace Morvik
{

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
};

} // namespace Morvik
