#pragma once

#include "data/records/liveevents/LiveEventDto.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ServerData
{

/// Where one event stands in every rotation, as offsets from the rotation's start.
struct SLiveEventSlot
{
    ELiveEvent Event = ELiveEvent::None;
    std::int64_t UpcomingOffsetInMs = 0;
    std::int64_t StartOffsetInMs = 0;
    std::int64_t EndOffsetInMs = 0;
    std::int64_t LastChanceEndOffsetInMs = 0;
    int UnlockMissions = 0;
};

/// When the live events run. The calendar is a pure function of time: rotations of four weeks follow one another
/// from a fixed epoch, each announcing, running and closing the holiday event and then the blacklist event, so every
/// instance starts at the same instant (and so keeps its id) however often the server or the game starts again. The
/// server answers the instances that are current at its own clock and never anything a client says of them.
class CLiveEventCalendar final
{
public:
    static constexpr std::int64_t DayInMs = 24LL * 60 * 60 * 1000;
    /// Monday 1 January 2024, 00:00 UTC: the start of the first rotation.
    static constexpr std::int64_t EpochInMs = 1'704'067'200'000;
    static constexpr std::int64_t RotationInMs = 28 * DayInMs;
    /// Completed normal missions before an event opens to a player: no earlier than contracts, whose side contracts
    /// earn the event points.
    static constexpr int UnlockMissions = 25;

    /// The events of a rotation in order. Each is announced two days ahead, runs a week and leaves three days to
    /// claim what it earned; the next is announced only after that, so two instances never overlap.
    static const std::array<SLiveEventSlot, 2>& Slots();
    static const SLiveEventSlot& SlotOf(ELiveEvent event);

    /// The instance at a place of the calendar, counted from the epoch: the place rotation x 2 + the slot's index.
    static CLiveEventDto InstanceAt(std::int64_t place);
    /// What is served at a time: the earliest two instances whose last chance has not ended, that is the current one
    /// (announced, running or in its last chance) and the next; in a gap between two, the next two.
    static std::vector<CLiveEventDto> ServedAt(std::int64_t nowInMs);
    /// The instance of that id, when the calendar has it and had served it by that time; nothing for an id it never
    /// made ("BlacklistEvent_" and a start that is not one of the event's, an unknown event, a malformed text).
    static std::optional<CLiveEventDto> FindServed(std::string_view instanceId, std::int64_t nowInMs);
};

} // namespace ServerData
