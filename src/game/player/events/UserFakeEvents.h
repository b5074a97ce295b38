#pragma once

#include <optional>

namespace Morvik
{

/// The player's locally run events, among them the headshot event.
// PENDING: the headshot event and the other fake events are to come.
class CUserFakeEvents
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// The player's place on the headshot event's leaderboard, from 1; empty while the event has none.
    std::optional<int> HeadshotEventLeaderboardPosition() const { return std::nullopt; }
};

} // namespace Morvik
