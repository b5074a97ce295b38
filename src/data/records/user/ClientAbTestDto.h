#pragma once

#include "data/net/WireFormat.h"

#include <optional>

namespace ServerData
{

/// The game's A/B-test values sent on connect, each from the remote configuration; no value when that setting is missing
/// or not an integer.
class CClientAbTestDto final
{
public:
    CClientAbTestDto() = default;
    CClientAbTestDto(std::optional<int> blacklistEventUnlockMission, std::optional<int> blacklistEventDurationHours)
        : _blacklistEventUnlockMission(blacklistEventUnlockMission), _blacklistEventDurationHours(blacklistEventDurationHours)
    {
    }

    /// The completed-mission count after which the blacklist event unlocks.
    std::optional<int> BlacklistEventUnlockMission() const { return _blacklistEventUnlockMission; }
    std::optional<int> BlacklistEventDurationHours() const { return _blacklistEventDurationHours; }

private:
    std::optional<int> _blacklistEventUnlockMission;
    std::optional<int> _blacklistEventDurationHours;

    WIRE_FIELDS(CClientAbTestDto, _blacklistEventUnlockMission, _blacklistEventDurationHours)
};

} // namespace ServerData
