#include "data/features/liveevents/LiveEventCalendar.h"

#include "platform/core/text/EnumNames.h"
#include "data/features/liveevents/LiveEventRewards.h"

#include <charconv>
#include <stdexcept>

namespace ServerData
{

namespace LiveEventCalendarDetail
{

constexpr std::int64_t Day = CLiveEventCalendar::DayInMs;

// clang-format off
constexpr std::array<SLiveEventSlot, 2> Rotation{{
    // event,                    upcoming, start,   end,      last chance ends, unlock
    {ELiveEvent::ChristmasEvent, 0 * Day,  2 * Day,  9 * Day, 12 * Day,         CLiveEventCalendar::UnlockMissions},
    {ELiveEvent::BlacklistEvent, 14 * Day, 16 * Day, 23 * Day, 26 * Day,        CLiveEventCalendar::UnlockMissions},
}};
// clang-format on

static_assert(Rotation[1].UpcomingOffsetInMs > Rotation[0].LastChanceEndOffsetInMs, "the blacklist event waits for the holiday's close");
static_assert(CLiveEventCalendar::RotationInMs > Rotation[1].LastChanceEndOffsetInMs, "a rotation closes before the next begins");

constexpr std::int64_t SlotCount = static_cast<std::int64_t>(Rotation.size());

/// The rotation a time falls in; the first one for any time before the epoch.
std::int64_t RotationAt(std::int64_t nowInMs)
{
    return nowInMs < CLiveEventCalendar::EpochInMs ? 0 : (nowInMs - CLiveEventCalendar::EpochInMs) / CLiveEventCalendar::RotationInMs;
}

/// The first place whose last chance has not ended at that time. Instances never overlap and follow in order, so
/// every place before it has closed and every place after it is still to come.
std::int64_t FirstOpenPlace(std::int64_t nowInMs)
{
    std::int64_t place = RotationAt(nowInMs) * SlotCount;
    while (CLiveEventExtensions::IsExpired(CLiveEventCalendar::InstanceAt(place), nowInMs))
    {
        ++place;
    }
    return place;
}

} // namespace LiveEventCalendarDetail

const std::array<SLiveEventSlot, 2>& CLiveEventCalendar::Slots()
{
    return LiveEventCalendarDetail::Rotation;
}

const SLiveEventSlot& CLiveEventCalendar::SlotOf(ELiveEvent event)
{
    for (const auto& slot : Slots())
    {
        if (slot.Event == event)
        {
            return slot;
        }
    }
    throw std::out_of_range("the live-event calendar has no slot for this event");
}

CLiveEventDto CLiveEventCalendar::InstanceAt(std::int64_t place)
{
    using namespace LiveEventCalendarDetail;
    if (place < 0)
    {
        throw std::out_of_range("the live-event calendar starts at place 0");
    }
    const std::int64_t rotation = place / SlotCount;
    const SLiveEventSlot& slot = Rotation[static_cast<std::size_t>(place % SlotCount)];
    const std::int64_t start = EpochInMs + rotation * RotationInMs;
    // Rotations past an int's count lie millions of years ahead; the cycle index is an int on the wire.
    return CLiveEventDto(slot.Event, static_cast<int>(rotation), slot.UnlockMissions, start + slot.UpcomingOffsetInMs,
                         start + slot.StartOffsetInMs, start + slot.EndOffsetInMs, start + slot.LastChanceEndOffsetInMs,
                         CLiveEventRewards::Of(slot.Event));
}

std::vector<CLiveEventDto> CLiveEventCalendar::ServedAt(std::int64_t nowInMs)
{
    using namespace LiveEventCalendarDetail;
    const std::int64_t first = FirstOpenPlace(nowInMs);
    return {InstanceAt(first), InstanceAt(first + 1)};
}

std::optional<CLiveEventDto> CLiveEventCalendar::FindServed(std::string_view instanceId, std::int64_t nowInMs)
{
    using namespace LiveEventCalendarDetail;
    const auto separator = instanceId.rfind('_');
    if (separator == std::string_view::npos)
    {
        return std::nullopt;
    }
    const auto event = Platform::EnumParse<ELiveEvent>(instanceId.substr(0, separator));
    const std::string_view startText = instanceId.substr(separator + 1);
    std::int64_t start = 0;
    const auto [end, error] = std::from_chars(startText.data(), startText.data() + startText.size(), start);
    if (!event || error != std::errc() || end != startText.data() + startText.size() || start < EpochInMs)
    {
        return std::nullopt;
    }
    std::int64_t slotIndex = 0;
    while (slotIndex < SlotCount && Rotation[static_cast<std::size_t>(slotIndex)].Event != *event)
    {
        ++slotIndex;
    }
    if (slotIndex == SlotCount)
    {
        return std::nullopt;
    }
    const std::int64_t sinceEpoch = start - EpochInMs - Rotation[static_cast<std::size_t>(slotIndex)].StartOffsetInMs;
    if (sinceEpoch < 0 || sinceEpoch % RotationInMs != 0)
    {
        return std::nullopt;
    }
    const std::int64_t place = sinceEpoch / RotationInMs * SlotCount + slotIndex;
    // The next instance is served ahead of its announcement; any later one has not been told to anybody yet.
    if (place > FirstOpenPlace(nowInMs) + 1)
    {
        return std::nullopt;
    }
    CLiveEventDto instance = InstanceAt(place);
    // "BlacklistEvent_0042" names no instance: only the id the calendar writes does.
    if (CLiveEventExtensions::GetInstanceId(instance) != instanceId)
    {
        return std::nullopt;
    }
    return instance;
}

} // namespace ServerData
